// A seeded random source and a simple automatic player play whole seasons
// through the real handlers: training, the match-day start, every stop of the
// engine, the chance scene with its shots and choices, the screen between
// match parts and the next week. The invariants must hold every week.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "season/saison.h"
#include "season/titel.h"
#include "core/RealPorts.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Tournament.h"
#include "season/national.h"
#include "season/titel.h"
#include "season/wm.h"
#include "life/Form6.h"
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

// A save followed by a load in a fresh program gives the same records.
void expectSameAfterSaveAndLoad(Game& game) {
    test::TempFolder saves;
    const std::string path = saves.file("season.qvl");
    ASSERT_TRUE(SaveGameFile(game, path));
    Game fresh(game.ui, game.rnd, game.clock, game.snd, game.display, KS_PROGRAM_DIR);
    ASSERT_EQ(LoadGameFile(fresh, path), std::nullopt);
    EXPECT_EQ(SaveGameLines(fresh), SaveGameLines(game));
}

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

Break passBreak(Game& g, Random& pick) {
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
        EXPECT_EQ(g.Form4().saison.Caption, "2");
    }
    return Break::SeasonEnd;
}

} // namespace

// The ports of a played career, for tests parameterised by P.
template <class P> class PlayedCareer : public ::testing::TestWithParam<P> {
protected:
    test::RecordingUi ui;
    test::FakeClock clock;
    test::RecordingSound snd;
    test::FakeDisplay display;
};

class WholeSeason : public PlayedCareer<uint64_t> {};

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
    // League football only: out of the cup from the start (the calendar's own
    // seasons below play the cup, European and national weeks).
    game.Form2().gewp = 0;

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

// ---- seasons of the full calendar: cup, European and national weeks ---------

namespace {

struct CalendarCase {
    const char* country;
    int club; // 0 to 2 play the Champions league, 3 to 5 the UEFA-Cup
    uint64_t seed;
    bool weakEurope = false; // European opponents of strength 1: the club goes far
};

std::ostream& operator<<(std::ostream& os, const CalendarCase& c) { return os << c.country << " club " << c.club; }

bool listed(std::initializer_list<int> days, int s) { return std::find(days.begin(), days.end(), s) != days.end(); }

// A new career with the club of index `club` in the league of `country`.
void startCareer(Game& game, const std::string& country, int club) {
    auto& fs = game.Formstart();
    if (country != "Germany") fs.Toolbar1_ButtonClick(country);
    fs.Text1_Change("Auto Player");
    fs.Combo1.ListIndex = club;
    fs.Combo1.Text = fs.Combo1.List(club);
    fs.Command1_Click();
}

// The national coach's favour and the star level: every national date calls
// the player up. With skills of 90 (`skills`) the weekly rating keeps him one.
void makeNationalStar(Game& game, bool skills = false) {
    if (skills) {
        auto& f1 = game.Form1();
        for (size_t i = 0; i <= 5; ++i) f1.Label3[i].Caption = "90";
        f1.Label3[6].Caption = "540";
    }
    game.Form4().nabo.Caption = "20";
    game.Form2().kader = 4;
}

} // namespace

class CalendarSeason : public PlayedCareer<CalendarCase> {};

