#include "match/Form2.h"

#include <algorithm>

namespace ks {

ks::Form2& Game::Form2() { return get<ks::Form2>(); }

// Design values: what the board shows before the first match-day start fills it.
Form2::Form2(Game& g) : Screen(g, "Form2", true) {
    static const char* const board[13] = {
        "Match Day", "0", "-", "-", "-", "0", "0", "Your position is", "0", "45", "", "90", "Chance for",
    };
    for (size_t i = 0; i < Label2.size(); ++i) Label2[i].Caption = board[i];
    Label2[10].Visible = false;
    Label2[12].Visible = false;
    aufg.Caption = "-";
    ta.Caption = "0";
    tb.Caption = "0";
    minus.Caption = "-";
    Label1.Caption = "-";
    Label1.Visible = false;

    hze.Min = 0;
    hze.Max = 90;
    hze.Value = 0;

    start.Caption = "Go!";
    start.Visible = false;
    cok.Caption = "O.K.";
    cok.Visible = false;
    weiter.Caption = "continue";
    weiter.Visible = false;
    Command1.Caption = "starting next week";

    // The pause timer runs for as long as the screen exists; pauseArmed alone
    // decides whether a tick does anything.
    Timer1.Enabled = true;
    Timer1.Interval = 1;

    int n = 1;
    for (Picture* p : images()) {
        p->list = "cheer";
        p->number = n++;
        p->Visible = p == &Image1;
    }

    ta.Caption.setHook([this] { ta_Change(); });
    tb.Caption.setHook([this] { tb_Change(); });
}

void Form2::Form_Load() {
    ver = false;
    Spieltag = 0;
    a = 1;
    kader = 0;
    abc = 0;
    rueck = 0;
    Spielart = Competition::League;
    Runde = 0;
    Rundeue = 0;
    gewp = 1;
    ausf = 0;
    gesu = 1;
    b = 0;
    bue = 0;
    cu = 0;
    gewue = 1;
    uefavar = 0;
    nat = 0;
    gewna = 1;

    fixtureIndex = 0;
    sortPass = 0;
    salaryLevels = {700, 750, 1000, 1500, 2000, 3000, 4000, 8000, 13000, 20000, 40000};
    // The last entry only marks the end: no season has 50 league match days.
    euroCupWeeks = {3, 9, 13, 19, 23, 25, 31, 50};

    start.Visible = false;
}

int32_t Form2::salaryOf(int level) const {
    size_t i = static_cast<size_t>(std::clamp(level, 0, static_cast<int>(salaryLevels.size()) - 1));
    return clampedInt(salaryLevels[i].num());
}

} // namespace ks
