// A seeded random source and a simple automatic player play whole seasons
// through the real handlers: training, the match-day start, every stop of the
// engine, the chance scene with its shots and choices, the screen between
// match parts and the next week. The invariants must hold every week.

#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "core/RealPorts.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "season/national.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/SaveGame.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

class AutoPlayer {
public:
    AutoPlayer(Game& g, test::FakeClock& clock, Random& pick) : g_(g), clock_(clock), pick_(pick) {}

    void train() {
        auto& f1 = g_.Form1();
        if (!f1.Command1.Enabled) return;
        for (int guard = 0; f1.Label5[5].Caption.num() > 0 && guard < 50; ++guard)
            f1.UpDown1_UpClick(static_cast<int>(pick_.Rnd() * 5));
        f1.Command1_Click();
    }

    // Plays the week's match to its end; false if it never ends.
    bool playMatch() {
        auto& f2 = g_.Form2();
        auto& hz = g_.HZ();
        auto& act = g_.action();
        if (f2.start.Visible) f2.start_Click();
        for (int step = 0; step < 5000; ++step) {
            if (f2.Command1.Visible && !hz.Visible && !act.Visible) {
                matches += step > 0;
                return true;
            }
            if (act.Visible) {
                playScene(act);
            } else if (hz.Visible) {
                hz.Command1_Click();
            } else if (f2.cok.Visible) {
                f2.cok_Click();
                clock_.ms += 1000;
                f2.Timer1_Timer();
            } else if (f2.weiter.Visible) {
                f2.weiter_Click();
            } else {
                return false; // nothing to press: a dead end
            }
        }
        return false;
    }

    int scenes = 0;
    int matches = 0;

private:
    void playScene(action& act) {
        ++scenes;
        std::array<Button, 2>* pairs[] = {&act.los, &act.konter, &act.torw, &act.fall, &act.fallfl, &act.losab, &act.losfo};
        void (action::*clicks[])(int) = {&action::los_Click,    &action::konter_Click, &action::torw_Click, &action::fall_Click,
                                         &action::fallfl_Click, &action::losab_Click,  &action::losfo_Click};
        for (size_t p = 0; p < 7; ++p)
            if ((*pairs[p])[0].Visible || (*pairs[p])[1].Visible) {
                (act.*clicks[p])(pick_.Rnd() < 0.5 ? 0 : 1);
                return;
            }
        int zone = static_cast<int>(pick_.Rnd() * 12);
        if (act.Image16[static_cast<size_t>(zone)].Enabled) {
            act.Image16_MouseDown(zone);
            clock_.ms += 150 + static_cast<int64_t>(pick_.Rnd() * 250);
            act.Timer1_Timer();
            act.Image16_MouseUp(zone);
            return;
        }
        if (act.Command1.Enabled) act.Command1_Click();
    }

    Game& g_;
    test::FakeClock& clock_;
    Random& pick_;
};

// The week's newspaper and what the advance decides beside it: taken down
// before each press of "starting next week", checked after it.
class WeeksPaper {
public:
    explicit WeeksPaper(Game& g) : g_(g) {
        // As after an entry in the table at the start: the update comes back
        // once the score has risen 50 (goals, a wedding, money).
        auto& f6 = g_.Form6();
        f6.Command1.Enabled = false;
        f6.ascore = weeklySum();
    }

    void before() {
        auto& f2 = g_.Form2();
        kind_ = f2.Spielart;
        day_ = f2.Spieltag;
        own_ = f2.Label2[2].Caption;
        opp_ = f2.Label2[3].Caption;
        for_ = static_cast<int>(f2.tb.Caption.num());
        against_ = static_cast<int>(f2.ta.Caption.num());
        tbText_ = f2.tb.Caption;
        taText_ = f2.ta.Caption;
        status_ = f2.aufg.Caption;
        goals_ = g_.action().nGOALt;
        chances_ = f2.chance;
        bank_ = g_.Form5().Label1[7].Caption.num();
        married_ = f2.Label1.Caption == "married to";
    }

    void check() {
        checkReport();
        checkOffPitch();
        checkNational();
        checkHighscore();
    }

    // The player takes the first offer he gets, so the married weeks get played too.
    void acceptOffer() {
        auto& paper = g_.erg();
        if (!paper.Command1.Visible) return;
        const std::string bride = paper.frau.Caption;
        paper.Command1_Click();
        EXPECT_EQ(g_.Form5().Label1[16].Caption, bride);
        EXPECT_EQ(g_.Form5().Label1[11].Caption, "married to");
        EXPECT_FALSE(paper.Command1.Visible);
        ++weddings;
    }

