#pragma once
// The order of the saved game's lines, written once and walked three ways:
// by the writer (encode each field), by the checker (does each line fit its
// field?) and by the loader (set each field). A sink gets one call per line
// with the kind of the field and a getter for it; the getter is called only
// by sinks that touch the game, and only when its line comes up, so screens
// come into being in the file's order, as they always have.
//
// Sink calls, one line each:
//   text(get)    caption or text label (HookedText&)
//   item(get, i) item i of a list (ListBox&)
//   num(get)     16-bit whole number (int16_t&)
//   dbl(get)     double (double&)
//   flag(get)    Enabled, Visible or option state (bool&)
//   check(get)   check-box value (HookedInt&)
//   var(get)     variable of no fixed type (Variant&)
//   whole(get)   skill or money caption, kept whole (HookedText&)
// and, taking no line:
//   then(step)   a step the loader runs at this point

#include <string>
#include <string_view>

#include "chance/HZ.h"
#include "chance/erg.h"
#include "core/Game.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "life/depot.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "season/saison.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks::savegame {

#define KS_FIELD(expr) [&]() -> auto& { return (expr); }

// A text that is a number through and through, blanks anywhere allowed
// (" 17 ", "-700 ", "0.5", "1E3"); the empty text is none.
inline bool isNumberText(std::string_view t) {
    std::string s;
    for (char c : t)
        if (c != ' ' && c != '\t') s.push_back(c);
    size_t i = 0;
    auto digits = [&] {
        size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t n = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        n += digits();
    }
    if (n == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

// Flag pictures 1 to 7 exist; another number leaves the flags as they are.
inline constexpr int FlagPictures = 7;

// Lines 4 to 369 + 5N: everything of the first file version after the header.
template <class S> void walkBlock1(Game& g, S& s, int G) {
    using std::size_t;
    s.num(KS_FIELD(g.saison().letztechance));
    s.text(KS_FIELD(g.frmMDI().Label2.Caption));
    s.text(KS_FIELD(g.frmMDI().Label3.Caption));
    s.text(KS_FIELD(g.frmMDI().Label8.Caption));
    s.text(KS_FIELD(g.frmMDI().Label10.Caption));
    s.text(KS_FIELD(g.frmMDI().Label4.Caption));
    s.num(KS_FIELD(g.Formstart().landnr));
    s.then([&] {
        int n = g.Formstart().landnr;
        if (n < 1 || n > FlagPictures) return;
        g.frmMDI().Picture3.number = n;
        g.national().Picture1.number = n;
    });
    s.num(KS_FIELD(g.Formstart().nr));

    s.text(KS_FIELD(g.national().nation.Caption));
    s.text(KS_FIELD(g.national().team.Caption));
    s.text(KS_FIELD(g.national().qual.Caption));
    s.text(KS_FIELD(g.national().wmem.Caption));
    s.text(KS_FIELD(g.national().freund.Caption));
    s.text(KS_FIELD(g.national().tel.Caption));
    s.text(KS_FIELD(g.national().nagegner[0].Caption));
    s.text(KS_FIELD(g.national().nagegner[1].Caption));
    s.text(KS_FIELD(g.national().punktena.Caption));
    s.text(KS_FIELD(g.national().butrainer.Caption));
    for (size_t k = 0; k < 3; ++k) s.flag(KS_FIELD(g.national().Command1[k].Enabled));

    s.text(KS_FIELD(g.erg().Label2[0].Caption));
    s.text(KS_FIELD(g.erg().ueber.Caption));
    s.text(KS_FIELD(g.erg().spa.Caption));
    s.text(KS_FIELD(g.erg().spaz.Caption));
    s.flag(KS_FIELD(g.erg().Command1.Visible));
    s.text(KS_FIELD(g.erg().frau.Caption));
    s.text(KS_FIELD(g.erg().priv.Caption));
    s.text(KS_FIELD(g.erg().fin.Caption));
    s.text(KS_FIELD(g.erg().sportl.Caption));

    for (size_t k = 0; k < 6; ++k) s.flag(KS_FIELD(g.Form7().Command1[k].Enabled));
    s.text(KS_FIELD(g.Form7().Label1.Caption));

    s.text(KS_FIELD(g.Form6().score.Caption));
    s.text(KS_FIELD(g.Form6().scfr.Caption));
    s.text(KS_FIELD(g.Form6().scki.Caption));
    s.text(KS_FIELD(g.Form6().scve.Caption));
    for (size_t c = 0; c < 4; ++c) s.text(KS_FIELD(g.Form6().scbu[c].Caption));
    for (size_t i = 0; i < 2; ++i) {
        s.text(KS_FIELD(g.Form6().wm[i].Caption));
        s.text(KS_FIELD(g.Form6().euro[i].Caption));
        s.text(KS_FIELD(g.Form6().champ[i].Caption));
        s.text(KS_FIELD(g.Form6().uefa[i].Caption));
        s.text(KS_FIELD(g.Form6().meis[i].Caption));
        s.text(KS_FIELD(g.Form6().pok[i].Caption));
        s.text(KS_FIELD(g.Form6().konig[i].Caption));
        s.text(KS_FIELD(g.Form6().fuja[i].Caption));
    }
    s.text(KS_FIELD(g.Form6().Label1[20].Caption));
    s.flag(KS_FIELD(g.Form6().Command1.Enabled));
    s.dbl(KS_FIELD(g.Form6().ascore));
    s.dbl(KS_FIELD(g.Form6().nscore));

    for (size_t c = 0; c < 4; ++c) {
        s.text(KS_FIELD(g.Form4().spi[c].Caption));
        s.text(KS_FIELD(g.Form4().spito[c].Caption));
        s.text(KS_FIELD(g.Form4().Tor[c].Caption));
        s.text(KS_FIELD(g.Form4().Torto[c].Caption));
    }
    s.text(KS_FIELD(g.Form4().saison.Caption));
    s.text(KS_FIELD(g.Form4().prbo.Caption));
    s.text(KS_FIELD(g.Form4().nabo.Caption));
    s.text(KS_FIELD(g.Form4().trbo.Caption));
    s.text(KS_FIELD(g.Form4().fabo.Caption));
    for (int i = 0; i <= 12; ++i) {
        s.item(KS_FIELD(g.Form4().List1[3]), i);
        s.item(KS_FIELD(g.Form4().List1[2]), i);
        s.item(KS_FIELD(g.Form4().List1[1]), i);
        s.item(KS_FIELD(g.Form4().List1[0]), i);
    }

    for (size_t k = 0; k < 10; ++k) s.text(KS_FIELD(g.Form3().Label1[k].Caption));
    s.text(KS_FIELD(g.Form3().wetin.Caption));
    s.text(KS_FIELD(g.Form3().wetpo.Caption));
    s.flag(KS_FIELD(g.Form3().chpul.Visible));
    s.flag(KS_FIELD(g.Form3().chpu.Visible));
    s.text(KS_FIELD(g.Form3().chpu.Caption));
    s.then([&] {
        // A caption that holds no number leaves the mirrored points as they are.
        const std::string& points = g.Form3().chpu.Caption;
        if (isNumberText(points)) g.HZ().champpunkt = CInt(val(points));
    });
    for (size_t k = 0; k < 7; ++k) {
        s.text(KS_FIELD(g.Form3().pogegner[k].Caption));
        s.text(KS_FIELD(g.Form3().intgegner[k].Caption));
    }
    for (int i = 0; i <= G; ++i) {
        s.item(KS_FIELD(g.Form3().tabver), i);
        s.item(KS_FIELD(g.Form3().punkteso), i);
        s.item(KS_FIELD(g.Form3().punkte), i);
        s.item(KS_FIELD(g.Form3().List1), i);
        s.item(KS_FIELD(g.Form3().List2), i);
    }
    for (int i = 0; i <= 44; ++i) {
        s.item(KS_FIELD(g.Form3().pokal), i);
        s.item(KS_FIELD(g.Form3().pokalst), i);
    }

    s.num(KS_FIELD(g.Form1().efit));
    s.num(KS_FIELD(g.Form1().tottrain));
    s.num(KS_FIELD(g.Form1().bonusp));
    s.num(KS_FIELD(g.Form1().tschuss));
    s.num(KS_FIELD(g.Form1().tschnell));
    s.num(KS_FIELD(g.Form1().ttor));
    s.num(KS_FIELD(g.Form1().tclever));
    s.num(KS_FIELD(g.Form1().tstandart));
    s.num(KS_FIELD(g.Form1().tfit));
    s.num(KS_FIELD(g.Form1().dif));
    s.flag(KS_FIELD(g.Form1().nTb.Visible));
    for (size_t k = 0; k < 7; ++k) {
        s.text(KS_FIELD(g.Form1().nT[k].Caption));
        s.flag(KS_FIELD(g.Form1().nT[k].Visible));
    }
    for (size_t k = 0; k < 5; ++k) s.flag(KS_FIELD(g.Form1().UpDown1[k].Enabled));
    s.flag(KS_FIELD(g.Form1().Command1.Enabled));
    s.flag(KS_FIELD(g.Form1().schalb[0].Value));
    s.flag(KS_FIELD(g.Form1().schalb[1].Value));
    s.text(KS_FIELD(g.Form1().punkte[7].Caption));
    s.text(KS_FIELD(g.Form1().bonus[0].Caption));
    s.text(KS_FIELD(g.Form1().train.Caption));
    s.text(KS_FIELD(g.Form1().Label4.Caption));
    for (size_t k = 0; k < 7; ++k) s.whole(KS_FIELD(g.Form1().Label3[k].Caption));
    for (size_t k = 0; k < 6; ++k) s.text(KS_FIELD(g.Form1().Label5[k].Caption));
    s.then([&] {
        // The coach's face for the saved week's gain, as the training verdict shows it.
        Form1& f1 = g.Form1();
        if (f1.dif >= 3) f1.Picture1.number = 2;
        if (f1.dif < 3) f1.Picture1.number = 4;
        if (f1.dif < 1) f1.Picture1.number = 1;
        if (f1.dif >= 6) f1.Picture1.number = 3;
    });

    for (size_t k = 0; k < 7; ++k) s.text(KS_FIELD(g.Form2().Label2[k].Caption));
    s.var(KS_FIELD(g.Form2().altst));
    s.text(KS_FIELD(g.Form2().Label1.Caption));
    s.text(KS_FIELD(g.Form2().aufg.Caption));
    s.text(KS_FIELD(g.Form2().tb.Caption));
    s.flag(KS_FIELD(g.Form2().ver));
    s.num(KS_FIELD(g.Form2().Spieltag));
    s.num(KS_FIELD(g.Form2().a));
    s.num(KS_FIELD(g.Form2().kader));
    s.num(KS_FIELD(g.Form2().rueck));
    s.num(KS_FIELD(g.Form2().Spielart));
    s.num(KS_FIELD(g.Form2().Runde));
    s.num(KS_FIELD(g.Form2().Rundeue));
    s.num(KS_FIELD(g.Form2().gewp));
    s.num(KS_FIELD(g.Form2().ausf));
    s.num(KS_FIELD(g.Form2().gesu));
    s.num(KS_FIELD(g.Form2().b));
    s.num(KS_FIELD(g.Form2().bue));
    s.num(KS_FIELD(g.Form2().cu));
    s.num(KS_FIELD(g.Form2().gewue));
    s.var(KS_FIELD(g.Form2().nat));
    s.num(KS_FIELD(g.Form2().gewna));

    for (size_t k = 6; k <= 9; ++k) s.whole(KS_FIELD(g.Form5().Label1[k].Caption));
    for (int k : {11, 12, 15, 16}) s.text(KS_FIELD(g.Form5().Label1[static_cast<size_t>(k)].Caption));
    s.text(KS_FIELD(g.Form5().karten.Caption));
    s.text(KS_FIELD(g.Form5().injured[0].Caption));
    s.text(KS_FIELD(g.Form5().injured[1].Caption));
    s.text(KS_FIELD(g.Form5().zuf.Caption));
    s.check(KS_FIELD(g.Form5().Check1.Value));
    s.check(KS_FIELD(g.Form5().Check2.Value));
    s.dbl(KS_FIELD(g.Form5().bank));
    s.num(KS_FIELD(g.Form5().haus));
    s.num(KS_FIELD(g.Form5().auto_));
    s.num(KS_FIELD(g.Form5().flug));
    s.num(KS_FIELD(g.Form5().content));
    s.num(KS_FIELD(g.Form5().fit));
    s.var(KS_FIELD(g.Form5().fitge));
    for (size_t k = 0; k <= 8; ++k) s.flag(KS_FIELD(g.Form5().Command1[k].Enabled));
    s.text(KS_FIELD(g.Form6().staver.Caption));
    s.then([&] {
        Form5& f5 = g.Form5();
        using namespace PrivatePicture;
        f5.Picture1[4].number = f5.flug > 0 ? Airplane : Empty;
        static constexpr int cars[4] = {Empty, SmallCar, FamilyCar, SportsCar};
        if (f5.auto_ >= 0 && f5.auto_ <= 3) f5.Picture1[0].number = cars[f5.auto_];
        static constexpr int homes[5] = {Empty, Condo, House, Villa, Castle};
        if (f5.haus >= 0 && f5.haus <= 4) f5.Picture1[1].number = homes[f5.haus];
        if (f5.Label1[15].Caption.num() >= 1) f5.Picture1[3].number = Child;
    });
}

// Lines 371 + 5N to 392 + 5N, after the second marker.
template <class S> void walkBlock2(Game& g, S& s) {
    using std::size_t;
    s.flag(KS_FIELD(g.Form5().Command1[9].Enabled));
    s.flag(KS_FIELD(g.Form5().Command1[10].Enabled));
    s.num(KS_FIELD(g.Form5().schmuck));
    s.num(KS_FIELD(g.Form5().uhr));
    s.then([&] {
        Form5& f5 = g.Form5();
        f5.Picture2[0].number = f5.schmuck > 0 ? PrivatePicture::Jewelry : PrivatePicture::Empty;
        f5.Picture2[1].number = f5.uhr > 0 ? PrivatePicture::Watch : PrivatePicture::Empty;
    });
    s.text(KS_FIELD(g.Form5().vakt.Caption));
    for (size_t k = 0; k < 4; ++k) {
        s.text(KS_FIELD(g.depot().stuck[k].Caption));
        s.text(KS_FIELD(g.depot().tkurs[k].Caption));
        s.text(KS_FIELD(g.depot().mkurs[k].Caption));
        s.text(KS_FIELD(g.depot().lkurs[k].Caption));
    }
    s.var(KS_FIELD(g.Form2().uefavar));
}

// Line 394 + 5N, after the third marker.
template <class S> void walkBlock3(Game& g, S& s) { s.flag(KS_FIELD(g.Form5().Command3.Enabled)); }

#undef KS_FIELD

} // namespace ks::savegame
