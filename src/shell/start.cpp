#include "shell/start.h"

#include "life/Tor.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"

namespace ks {

ks::start& Game::start() { return get<ks::start>(); }

start::start(Game& g) : Screen(g, "start") {
    Label1.Caption = "Game start";
    Command1.Caption = "Play with the optimal display resolution of 1024 * 768";
    Command2.Caption = "Exit and reset display resolution to 800x600 pixel.";
    Command3.Caption = "Play with the present display resolution (not optimal quality)";
    Command4.Caption = "Exit without reset of display resolution.";
    Command5.Caption = "Exit and reset display resolution to 1280x1024 pixel.";
    Command6.Caption = "Exit and reset display resolution to 1152x864 pixel.";
    Command7.Caption = "Playing on";
    for (Button* b : {&Command2, &Command4, &Command5, &Command6, &Command7}) b->Visible = false;
    Image1.list = "start";
    Image1.number = 1;
}

void start::Form_Load() {
    Left = 0;
    Top = 0;
}

void start::changeMode(int width, int height) {
    auto& st = game.runState<DisplayModeState>();
    // The index is never reset, so a later change finds no further mode and
    // keeps what the first enumeration left in the record.
    DisplayMode m;
    bool more;
    do {
        more = game.display.enumMode(st.enumIndex, m);
        if (more) {
            st.mode.dmBitsPerPel = static_cast<uint32_t>(m.bitsPerPel);
            st.mode.dmPelsWidth = static_cast<uint32_t>(m.width);
            st.mode.dmPelsHeight = static_cast<uint32_t>(m.height);
            st.mode.dmDisplayFrequency = static_cast<uint32_t>(m.frequency);
        }
        ++st.enumIndex;
    } while (more);
    st.mode.dmFields = DevMode::DM_PELSWIDTH | DevMode::DM_PELSHEIGHT;
    st.mode.dmPelsWidth = static_cast<uint32_t>(width);
    st.mode.dmPelsHeight = static_cast<uint32_t>(height);
    st.lastResult = game.display.changeMode(width, height) ? 0 : -1;
}

void start::play() {
    Game& g = game; // closing the launcher discards this record
    g.unload<start>();
    g.frmMDI().mnuÖffnen.Enabled = true;
    ShowAtCorner(g, g.Formstart());
}

void start::endProgram() { game.ui.endProgram(); }

void start::Command1_Click() {
    changeMode(1024, 768);
    play();
}
void start::Command2_Click() {
    changeMode(800, 600);
    endProgram();
}
void start::Command3_Click() { play(); }
void start::Command4_Click() { endProgram(); }
void start::Command5_Click() {
    changeMode(1280, 1024);
    endProgram();
}
void start::Command6_Click() {
    changeMode(1152, 864);
    endProgram();
}

void start::Command7_Click() {
    Game& g = game; // closing the launcher discards this record
    g.unload<start>();
    if (CareerStarted(g)) return ShowAtCorner(g, g.Form4());
    // Before a career there are no statistics to go on with. A practice
    // game that was open behind the launcher is in front again; otherwise
    // the new-game screen is, as after a play button.
    if (const Tor* practice = g.find<Tor>(); practice && practice->Visible) return;
    BackToNewGameScreen(g);
}

bool EndGameLauncherOpen(Game& game) {
    const start* launcher = game.find<start>();
    return launcher && launcher->Visible && launcher->Command7.Visible;
}

bool EndGameLauncherInFront(Game& game) { return EndGameLauncherOpen(game) && game.inFront(*game.find<start>()); }

void LeaveEndGameLauncher(Game& game) {
    if (EndGameLauncherOpen(game)) game.unload<start>();
}

void KeepEndGameLauncherInFront(Game& game, bool wasInFront) {
    if (wasInFront && EndGameLauncherOpen(game)) game.show(*game.find<start>());
}

void start::showEndState() {
    Label1.Caption = "Game over!";
    Command1.Visible = false;
    Command3.Visible = false;
    for (Button* b : {&Command2, &Command4, &Command5, &Command6, &Command7}) b->Visible = true;
    game.show(*this);
}

} // namespace ks
