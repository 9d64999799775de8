#pragma once
// The launcher: the first screen of a run and, after "End game", the last.

#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// The display-mode record the launcher keeps for the whole run. Only the
// mask, width and height are written by the launcher; enumeration fills the rest.
struct DevMode {
    static constexpr uint32_t DM_PELSWIDTH = 0x00080000;
    static constexpr uint32_t DM_PELSHEIGHT = 0x00100000;
    uint32_t dmFields = 0;
    uint32_t dmBitsPerPel = 0;
    uint32_t dmPelsWidth = 0;
    uint32_t dmPelsHeight = 0;
    uint32_t dmDisplayFrequency = 0;
};

class start : public Screen {
public:
    explicit start(Game& g);
    void Form_Load() override;

    Label Label1;
    Button Command1, Command2, Command3, Command4, Command5, Command6, Command7;
    Picture Image1; // decorative

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

    // "End game" of the main window turns the launcher into its end state.
    void showEndState();

private:
    void changeMode(int width, int height);
    void play();
    void endProgram();
};

// "End game" lays the launcher over the running career, and the player sees
// it until he leaves it: by one of its rows, or by going back to his career
// himself, with a toolbar key or a press on what shows of a screen of it.
// What the game shows by itself meanwhile (the pause after an automatic
// chance running out into the screen between match parts or a chance scene)
// comes behind it. So no launcher is ever left open behind a career.
bool EndGameLauncherOpen(Game& game);
bool EndGameLauncherInFront(Game& game);
// The player leaves the launcher of "End game" for his career: it closes.
void LeaveEndGameLauncher(Game& game);
// After the game's own continuation: the launcher that was in front before
// it (`wasInFront`) is in front again.
void KeepEndGameLauncherInFront(Game& game, bool wasInFront);

// What the launcher keeps for the whole run, across its closing and
// reopening: a second mode change starts behind the last mode enumerated.
struct DisplayModeState {
    int32_t enumIndex = 0;
    DevMode mode;
    int32_t lastResult = 0;
};

} // namespace ks