TEST_P(CalendarSeason, SpecialWeeksFallOnTheirDaysAndEveryWeekPlaysOneMatch) {
    const CalendarCase& c = GetParam();
    MixingRandom rnd(clock, c.seed);
    MixingRandom pick(clock, c.seed ^ 0x5EA5);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game, c.country, c.club);
    AutoPlayer player(game, clock, pick);

    if (c.weakEurope)
        for (int i = 0; i < game.Form3().intst.ListCount(); ++i) game.Form3().intst.SetList(i, "1");
    // A star of his national team, so every national date calls him up.
    makeNationalStar(game, true);
    auto starPlayer = [&] { makeNationalStar(game); };

    auto& f2 = game.Form2();
    auto& f3 = game.Form3();
    auto& nat = game.national();
    const int L = game.LeagueLastIndex;
    const std::string club = game.frmMDI().Label10.Caption;
    const std::string clubStrength = f3.Label1[3].Caption;
    const std::string nation = nat.nation.Caption;
    const bool european = c.club <= 5;
    std::set<std::string> cupMet, europeanMet;
    int leagueDay = 0, cupWeeks = 0, europeanWeeks = 0, nationalWeeks = 0, weeks = 0;
    bool savedOnce = false;

    for (int week = 0; week < 4 * L; ++week) {
        SCOPED_TRACE("week " + std::to_string(week) + ", counter " + std::to_string(f2.Spieltag));
        ++weeks;
        player.train();
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        const int kind = f2.Spielart;
        // The board of the week's one match.
        const std::string opponent = f2.Label2[3].Caption;
        if (week > 0) {
            EXPECT_NE(opponent, club);
            EXPECT_NE(opponent, nation);
            EXPECT_FALSE(opponent.empty());
            const bool national = kind == Competition::National;
            EXPECT_EQ(f2.Label2[2].Caption, national ? nation : club);
            EXPECT_EQ(f2.Label2[5].Caption, national ? nat.nast.Caption.str() : clubStrength);
        }
        if (kind == Competition::Cup) {
            EXPECT_TRUE(cupMet.insert(opponent).second) << opponent << " met twice in the cup";
        }
        if (kind == Competition::European) {
            EXPECT_TRUE(europeanMet.insert(opponent).second) << opponent << " met twice in Europe";
        }
        cupWeeks += kind == Competition::Cup;
        europeanWeeks += kind == Competition::European;
        nationalWeeks += kind == Competition::National;
        ASSERT_TRUE(player.playMatch());

        const int s = f2.Spieltag;
        starPlayer();
        game.Form2().Command1_Click();
        game.collectGarbage();

        // What the calendar set up for the coming week.
        const int next = f2.Spielart;
        EXPECT_EQ(f3.Label1[2].Caption, next == Competition::National ? nation : club);
        EXPECT_EQ(f3.Label1[3].Caption, next == Competition::National ? nat.nast.Caption.str() : clubStrength);
        EXPECT_NE(f3.Label1[4].Caption, club);
        EXPECT_NE(f3.Label1[4].Caption, nation);
        if (kind != Competition::League) {
            EXPECT_EQ(next, Competition::League) << "a special week is followed by a league day";
        }
        switch (next) {
        case Competition::League:
            EXPECT_EQ(f2.Spieltag, leagueDay + 1);
            leagueDay = f2.Spieltag;
            break;
        case Competition::Cup:
            EXPECT_TRUE(listed({1, 5, 15, 17, 27, 29}, s)) << s;
            EXPECT_EQ(f2.Runde, cupWeeks + 1);
            break;
        case Competition::European:
            ASSERT_GE(f2.cu, 1);
            EXPECT_EQ(s, f2.euroCupWeeks[static_cast<size_t>(f2.cu - 1)].num());
            EXPECT_EQ(f2.Rundeue, europeanWeeks + 1);
            break;
        case Competition::National:
            EXPECT_TRUE(listed({7, 21, 11, 25, 33}, s)) << s;
            break;
        default:
            ADD_FAILURE() << "no such competition " << next;
        }
        if (next != Competition::League) {
            EXPECT_EQ(f2.Spieltag, s + 1);
        }

        // A saved game between the set-up and the match gives the same records.
        if (next == Competition::Cup && !savedOnce) {
            savedOnce = true;
            expectSameAfterSaveAndLoad(game);
        }
        if (next == Competition::League && f2.Spieltag == 2 * L + 1) break; // the season end
    }

    EXPECT_EQ(leagueDay, 2 * L + 1);
    EXPECT_EQ(player.matches, weeks - 1);
    EXPECT_GE(cupWeeks, 1);
    EXPECT_EQ(cupWeeks, f2.Runde);
    EXPECT_EQ(europeanWeeks, f2.Rundeue);
    if (european) {
        EXPECT_GE(europeanWeeks, 1);
    } else {
        EXPECT_EQ(europeanWeeks, 0);
    }
    // Two friendlies and three qualifiers; the second qualifier is decided
    // without the player when the club's sixth European match falls on its day.
    EXPECT_EQ(nationalWeeks, europeanWeeks >= 6 ? 4 : 5);
    if (c.weakEurope) {
        EXPECT_EQ(europeanWeeks, 7);
    }
    EXPECT_NE(nat.qual.Caption, "*");
    int verdicts = 0;
    for (auto& box : ui.boxes) verdicts += box.title == "Qualification";
    EXPECT_EQ(verdicts, 1);
}

