/*
 * Turns a sound number into a wave file and plays it. Command2_Click looks up song in a 31-entry
 * table, keeps the chosen name in FileName, builds the path from the program folder captured at
 * load and passes it to game.snd. Callers set song first and then call Command2_Click; SoundCue
 * does exactly that, but only while the main window's soundaus is 0.
 */
#include "shell/sound.h"

#include "shell/frmMDI.h"

namespace ks {

ks::sound& Game::sound() { return get<ks::sound>(); }

const std::array<const char*, 31>& SoundTable() {
    static const std::array<const char*, 31> table = {
        "sound2.wav", "whistleshort.wav", "sound2.wav", "klick.wav", "schuss.wav", "injured.wav",
        "musik_ein.wav", "musik_aus.wav", "cas.wav", "9.wav", "10.wav", "11.wav", "12.wav", "13.wav",
        "14.wav", "15.wav", "16.wav", "national.wav", "18.wav", "19.wav", "20.wav", "21.wav", "22.wav",
        "23.wav", "24.wav", "25.wav", "26.wav", "27.wav", "28.wav", "29.wav", "30.wav"};
    return table;
}

void sound::Form_Load() { folder = game.programFolder(); }

std::string sound::currentPath() const {
    if (FileName.empty()) return {};
    if (folder.empty()) return FileName;
    // A slash is added only when the folder lacks one; for example, folder "a" with "klick.wav"
    // gives "a/klick.wav", and "a/" gives the same.
    return folder.back() == '/' ? folder + FileName : folder + "/" + FileName;
}

void sound::Command2_Click() {
    // A number outside the table keeps the file played last.
    if (song >= 0 && song < static_cast<int>(SoundTable().size())) FileName = SoundTable()[static_cast<size_t>(song)];
    std::string path = currentPath();
    // Before any known number has been played the path is empty and nothing plays.
    if (!path.empty()) game.snd.play(path);
}

void SoundCue(Game& game, int n) {
    if (game.frmMDI().soundaus != 0) return;
    auto& s = game.sound();
    // The number is narrowed to int16_t, so callers should pass only 0 to 30.
    s.song = static_cast<int16_t>(n);
    s.Command2_Click();
}

} // namespace ks