    int reports = 0;
    int weddings = 0;
    int offers = 0;

private:
    static bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

    void checkReport() {
        auto& paper = g_.erg();
        const bool league = kind_ == Competition::League;
        if ((league || kind_ == Competition::Cup) && day_ == 0) return; // no match yet
        ++reports;
        static const char* titles[] = {"Dori - Sports Magazine", "GOAL - Cup News", "Gazzetta dello Dori", "World Football"};
        EXPECT_EQ(paper.Label2[0].Caption, titles[kind_]);
        const std::string& line = paper.ueber.Caption.str();
        EXPECT_TRUE(has(line, own_.c_str()) && has(line, opp_.c_str())) << line;
        EXPECT_TRUE(has(line, (tbText_ + " : " + taText_).c_str())) << line;
        if (for_ > against_) {
            EXPECT_TRUE(has(line, "victory") || has(line, "wins") || has(line, "next round")) << line;
        } else if (for_ == against_) {
            EXPECT_TRUE(has(line, "tied") || has(line, "out of the battle")) << line;
        } else {
            EXPECT_TRUE(has(line, "loses") || has(line, "defeat") || has(line, "outplayed")) << line;
        }

        const std::string name = g_.frmMDI().Label2.Caption;
        const bool absent = status_ == PlayerStatus::OnTheStand || status_ == PlayerStatus::Injured ||
                            status_ == PlayerStatus::Barred || status_ == PlayerStatus::OnTheBench;
        const bool lineOfHisOwn = status_ != PlayerStatus::OnTheField && status_ != PlayerStatus::Audience;
        const std::string& spaz = paper.spaz.Caption.str();
        if (lineOfHisOwn) {
            EXPECT_EQ(spaz.rfind(name + " ", 0), 0u) << status_ << ": " << spaz;
        } else if (!league) {
            EXPECT_EQ(spaz, "");
        }
        const std::string& spa = paper.spa.Caption.str();
        if (absent) {
            EXPECT_EQ(spa, "");
            return;
        }
        const char* scoring = goals_ == 0 ? (chances_ < 2 ? " had just few chances" : " had some chances")
                              : goals_ == 1 ? " scored."
                              : goals_ == 2 ? " with good performance and 2 goals."
                                            : " showed a spectacular performance.";
        EXPECT_EQ(spa, name + scoring + (goals_ == 0 ? " and did not score." : ""));
        // The league page names his standing in the scorer list: his league goals.
        if (league) {
            EXPECT_TRUE(has(spaz, (" " + g_.Form4().Tor[0].Caption.str() + " ").c_str())) << spaz;
        }
    }

    void checkOffPitch() {
        auto& paper = g_.erg();
        EXPECT_FALSE(paper.frau.Caption.str().empty());
        EXPECT_FALSE(paper.priv.Caption.str().empty());
        EXPECT_FALSE(paper.sportl.Caption.str().empty());
        EXPECT_FALSE(paper.fin.Caption.str().empty());
        const bool offer = paper.priv.Caption == "would like to marry you !";
        EXPECT_EQ(paper.Command1.Visible, offer);
        if (offer) {
            EXPECT_FALSE(married_) << "a married player gets no offers";
            ++offers;
        }
        // The paper tells every money event; a quiet week leaves the account alone.
        const double bank = g_.Form5().Label1[7].Caption.num();
        if (paper.fin.Caption == "no news") {
            EXPECT_EQ(bank, bank_);
        } else if (!has(paper.fin.Caption.str(), "restaurant")) {
            EXPECT_NE(bank, bank_) << paper.fin.Caption.str();
        }
        // An injury or a ban on the sports line keeps the player out.
        const std::string& sports = paper.sportl.Caption.str();
        if (has(sports, "downtime") || has(sports, "Downtime") || has(sports, "barred") || has(sports, "yellow cards")) {
            EXPECT_GE(g_.Form2().ausf, 1) << sports;
        }
    }

    void checkNational() {
        const double r = g_.Form2().nat.num();
        const double age = g_.frmMDI().Label3.Caption.num();
        const char* team = r < 300   ? "No national team"
                           : r < 350 ? (age <= 21 ? "U 21 national team" : "no national player")
                           : r < 400 ? (age <= 30 ? "B-National team." : "no national player")
                           : r < 500 ? "in the extended team"
                           : r < 600 ? "in the national team"
                           : r < 700 ? "Regular player"
                                     : "Star player";
        EXPECT_EQ(g_.national().team.Caption, team) << r;
    }