INSTANTIATE_TEST_SUITE_P(Clubs, CalendarSeason,
                         ::testing::Values(CalendarCase{"Germany", 0, 11u}, CalendarCase{"England", 4, 12u},
                                           CalendarCase{"Germany", 9, 13u}, CalendarCase{"Italy", 1, 14u},
                                           CalendarCase{"Spain", 2, 15u}, CalendarCase{"Germany", 0, 100u, true},
                                           CalendarCase{"England", 3, 101u, true}));

// ---- a tournament summer played by the automatic player ----------------------

namespace {

struct SummerCase {
    const char* season; // the new season number: "5" a World Cup, "7" a European championship
    uint64_t seed;
    const char* nationStrength;
};

std::ostream& operator<<(std::ostream& os, const SummerCase& c) { return os << "season " << c.season << " seed " << c.seed; }

} // namespace

class TournamentSummer : public PlayedCareer<SummerCase> {};

// Plays the tournament screen's matches until "End" and presses it; checks
// each match and the titles screen the summer ends on. Returns the matches played.
int playTournamentSummer(Game& game, AutoPlayer& player) {
    auto& w = game.wm();
    auto& f2 = game.Form2();
    auto& nat = game.national();
    const std::string nation = nat.nation.Caption;
    const std::string tournament = w.tur.Caption;
    EXPECT_TRUE(w.Visible);
    for (auto& o : w.geg) EXPECT_NE(o.Caption, nation) << "the nation never meets itself";
    for (size_t k = 3; k <= 6; ++k)
        for (size_t j = 0; j < k; ++j) EXPECT_NE(w.geg[k].Caption, w.geg[j].Caption) << k << " " << j;
    const double careerNational = game.Form4().spito[3].Caption.num();
    const double careerLeague = game.Form4().spito[0].Caption.num();

    int matches = 0;
    for (int press = 0; press < 9 && !(w.Command1.Caption == "End"); ++press) {
        SCOPED_TRACE("tournament match " + std::to_string(matches + 1));
        if (!w.Visible) {
            ADD_FAILURE() << "the tournament screen leads on";
            return matches;
        }
        const std::string fitBefore = w.fit.Caption;
        w.Command1_Click();
        EXPECT_TRUE(f2.Visible);
        EXPECT_EQ(f2.Spielart, Competition::National);
        EXPECT_EQ(f2.Label2[2].Caption, nation);
        EXPECT_EQ(f2.Label2[3].Caption, w.geg[static_cast<size_t>(matches)].Caption);
        // A star in the squad plays unless he is out.
        const std::string& status = f2.aufg.Caption;
        EXPECT_TRUE(status == PlayerStatus::OnTheField || status == PlayerStatus::Injured || status == PlayerStatus::Barred)
            << status;
        // Full training costs five points of fitness while he has ten.
        EXPECT_EQ(w.fit.Caption.num(), val(fitBefore) >= 10 ? val(fitBefore) - 5 : val(fitBefore));
        const bool ended = player.playMatch();
        // A shoot-out leads straight back to the tournament screen.
        EXPECT_TRUE(ended || w.Visible);
        EXPECT_TRUE(w.Visible);
        EXPECT_FALSE(f2.Visible);
        EXPECT_EQ(f2.tb.Caption, "0");
        ++matches;
        EXPECT_EQ(w.spnr.Caption, std::to_string(matches + 1));
        EXPECT_FALSE(w.tb[static_cast<size_t>(matches - 1)].Caption.empty());
    }
    EXPECT_EQ(w.Command1.Caption, "End");
    EXPECT_GE(matches, 3);
    EXPECT_LE(matches, 7);
    if (matches > 3) {
        EXPECT_GE(w.wmp.Caption.num(), 5);
    }
    const std::string winner = w.welt.Caption;
    EXPECT_NE(winner, "");
    if (winner == nation) {
        EXPECT_EQ(matches, 7);
    } else {
        EXPECT_EQ(winner, w.geg[6].Caption.str());
    }
    auto& f6 = game.Form6();
    const bool worldCup = tournament == "World Cup";
    const double titles = (worldCup ? f6.wm : f6.euro)[1].Caption.num();
    const double otherTitles = (worldCup ? f6.euro : f6.wm)[1].Caption.num();
    w.Command1_Click();

    auto& t = game.titel();
    EXPECT_TRUE(t.Visible);
    EXPECT_FALSE(w.Visible);
    EXPECT_EQ(t.welt.Caption, winner);
    EXPECT_EQ(t.weltu.Caption, tournament);
    EXPECT_EQ((worldCup ? f6.wm : f6.euro)[1].Caption.num(), titles + (winner == nation ? 1 : 0));
    EXPECT_EQ((worldCup ? f6.euro : f6.wm)[1].Caption.num(), otherTitles);
    EXPECT_EQ(nat.qual.Caption, "*");
    EXPECT_EQ(game.Form3().Label1[2].Caption, game.frmMDI().Label10.Caption);
    EXPECT_EQ(game.Form4().spi[3].Caption, "0");
    EXPECT_GE(game.Form4().spito[3].Caption.num(), careerNational + 1);
    EXPECT_EQ(game.Form4().spito[0].Caption.num(), careerLeague) << "no phantom league match";
    return matches;
}

