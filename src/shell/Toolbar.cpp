#include "shell/Toolbar.h"

#include <algorithm>
#include <climits>
#include <typeindex>
#include <utility>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "shell/Navigation.h"
#include "shell/sound.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks {

namespace {
// A caption's whole part, compared as it stands: a hand-edited file can hold
// numbers far beyond any integer type.
double whole(const Label& l) { return Int(l.Caption.num()); }
} // namespace

void toolbarTraining(Game& g) {
    auto& f1 = g.Form1();
    // With fitness this low the week's budget is the bonus plus one, and
    // every visit resets the points still to distribute to it.
    if (whole(f1.Label3[5]) <= 10) {
        f1.punkte[7].Caption = "1";
        f1.train.Caption = str(Int(f1.bonus[0].Caption.num()) + Int(f1.punkte[7].Caption.num()));
        f1.Label5[5].Caption = str(Int(f1.train.Caption.num()));
    }
    SoundCue(g, 18);
    for (size_t i = 0; i <= 5; ++i) {
        const double v = whole(f1.Label3[i]);
        if (v > 100) {
            const double excess = v - 100;
            f1.Label3[i].Caption = "100";
            f1.Label3[6].Caption = str(f1.Label3[6].Caption.num() - excess);
        }
    }
    // High skills fade a little on most visits (not fitness).
    g.rnd.Randomize();
    double r = g.rnd.Rnd();
    if (CInt(r + 0.2) == 1) {
        int lowered = 0;
        for (size_t i = 0; i <= 4; ++i)
            if (f1.Label3[i].Caption.num() > 80) {
                f1.Label3[i].Caption = str(Int(f1.Label3[i].Caption.num()) - 2);
                ++lowered;
            }
        if (lowered > 0) f1.Label3[6].Caption = str(Int(f1.Label3[6].Caption.num()) - 2 * lowered);
    }
    ScreenSwitch(g, f1);
    if (g.Form5().injured[0].Caption == "injured") f1.Command1.Enabled = false;
}

void toolbarStatistics(Game& g) {
    SoundCue(g, 24);
    auto& f4 = g.Form4();
    Label* values[] = {&f4.nabo, &f4.trbo, &f4.prbo, &f4.fabo};
    for (Label* l : values)
        if (whole(*l) > 20) l->Caption = "20";
    for (Label* l : values)
        if (whole(*l) < -20) l->Caption = "-20";
    ScreenSwitch(g, f4);
}

void toolbarPrivate(Game& g) {
    auto& f5 = g.Form5();
    // The fortune is the shares plus the bank account plus the property; its
    // change hook brings the career score up to date.
    f5.Label1[9].Caption = str(Int(f5.vakt.Caption.num()) + Int(f5.Label1[7].Caption.num()) + Int(f5.Label1[8].Caption.num()));
    if (f5.content < 0) f5.content = 0;
    if (f5.content > 8) f5.content = 8;
    int16_t c = f5.content;
    f5.frau(c);
    ScreenSwitch(g, f5);
}

void toolbarHighscore(Game& g) {
    SoundCue(g, 20);
    auto& f6 = g.Form6();
    const Label* parts[] = {&f6.scfr,    &f6.scki,    &f6.scve,     &f6.scbu[0],  &f6.scbu[1],
                            &f6.scbu[2], &f6.scbu[3], &f6.wm[0],    &f6.euro[0],  &f6.champ[0],
                            &f6.uefa[0], &f6.meis[0], &f6.pok[0],   &f6.konig[0], &f6.fuja[0]};
    int64_t sum = 0;
    for (const Label* p : parts) sum += CLng(p->Caption.num());
    // The sum is kept in 32 bits, as the parts are.
    sum = std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX);
    f6.score.Caption = str(static_cast<double>(sum));
    f6.Label1[20].Caption = RankTitle(Int(f6.score.Caption.num()), RankWording::Toolbar);
    ScreenSwitch(g, f6, -1);
}

void toolbarPress(Game& g) {
    SoundCue(g, 19);
    auto& f7 = g.Form7();
    f7.Command1[0].Caption = g.Form2().rueck == 1 ? "Resignation from resignation." : "Declare resignation from National Team.";
    ScreenSwitch(g, f7);
}

void toolbarNational(Game& g) {
    SoundCue(g, 17);
    CoachViewLadder(g);
    ScreenSwitch(g, g.national());
}

std::string ToolbarKeyInFront(const Game& g) {
    // The screen each key shows.
    static const std::pair<std::type_index, const char*> keys[] = {
        {typeid(Form4), "Statistik"}, {typeid(Form6), "highscore"}, {typeid(Form5), "Privat"},
        {typeid(erg), "Zeitung"},     {typeid(Form7), "presse"},    {typeid(national), "National"},
        {typeid(Form3), "Tabelle"},   {typeid(Form1), "Training"},  {typeid(Form2), "Spiel"},
    };
    const auto& z = g.zOrder();
    const auto front = std::find_if(z.rbegin(), z.rend(), [](const Screen* s) { return s->Visible; });
    if (front == z.rend()) return {};
    const std::type_index type = typeid(**front);
    for (const auto& [screen, key] : keys)
        if (screen == type) return key;
    return {};
}

} // namespace ks
