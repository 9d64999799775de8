#pragma once
// The hidden sound player: a number in, a wave file out.

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"

namespace ks {

// Sound numbers 0 to 30 and their files in the program's folder.
const std::array<const char*, 31>& SoundTable();

class sound : public Screen {
public:
    explicit sound(Game& g) : Screen(g, "sound") {}
    void Form_Load() override;

    int16_t song = 0;     // the number to play next
    std::string folder;   // the program's folder
    std::string FileName; // the file chosen last; empty until a known number is played

    // Plays `song` asynchronously. Never reports anything: a missing file is silence.
    void Command2_Click();
    // The path the next play would use for the current file name.
    std::string currentPath() const;
};

// Plays sound `n` if the main window's sound switch is on.
void SoundCue(Game& game, int n);

} // namespace ks