TEST_P(TournamentSummer, TheNationPlaysItsScheduleToTheTitlesScreen) {
    const SummerCase& c = GetParam();
    MixingRandom rnd(clock, c.seed);
    MixingRandom pick(clock, c.seed ^ 0x7E57);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game, "Germany", 9);
    AutoPlayer player(game, clock, pick);
    makeNationalStar(game, true);
    game.Form1().nT[6].Caption = "540";
    game.national().nast.Caption = c.nationStrength;
    game.national().qual.Caption = "qualified";
    game.Form4().saison.Caption = c.season;
    ASSERT_TRUE(TournamentDraw(game));
    playTournamentSummer(game, player);
}

INSTANTIATE_TEST_SUITE_P(Summers, TournamentSummer,
                         ::testing::Values(SummerCase{"5", 21u, "72"}, SummerCase{"7", 22u, "72"},
                                           SummerCase{"5", 23u, "95"}, SummerCase{"7", 24u, "95"},
                                           SummerCase{"9", 25u, "85"}, SummerCase{"11", 26u, "85"}));

// A whole season of a qualified nation, its season end and the summer after it.
class SeasonAndSummer : public PlayedCareer<SummerCase> {};

TEST_P(SeasonAndSummer, TheSeasonEndLeadsIntoTheTournamentAndItsEndToTheTitles) {
    const SummerCase& c = GetParam();
    MixingRandom rnd(clock, c.seed);
    MixingRandom pick(clock, c.seed ^ 0x5A5A);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game, "Germany", 1); // a strong club, far from relegation
    AutoPlayer player(game, clock, pick);
    makeNationalStar(game, true);
    game.national().nast.Caption = c.nationStrength;
    // The season before a summer: its number is one below the summer's.
    game.Form4().saison.Caption = str(val(c.season) - 1);

    auto& s = game.saison();
    bool seasonEnd = false;
    for (int week = 0; week < 80 && !seasonEnd; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        player.train();
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        ASSERT_TRUE(player.playMatch());
        makeNationalStar(game);
        game.Form2().Command1_Click();
        game.collectGarbage();
        seasonEnd = game.isLoaded<saison>() && s.Visible && !(s.Command1.Caption == SeasonButton::WinterBreak);
        if (!seasonEnd) passBreak(game, pick);
    }
    ASSERT_TRUE(seasonEnd);
    EXPECT_NE(game.national().qual.Caption, "*"); // the verdict came after the last qualifier
    // A nation that qualifies: the summer follows the season end.
    game.national().qual.Caption = "qualified";
    s.Command1_Click();
    game.collectGarbage();
    ASSERT_TRUE(game.isLoaded<wm>());
    auto& w = game.wm();
    EXPECT_TRUE(w.Visible);
    EXPECT_FALSE(game.titel().Visible);
    EXPECT_EQ(game.Form4().saison.Caption, c.season);
    EXPECT_EQ(w.tur.Caption, val(c.season) == 5 ? "World Cup" : "European championship");
    playTournamentSummer(game, player);
}

INSTANTIATE_TEST_SUITE_P(Careers, SeasonAndSummer,
                         ::testing::Values(SummerCase{"5", 31u, "80"}, SummerCase{"3", 32u, "80"}));
