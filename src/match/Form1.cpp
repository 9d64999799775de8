#include "match/Form1.h"

#include <algorithm>

#include "shell/Formstart.h"
#include "state/Form4.h"

namespace ks {

ks::Form1& Game::Form1() { return get<ks::Form1>(); }

int16_t TrainingBudget(int fitness) {
    if (fitness <= 20) return 2;
    if (fitness <= 30) return 3;
    if (fitness <= 40) return 4;
    if (fitness <= 50) return 5;
    if (fitness <= 70) return 6;
    if (fitness <= 90) return 7;
    return 8;
}

int16_t FitnessSwing(int pointsGiven) {
    static constexpr int16_t bound[12] = {10, 8, 6, 4, 2, 1, -1, -3, -4, -6, -8, -10};
    return bound[std::clamp(pointsGiven, 0, 11)];
}

CoachVerdict TrainingVerdict(int dif) {
    if (dif < 1) return {1, CoachComment::NotSerious, -1};
    if (dif < 3) return {4, CoachComment::Bad, 0};
    if (dif < 6) return {2, CoachComment::Good, 0};
    return {3, CoachComment::Great, +1};
}

Form1::Form1(Game& g) : Screen(g, "Form1", true) {
    for (auto& l : Label3) l.Caption = "0";
    nTb.Caption = "Skills (after training)";
    for (auto& l : nT) l.Caption = "0";
    for (auto& l : punkte) l.Caption = "0";
    bonus[0].Caption = "0";
    train.Caption = "0";
    for (auto& l : Label5) l.Caption = "0";
    for (size_t i = 0; i < UpDown1.size(); ++i) {
        UpDown1[i].Min = 0;
        UpDown1[i].Max = 5;
        // The counter shows its value through its label, so the label is where
        // the value lives; this keeps the counter's own copy in step with any
        // writer (the week advance resets the labels, the saved game restores them).
        Label5[i].Caption.setHook([this, i] {
            UpDown1[i].Value = CInt(Label5[i].Caption.num());
            boundCounters();
        });
    }
    // The bounds follow the week's points whoever moves them: the week's
    // bonus, an adviser's points, the toolbar's low-fitness budget, a load.
    train.Caption.setHook([this] { boundCounters(); });
    Command1.Caption = "Start the training week";
    Label4.Caption = CoachComment::Waiting;
    Picture1.list = ImageList1;
    Picture1.number = 1;
    Picture1.Visible = false;
    schalb[0].Caption = "Yes";
    schalb[0].Value = true;
    schalb[1].Caption = "No";
}

void Form1::Form_Load() {
    auto& fs = game.Formstart();
    const int16_t start[7] = {fs.eschuss, fs.eschnell, fs.eGOAL, fs.eclever, fs.estandart, fs.efit, fs.etotal};
    for (size_t i = 0; i < Label3.size(); ++i) Label3[i].Caption = str(start[i]);
    efit = fs.efit;

    nTb.Visible = false;
    for (auto& l : nT) l.Visible = false;

    int16_t b = TrainingBudget(efit);
    punkte[7].Caption = str(b);
    bonusp = 2;
    bonus[0].Caption = "2";
    tottrain = sat16(bonusp + b);
    train.Caption = str(tottrain);
    Label5[5].Caption = str(tottrain);

    // The first week of a career trains itself, with whatever points the
    // fresh record holds (none), so the screen opens on a finished week.
    Command1_Click();
}

void Form1::UpDown1_Change(int) {
    int16_t* given[5] = {&tschuss, &tschnell, &ttor, &tclever, &tstandart};
    double sum = 0;
    for (size_t i = 0; i < 5; ++i) {
        *given[i] = CInt(Label5[i].Caption.num());
        sum += *given[i];
    }
    tfit = sat16(sum);
    tottrain = CInt(train.Caption.num());
    Label5[5].Caption = str(sat16(tottrain - tfit));

    if (tfit < train.Caption.num())
        for (auto& u : UpDown1) u.Enabled = true;
}

void Form1::boundCounters() {
    // While points are left every counter may rise to 5; once they are all
    // given, each counter is capped at its own value so that points can only
    // be moved, not added. A week whose points were cut below what is already
    // given (the low-fitness budget of the toolbar) is held the same way.
    double given = 0;
    for (const UpDown& u : UpDown1) given += u.Value;
    for (UpDown& u : UpDown1) u.Max = given < train.Caption.num() ? 5 : u.Value;
}

void Form1::stepCounter(int Index, int delta) {
    if (Index < 0 || Index >= static_cast<int>(UpDown1.size())) return;
    auto i = static_cast<size_t>(Index);
    UpDown& u = UpDown1[i];
    if (!u.Enabled) return;
    int next = u.Value + delta;
    if (next > u.Max || next < u.Min) return;
    Label5[i].Caption = str(next);
    UpDown1_Change(Index);
}

void Form1::UpDown1_UpClick(int Index) { stepCounter(Index, +1); }
void Form1::UpDown1_DownClick(int Index) { stepCounter(Index, -1); }

void Form1::schalb_Click(int Index) {
    if (Index < 0 || Index > 1) return;
    schalb[static_cast<size_t>(Index)].Value = true;
    schalb[static_cast<size_t>(1 - Index)].Value = false;
}

void Form1::Command1_Click() {
    Picture1.Visible = true;
    Command1.Enabled = false;
    for (auto& u : UpDown1) u.Enabled = false;
    nTb.Visible = true;
    for (auto& l : nT) l.Visible = true;

    // Each point is worth a gain of 1 to the points given, all equally likely.
    const int16_t given[5] = {tschuss, tschnell, ttor, tclever, tstandart};
    int16_t n[6];
    for (size_t i = 0; i < 5; ++i) {
        double r = game.rnd.Rnd();
        double v = Label3[i].Caption.num() + CInt(given[i] * r + 0.5);
        if (v > 100) {
            v = 100;
            game.rnd.Randomize();
        }
        nT[i].Caption = str(v);
        n[i] = CInt(nT[i].Caption.num());
    }

    double r = game.rnd.Rnd();
    double fit = Label3[5].Caption.num() + Int(FitnessSwing(tfit) * r);
    if (fit > 100) fit = 100;
    if (fit < 10) fit = 10;
    nT[5].Caption = str(fit);
    game.rnd.Randomize();
    n[5] = CInt(nT[5].Caption.num());
    game.rnd.Randomize();

    int total = 0;
    for (int16_t k : n) total += k;
    nT[6].Caption = str(sat16(total));

    dif = CInt((nT[6].Caption.num() - nT[5].Caption.num()) - (Label3[6].Caption.num() - Label3[5].Caption.num()));

    CoachVerdict v = TrainingVerdict(dif);
    Picture1.number = v.picture;
    Label4.Caption = v.comment;
    if (v.popularity != 0) {
        Label& trbo = game.Form4().trbo;
        trbo.Caption = str(Int(trbo.Caption.num()) + v.popularity);
    }
    // Label3 keeps the old skills: the match-day start puts nT into effect.
}

} // namespace ks
