// A seeded random source and a simple automatic player play whole seasons
// through the real handlers: training, the match-day start, every stop of the
// engine, the chance scene with its shots and choices, the screen between
// match parts and the next week. The invariants must hold every week.

#include <gtest/gtest.h>

#include <algorithm>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "season/Form8.h"
#include "season/saison.h"
#include "season/titel.h"
#include "core/RealPorts.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "state/League.h"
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
    // Releases every timed shot on the optimal mark, a quarter second after
    // the press, instead of somewhere around it.
    bool sharpShooter = false;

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
            clock_.ms += sharpShooter ? 250 : 150 + static_cast<int64_t>(pick_.Rnd() * 250);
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

// The breaks: the season screen that the week advance opens at the winter
// break and the season end, checked as the player finds it and passed with
// its button. Returns which break it was, if any.
enum class Break { None, Winter, SeasonEnd };

void expectNavigation(Game& g, bool usable) {
    auto& mdi = g.frmMDI();
    for (int p = 1; p <= 18; ++p) EXPECT_EQ(mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled, usable) << p;
    for (const MenuItem* m : {&mdi.mnuNeu, &mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnutor})
        EXPECT_EQ(m->Enabled, usable);
}

// What the automatic player does with the season-end offers: the first one
// is taken in the own league, the next one abroad, on the first flag of a
// country that is not the present league's.
struct TransferPlan {
    bool active = false;
    std::string acceptedClub;
    std::string acceptedCountry;
    int within = 0;
    int abroad = 0;
};

void takeOffer(Game& g, TransferPlan& plan) {
    auto& s = g.saison();
    if (!plan.active || !s.wechsel.Visible || (plan.within > 0 && plan.abroad > 0)) return;
    const std::string land = g.Formstart().land;
    plan.acceptedCountry = land;
    if (plan.within > 0) {
        for (size_t i = 0; i < LeagueCountries().size(); ++i) {
            if (LeagueCountries()[i].name == land) continue;
            s.Image1_Click(static_cast<int>(i));
            plan.acceptedCountry = LeagueCountries()[i].name;
            break;
        }
    }
    // Only a club about as strong as the own one: a career should last.
    if (s.we[2].Caption.num() + 5 < g.Form3().Label1[3].Caption.num()) return;
    s.wechsel_Click();
    plan.acceptedClub = s.veralt.text();
    EXPECT_FALSE(plan.acceptedClub.empty());
}