    double weeklySum() {
        auto& f6 = g_.Form6();
        double sum = f6.scfr.Caption.num();
        for (const Label* l : {&f6.scki, &f6.scve, &f6.scbu[0], &f6.scbu[1], &f6.scbu[2], &f6.scbu[3], &f6.wm[0],
                               &f6.euro[0], &f6.champ[0], &f6.uefa[0], &f6.meis[0], &f6.pok[0]})
            sum += roundHalfEven(l->Caption.num());
        return sum;
    }

    void checkHighscore() {
        auto& f6 = g_.Form6();
        // The sum is taken before the week's news; only a money event or a
        // baby moves the parts after it.
        auto& paper = g_.erg();
        if (paper.fin.Caption == "no news" && paper.frau.Caption != "You'll have a baby!") {
            EXPECT_EQ(f6.nscore, weeklySum());
        }
        risen_ = risen_ || f6.nscore - 50 >= f6.ascore;
        EXPECT_EQ(f6.Command1.Enabled, risen_);
    }

    Game& g_;
    int16_t kind_ = 0, day_ = 0;
    std::string own_, opp_, tbText_, taText_, status_;
    int for_ = 0, against_ = 0, goals_ = 0, chances_ = 0;
    double bank_ = 0;
    bool married_ = false;
    bool risen_ = false;
};

} // namespace

class WholeSeason : public ::testing::TestWithParam<uint64_t> {
protected:
    test::RecordingUi ui;
    test::FakeClock clock;
    test::RecordingSound snd;
    test::FakeDisplay display;
};

TEST_P(WholeSeason, WeeksOfLeagueFootballKeepTheStateSound) {
    MixingRandom rnd(clock, GetParam());
    MixingRandom pick(clock, GetParam() ^ 0xABCDEF);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    auto& fs = game.Formstart();
    fs.Text1_Change("Auto Player");
    fs.Slider1_Set(1, 40);
    fs.Slider1_Set(2, 40);
    fs.Slider1_Set(5, 50);
    fs.Command1_Click();
    AutoPlayer player(game, clock, pick);
    WeeksPaper paper(game);

    const int weeks = 2 * game.LeagueLastIndex + 1;
    for (int week = 0; week < weeks; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        player.train();
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        ASSERT_TRUE(player.playMatch());
        paper.before();
        game.Form2().Command1_Click();
        game.collectGarbage();
        paper.check();
        paper.acceptOffer();

        auto& f1 = game.Form1();
        double sum = 0;
        for (size_t i = 0; i <= 5; ++i) {
            double s = f1.Label3[i].Caption.num();
            EXPECT_GE(s, 0) << i;
            EXPECT_LE(s, 110) << i;
            sum += s;
        }
        EXPECT_EQ(sum, f1.Label3[6].Caption.num()) << "the total follows every skill change";
        auto& mdi = game.frmMDI();
        for (int p = 2; p <= 18; p += 2) EXPECT_TRUE(mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled);
        EXPECT_TRUE(mdi.mnuSpeichern.Enabled);
        EXPECT_FALSE(game.action().Visible);
        EXPECT_FALSE(game.HZ().Visible);
        EXPECT_EQ(game.Form2().tb.Caption, "0");
        if (week + 1 < weeks) {
            EXPECT_EQ(game.Form2().Spieltag, week + 1);
        }
    }
    // The first week has no match; every other week plays one.
    EXPECT_EQ(player.matches, weeks - 1);
    EXPECT_GT(player.scenes, 0); // the fixed seeds do reach the chance scene
    EXPECT_EQ(paper.reports, weeks - 1); // every match has its report
    EXPECT_GT(paper.weddings, 0);             // the seeds do reach a wedding
    EXPECT_TRUE(game.Form6().Command1.Enabled) << "the season's score rose 50";

    // A save followed by a load in a fresh program gives the same records.
    test::TempFolder saves;
    const std::string path = saves.file("season.qvl");
    ASSERT_TRUE(SaveGameFile(game, path));
    Game fresh(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    ASSERT_EQ(LoadGameFile(fresh, path), std::nullopt);
    EXPECT_EQ(SaveGameLines(fresh), SaveGameLines(game));
    auto& f4 = game.Form4();
    EXPECT_GE(f4.spito[0].Caption.num(), 0);
    EXPECT_EQ(f4.Torto[0].Caption.num(), f4.Tor[0].Caption.num());
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeSeason, ::testing::Values(1u, 2u, 3u, 20261214u));
