/*
 * Builds the fixture's game in a fresh temporary folder holding copies of the "fussball." and
 * "torj." files, then drives it to known screens. Each step feeds 32 neutral draws of 0.5 and
 * clears what they leave, so every test starts from the same state.
 */
#include "support/Fakes.h"

#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Formstart.h"

namespace ks::test {

GameFixture::GameFixture() {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(KS_PROGRAM_DIR)) {
        std::string n = e.path().filename().string();
        if (n.rfind("fussball.", 0) == 0 || n.rfind("torj.", 0) == 0) fs::copy_file(e.path(), fs::path(folder.path()) / n);
    }
}

void GameFixture::openTrainingScreen() {
    rnd.script.assign(32, 0.5);
    game.Form1();
    rnd.script.clear();
    snd.played.clear();
}

void GameFixture::pressStartGame() {
    // The test's own script is set aside and restored afterwards, so screens opened by the press
    // cannot consume it.
    auto kept = std::move(rnd.script);
    rnd.script.assign(32, 0.5);
    game.Formstart().Command1_Click();
    rnd.script = std::move(kept);
}

void GameFixture::setUpMatchBoard() {
    openTrainingScreen();
    Form2& f = game.Form2();
    const char* board[7] = {"match day", "3", "FC Home", "SV Away", "home match", "60", "60"};
    for (size_t i = 0; i < 7; ++i) f.Label2[i].Caption = board[i];
    f.aufg.Caption = "on the field";
    f.hze.Value = 0;
    f.abc = 0;
    // On view in front with "Go!" to press, as the match-day key leaves it.
    f.start.Visible = true;
    game.show(f);
}

} // namespace ks::test