Break passBreak(Game& g, Random& pick, TransferPlan* plan = nullptr) {
    auto& s = g.saison();
    if (!g.isLoaded<saison>() || !s.Visible) return Break::None;
    const bool winter = s.Command1.Caption == SeasonButton::WinterBreak;
    auto& f3 = g.Form3();
    auto& f5 = g.Form5();
    const std::string club = g.frmMDI().Label10.Caption;

    // As the player finds it: over the newspaper, navigation locked, the
    // champion, the verdict and the break pay of the new salary.
    EXPECT_TRUE(g.erg().Visible);
    expectNavigation(g, false);
    EXPECT_EQ(s.ueber.Caption.str(), (winter ? "Champion of the half saison is " : "Champion is ") + f3.tabver.List(0));
    EXPECT_NE(s.spa.Caption.str().find(g.Form4().List1[3].List(0)), std::string::npos);
    EXPECT_EQ(s.gehalt.Caption.num(), 10 * f5.Label1[6].Caption.num());
    EXPECT_EQ(f5.Label1[6].Caption.num(), g.Form2().salaryOf(g.Form2().gesu));
    EXPECT_GE(g.Form2().gesu, 0);
    EXPECT_LE(g.Form2().gesu, 10);
    if (!winter) {
        EXPECT_TRUE(s.tabver.Visible);
        EXPECT_EQ(s.tabver.ListCount(), g.LeagueLastIndex + 1);
        EXPECT_EQ(s.List1[3].ListCount(), 5);
        if (s.wechsel.Visible) {
            EXPECT_NE(s.we[1].Caption.str(), club) << "never an offer from the own club";
        }
    }

    const double age = g.frmMDI().Label3.Caption.num();
    const double season = g.Form4().saison.Caption.num();
    if (!winter && plan) takeOffer(g, *plan);
    s.Option1_Click(pick.Rnd() < 0.3 ? 0 : 1);
    s.Command1_Click();
    g.collectGarbage();
    EXPECT_EQ(f5.injured[0].Caption, "healthy");
    EXPECT_FALSE(s.Visible);
    if (winter) {
        expectNavigation(g, true);
        EXPECT_TRUE(g.erg().Visible);
        return Break::Winter;
    }

    // The season end ends on the titles screen with its six titles and the
    // clubs that went down and came up; the league keeps its size.
    auto& t = g.titel();
    EXPECT_TRUE(t.Visible);
    expectNavigation(g, false);
    for (const Label* l : {&t.tme, &t.ttor, &t.tfu, &t.tch, &t.tue, &t.tpo}) EXPECT_FALSE(l->Caption.empty());
    for (size_t n = 0; n < 3; ++n) {
        EXPECT_FALSE(t.tab[n].Caption.empty());
        EXPECT_NE(t.tauf[n].Caption.str(), t.tab[n].Caption.str());
        EXPECT_EQ(f3.tabver.List(g.LeagueLastIndex - 2 + static_cast<int>(n)), t.tauf[n].Caption.str());
    }
    EXPECT_EQ(f3.List1.ListCount(), g.LeagueLastIndex + 1);
    for (int i = 0; i <= g.LeagueLastIndex; ++i) EXPECT_EQ(f3.List3.List(g.LeagueLastIndex - i), f3.List1.List(i));
    if (IsGameOverCaption(t.Command1.Caption)) {
        EXPECT_FALSE(g.Form6().endb.Caption.empty());
    } else {
        EXPECT_EQ(g.frmMDI().Label3.Caption.num(), age + 1);
        EXPECT_EQ(g.Form2().Spieltag, 0);
        EXPECT_EQ(g.Form4().saison.Caption.num(), season + 1);
    }
    return Break::SeasonEnd;
}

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

    const int weeks = 2 * game.LeagueLastIndex + 1;
    test::TempFolder saves;
    const std::string savedPath = saves.file("season.qvl");
    std::vector<std::string> savedLines;
    for (int week = 0; week < weeks; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        player.train();
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        ASSERT_TRUE(player.playMatch());
        game.Form2().Command1_Click();
        game.collectGarbage();
        const Break brk = passBreak(game, pick);
        EXPECT_EQ(brk == Break::Winter, week + 1 == game.LeagueLastIndex + 1);
        EXPECT_EQ(brk == Break::SeasonEnd, week + 1 == weeks);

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
        // The season end leaves the navigation to the titles screen.
        for (int p = 2; p <= 18; p += 2) EXPECT_EQ(mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled, brk != Break::SeasonEnd);
        EXPECT_EQ(mdi.mnuSpeichern.Enabled, brk != Break::SeasonEnd);
        EXPECT_FALSE(game.action().Visible);
        EXPECT_FALSE(game.HZ().Visible);
        EXPECT_EQ(game.Form2().tb.Caption, "0");
        if (week + 1 < weeks) {
            EXPECT_EQ(game.Form2().Spieltag, week + 1);
        }
        if (week + 2 == weeks) {
            ASSERT_TRUE(SaveGameFile(game, savedPath));
            savedLines = SaveGameLines(game);
        }
    }
    // The first week has no match; every other week plays one.
    EXPECT_EQ(player.matches, weeks - 1);
    EXPECT_GT(player.scenes, 0); // the fixed seeds do reach the chance scene

    // A save followed by a load in a fresh program gives the same records;
    // saved in the last week the player can save, before the season end.
    ASSERT_FALSE(savedLines.empty());
    Game fresh(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    ASSERT_EQ(LoadGameFile(fresh, savedPath), std::nullopt);
    EXPECT_EQ(SaveGameLines(fresh), savedLines);
    auto& f4 = game.Form4();
    EXPECT_GE(f4.spito[0].Caption.num(), 0);
    EXPECT_GE(f4.Torto[0].Caption.num(), f4.Tor[0].Caption.num());
    EXPECT_EQ(f4.Tor[0].Caption, "0") << "the season end clears the season's goals";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeSeason, ::testing::Values(1u, 2u, 3u, 20261214u));

