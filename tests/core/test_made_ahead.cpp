// The window keeps a view ready on a record made ahead for each screen whose
// first use is the event that shows it; that first use takes the record
// made ahead in place of a new one. This holds only while those screens'
// records come into being from their start values alone: a record made
// ahead when the program starts must be, control by control, the record
// its first use would make after any amount of play.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "season/Form8.h"
#include "season/titel.h"
#include "season/wm.h"
#include "support/Fakes.h"
#include "support/autoplay/Career.h"

using namespace ks;

namespace {

// A record as lines of "control: value", to name the controls where two
// records differ. Whether they differ is the records' own comparison, which
// takes every member as declared; these lists only name, and a member they
// leave out still counts.
class Dump {
public:
    std::vector<std::string> lines;

    template <class C> void put(const std::string& name, const C& c) {
        std::string v;
        if constexpr (std::is_same_v<C, Picture>) v = c.list + " " + std::to_string(c.number);
        else if constexpr (std::is_same_v<C, ProgressBar>)
            v = num(c.Value) + " in " + num(c.Min) + ".." + num(c.Max);
        else if constexpr (std::is_same_v<C, Timer>) v = std::to_string(c.Interval) + " ms";
        else if constexpr (std::is_arithmetic_v<C>) v = num(c);
        else if constexpr (std::is_same_v<C, std::string>) v = c;
        else {
            v = "\"" + c.Caption.str() + "\"";
            if constexpr (requires { c.Value; }) v += " value " + num(c.Value);
        }
        if constexpr (requires { c.Visible; }) v += c.Visible ? " shown" : " hidden";
        if constexpr (requires { c.Enabled; }) v += c.Enabled ? " enabled" : " disabled";
        lines.push_back(name + ": " + v);
    }
    template <class C, size_t N> void put(const std::string& name, const std::array<C, N>& a) {
        for (size_t i = 0; i < N; ++i) put(name + "(" + std::to_string(i) + ")", a[i]);
    }
    void screen(const Screen& s) {
        lines.push_back(std::string("screen ") + s.name() + (s.Visible ? " shown" : " hidden") + " at " +
                        std::to_string(s.Left) + "," + std::to_string(s.Top));
    }

private:
    template <class N> static std::string num(N n) { return std::to_string(static_cast<double>(n)); }
};

#define KS_PUT(m) d.put(#m, r.m)

std::vector<std::string> dump(const action& r) {
    Dump d;
    d.screen(r);
    KS_PUT(wasi), KS_PUT(mau), KS_PUT(nGOALt), KS_PUT(was), KS_PUT(erg), KS_PUT(erga), KS_PUT(ergb), KS_PUT(ergc);
    KS_PUT(Label1), KS_PUT(schu), KS_PUT(Label2), KS_PUT(Image16), KS_PUT(Timer1), KS_PUT(Check1), KS_PUT(Check2);
    KS_PUT(Frame1), KS_PUT(Option1), KS_PUT(Command1), KS_PUT(los), KS_PUT(konter), KS_PUT(torw), KS_PUT(fall);
    KS_PUT(fallfl), KS_PUT(losab), KS_PUT(losfo), KS_PUT(Image13), KS_PUT(Image2), KS_PUT(Image3), KS_PUT(Image22);
    KS_PUT(Image1), KS_PUT(Image18), KS_PUT(Image19), KS_PUT(Image20), KS_PUT(Image23), KS_PUT(Image24);
    KS_PUT(Image28), KS_PUT(Image29), KS_PUT(Image30), KS_PUT(pressMs), KS_PUT(heldFlag), KS_PUT(barValue);
    KS_PUT(tickFlag);
    return d.lines;
}

std::vector<std::string> dump(const erg& r) {
    Dump d;
    d.screen(r);
    KS_PUT(Label2), KS_PUT(ueber), KS_PUT(spaz), KS_PUT(spa), KS_PUT(frau), KS_PUT(priv), KS_PUT(fin);
    KS_PUT(sportl), KS_PUT(Command1);
    return d.lines;
}

std::vector<std::string> dump(const Form8& r) {
    Dump d;
    d.screen(r);
    KS_PUT(Label5), KS_PUT(Label1), KS_PUT(Label2), KS_PUT(Label3), KS_PUT(Label4), KS_PUT(Image1);
    KS_PUT(Shape1), KS_PUT(Shape2), KS_PUT(Shape3), KS_PUT(Command1);
    return d.lines;
}

std::vector<std::string> dump(const wm& r) {
    Dump d;
    d.screen(r);
    KS_PUT(tur), KS_PUT(nation), KS_PUT(nast), KS_PUT(Picture1), KS_PUT(bo), KS_PUT(geg), KS_PUT(gegst);
    KS_PUT(tb), KS_PUT(ta), KS_PUT(st), KS_PUT(put), KS_PUT(ru), KS_PUT(we), KS_PUT(welt), KS_PUT(spnr);
    KS_PUT(nsp), KS_PUT(nspst), KS_PUT(wmp), KS_PUT(tore), KS_PUT(fit), KS_PUT(tot), KS_PUT(Frame1);
    KS_PUT(eins), KS_PUT(ein), KS_PUT(ueber), KS_PUT(spa), KS_PUT(Label2), KS_PUT(Label1), KS_PUT(Command1);
    KS_PUT(Image2);
    return d.lines;
}

std::vector<std::string> dump(const titel& r) {
    Dump d;
    d.screen(r);
    KS_PUT(tme), KS_PUT(ttor), KS_PUT(tfu), KS_PUT(tch), KS_PUT(tue), KS_PUT(tpo), KS_PUT(tab), KS_PUT(tauf);
    KS_PUT(welt), KS_PUT(weltu), KS_PUT(Label2), KS_PUT(Command1);
    return d.lines;
}

std::vector<std::string> dump(const Form6& r) {
    Dump d;
    d.screen(r);
    KS_PUT(score), KS_PUT(scfr), KS_PUT(scki), KS_PUT(scve), KS_PUT(scbu), KS_PUT(wm), KS_PUT(euro);
    KS_PUT(champ), KS_PUT(uefa), KS_PUT(meis), KS_PUT(pok), KS_PUT(konig), KS_PUT(fuja), KS_PUT(staver);
    KS_PUT(endb), KS_PUT(Label1), KS_PUT(label2), KS_PUT(Command1), KS_PUT(ascore), KS_PUT(nscore);
    KS_PUT(highscorePath);
    return d.lines;
}

std::vector<std::string> dump(const Form7& r) {
    Dump d;
    d.screen(r);
    KS_PUT(Command1), KS_PUT(Label1), KS_PUT(Label2);
    return d.lines;
}

#undef KS_PUT

class RecordsMadeAhead : public test::GameFixture {
protected:
    // The record made ahead on the game as the program starts, against the
    // one the first use makes in the career's game after its play.
    template <class T> void expectAgree(Game& played) {
        const T& madeAhead = game.madeAhead<T>();
        SCOPED_TRACE(madeAhead.name());
        const T atFirstUse(played);
        if (madeAhead == atFirstUse) return;
        ADD_FAILURE() << "the record made ahead is not the one its first use makes";
        const std::vector<std::string> ahead = dump(madeAhead), made = dump(atFirstUse);
        ASSERT_EQ(ahead.size(), made.size());
        size_t named = 0;
        for (size_t i = 0; i < ahead.size(); ++i) {
            EXPECT_EQ(ahead[i], made[i]);
            named += ahead[i] != made[i];
        }
        EXPECT_GT(named, 0u) << "they differ in a member that dump() does not list: add it there to see which";
    }
};

} // namespace

TEST_F(RecordsMadeAhead, AgreeWithTheRecordsTheirFirstUseMakesAfterASeasonOfPlay) {
    autoplay::Checks checks = test::FailingChecks();
    autoplay::CareerSetup setup;
    setup.seed = 3;
    setup.stopAfterSeasons = 1;
    autoplay::Career career(setup, checks);
    const autoplay::CareerRecord& r = career.play();
    ASSERT_GE(r.seasons, 1);
    ASSERT_GE(r.weeks, 30);
    ASSERT_GT(r.scenes, 0);
    Game& played = career.game();
    expectAgree<wm>(played);
    expectAgree<Form8>(played);
    expectAgree<action>(played);
    expectAgree<erg>(played);
    expectAgree<Form6>(played);
    expectAgree<Form7>(played);
    expectAgree<titel>(played);
}