// ---- a whole career: season after season ---------------------------------------

namespace {

// Honours on the career-score screen: the sum of the counts of the six pairs
// that the titles screen books, and of their points.
std::pair<double, double> honours(Game& g) {
    auto& f6 = g.Form6();
    double count = 0, points = 0;
    for (const auto* pair : {&f6.konig, &f6.fuja, &f6.meis, &f6.pok, &f6.uefa, &f6.champ}) {
        points += (*pair)[0].Caption.num();
        count += (*pair)[1].Caption.num();
    }
    return {count, points};
}

void expectSkillsSound(Game& g) {
    auto& f1 = g.Form1();
    double sum = 0;
    for (size_t i = 0; i <= 5; ++i) sum += f1.Label3[i].Caption.num();
    EXPECT_EQ(sum, f1.Label3[6].Caption.num()) << "the total follows every skill change";
}

} // namespace

class WholeCareer : public WholeSeason {
protected:
    struct Outcome {
        int seasons = 0; // seasons completed through the titles screen
        int within = 0, abroad = 0, awards = 0;
        double honours = 0;
        std::string end;  // why the career ended, if it did
    };

    // One career of up to ten seasons through the real handlers, every
    // week's, break's and season start's invariants checked on the way.
    Outcome playCareer(uint64_t seed) {
        Outcome out;
        MixingRandom rnd(clock, seed);
        MixingRandom pick(clock, seed ^ 0x5EA5011);
        Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
        auto& fs = game.Formstart();
        fs.Text1_Change("Auto Player");
        for (int k : {0, 1, 2, 3, 4}) fs.Slider1_Set(k, 30);
        fs.Slider1_Set(5, 50);
        // A club of the top of the table, so that a career can last.
        fs.Combo1.ListIndex = 1;
        fs.Combo1.Text = fs.Combo1.List(1);
        fs.Command1_Click();
        AutoPlayer player(game, clock, pick);
        player.sharpShooter = true;
        TransferPlan plan;
        plan.active = true;
        test::TempFolder saves;

        for (int season = 1; season <= 10; ++season) {
            SCOPED_TRACE("season " + std::to_string(season));
            const auto honoursBefore = honours(game);
            Break brk = Break::None;
            for (int week = 0; week < 60 && brk != Break::SeasonEnd; ++week) {
                SCOPED_TRACE("week " + std::to_string(week));
                player.train();
                game.frmMDI().tlbMDI_ButtonClick("Spiel");
                EXPECT_TRUE(player.playMatch());
                game.Form2().Command1_Click();
                game.collectGarbage();
                brk = passBreak(game, pick, &plan);
                expectSkillsSound(game);
                EXPECT_FALSE(game.action().Visible);
            }
            EXPECT_EQ(brk, Break::SeasonEnd);
            auto& t = game.titel();
            if (IsGameOverCaption(t.Command1.Caption)) {
                // The titles button closes the career for good.
                out.end = game.Form6().endb.Caption;
                t.Command1_Click();
                auto& mdi = game.frmMDI();
                for (int p = 1; p <= 18; ++p)
                    EXPECT_EQ(mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled, p == 2 || p == 4) << p;
                EXPECT_TRUE(mdi.mnuNeu.Enabled);
                EXPECT_FALSE(mdi.mnuSpeichern.Enabled || mdi.mnuÖffnen.Enabled || mdi.mnutor.Enabled);
                EXPECT_TRUE(game.erg().Visible);
                EXPECT_GE(honours(game).first, honoursBefore.first);
                return out;
            }

            const std::string oldClub = game.frmMDI().Label10.Caption;
            const std::string oldLand = fs.land;
            const std::string accepted = plan.acceptedClub;
            const std::string country = plan.acceptedCountry;
            bool relegatedTarget = false;
            for (auto& l : t.tab) relegatedTarget |= !accepted.empty() && l.Caption == accepted;
            t.Command1_Click();
            if (game.isLoaded<Form8>() && game.Form8().Visible) {
                ++out.awards;
                EXPECT_FALSE(game.frmMDI().mnuSpeichern.Enabled);
                game.Form8().Command1_Click();
            }
            game.collectGarbage();

            // The new season: navigation back, the paper in front, the club
            // in its league's table at its own index.
            auto& mdi = game.frmMDI();
            for (int p = 1; p <= 19; ++p) EXPECT_TRUE(mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled) << p;
            EXPECT_TRUE(mdi.mnuSpeichern.Enabled);
            EXPECT_EQ(game.zOrder().back(), &game.erg());
            EXPECT_FALSE(t.Visible);
            EXPECT_EQ(game.Form2().Spieltag, 0);
            EXPECT_EQ(game.Form4().saison.Caption.num(), season + 1);
            EXPECT_TRUE(game.saison().veralt.text().empty());
            EXPECT_TRUE(game.saison().offerCountry.empty());
            const std::string club = mdi.Label10.Caption;
            auto& f3 = game.Form3();
            EXPECT_EQ(f3.List1.List(fs.nr), club);
            EXPECT_NE(std::find(f3.tabver.items.begin(), f3.tabver.items.end(), club), f3.tabver.items.end());
            EXPECT_EQ(f3.List1.ListCount(), game.LeagueLastIndex + 1);
            EXPECT_EQ(findLeagueCountry(fs.land)->lastIndex, game.LeagueLastIndex);
            EXPECT_EQ(f3.Label1[3].Caption.str(), f3.List2.List(fs.nr));
            EXPECT_GE(honours(game).first, honoursBefore.first);
            EXPECT_GE(honours(game).second, honoursBefore.second);
            if (!accepted.empty()) {
                plan.acceptedClub.clear();
                if (relegatedTarget) {
                    EXPECT_EQ(club, oldClub);
                } else {
                    EXPECT_EQ(club, accepted);
                    EXPECT_EQ(fs.land, country);
                    ++(country == oldLand ? out.within : out.abroad);
                    plan.within = out.within;
                    plan.abroad = out.abroad;
                    EXPECT_NE(game.Form6().staver.Caption.str().find(club), std::string::npos);
                    if (country != oldLand) {
                        // The scorer list is the new league's, with the player in it.
                        auto& names = game.Form4().List1[3].items;
                        EXPECT_NE(std::find(names.begin(), names.end(), mdi.Label2.Caption.str()), names.end());
                    }
                }
            }

            // A save and a load at the season start give back the same saved file.
            const std::string path = saves.file("season" + std::to_string(season) + ".qvl");
            EXPECT_TRUE(SaveGameFile(game, path));
            Game fresh(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
            EXPECT_EQ(LoadGameFile(fresh, path), std::nullopt);
            EXPECT_EQ(SaveGameLines(fresh), SaveGameLines(game));
            out.seasons = season;
        }
        out.honours = honours(game).first;
        return out;
    }
};

// Careers end early now and then (relegation, the board, a move to a weak
// club); the automatic player starts anew until one lasts ten seasons with a
// move inside the league and one abroad. Every career on the way is checked.
TEST_F(WholeCareer, TenSeasonsThroughTitlesAwardsAndTransfers) {
    bool done = false;
    int endings = 0;
    for (uint64_t seed = 1; seed <= 24 && !done; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Outcome o = playCareer(seed);
        if (HasFailure()) return;
        if (!o.end.empty()) ++endings;
        done = o.seasons == 10 && o.within > 0 && o.abroad > 0;
    }
    EXPECT_TRUE(done) << "no career lasted ten seasons with both kinds of move (" << endings << " ended early)";
}

