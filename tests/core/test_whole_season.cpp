// A seeded random source and a simple automatic player play whole seasons
// through the real handlers: training, the match-day start, every stop of the
// engine, the chance scene with its shots and choices, the screen between
// match parts and the next week. The invariants must hold every week.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cmath>

#include "core/LineFile.h"

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "season/Form8.h"
#include "season/saison.h"
#include "season/titel.h"

#include <filesystem>
#include <functional>
#include <iterator>
#include <random>

#include "core/RealPorts.h"
#include "season/national.h"
#include "life/Form7.h"
#include "life/ferns.h"
#include "life/depot.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Tournament.h"
#include "season/wm.h"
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
            // Whatever is on the board can be pressed, also a button that a
            // screen in front only partly covers, in any order.
            enum Press { Scene, Pause, Chance, Continue };
            std::vector<Press> offered;
            if (act.Visible) offered.push_back(Scene);
            if (hz.Visible) offered.push_back(Pause);
            if (f2.cok.Visible) offered.push_back(Chance);
            if (f2.weiter.Visible) offered.push_back(Continue);
            if (offered.empty()) return false; // nothing to press: a dead end
            switch (offered[static_cast<size_t>(pick_.Rnd() * static_cast<double>(offered.size()))]) {
            case Scene: playScene(act); break;
            case Pause: hz.Command1_Click(); break;
            case Chance:
                f2.cok_Click();
                clock_.ms += 1000;
                f2.Timer1_Timer();
                break;
            case Continue: f2.weiter_Click(); break;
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
        // Lambdas, not member pointers: GCC's bounds sanitizer misreads an
        // array of member-function pointers.
        const std::function<void(int)> clicks[] = {
            [&](int i) { act.los_Click(i); },    [&](int i) { act.konter_Click(i); }, [&](int i) { act.torw_Click(i); },
            [&](int i) { act.fall_Click(i); },   [&](int i) { act.fallfl_Click(i); }, [&](int i) { act.losab_Click(i); },
            [&](int i) { act.losfo_Click(i); }};
        for (size_t p = 0; p < 7; ++p)
            if ((*pairs[p])[0].Visible || (*pairs[p])[1].Visible) {
                clicks[p](pick_.Rnd() < 0.5 ? 0 : 1);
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

// A tournament summer, played to its end on the titles screen (below, with
// the tournament summers).
int playTournamentSummer(Game& game, AutoPlayer& player);

// `player` plays the summer tournament of a qualified nation when one comes
// between the season end and the titles screen.
Break passBreak(Game& g, Random& pick, TransferPlan* plan = nullptr, AutoPlayer* player = nullptr) {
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
    if (!winter && g.isLoaded<wm>() && g.wm().Visible) {
        EXPECT_TRUE(player) << "a tournament summer with nobody to play it";
        if (player) playTournamentSummer(g, *player);
    }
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
        // "Highscore update" pressed since the last advance starts the rise anew.
        risen_ = g_.Form6().Command1.Enabled;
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
        // A break books its pay beside the week's news.
        const double breakPay =
            g_.isLoaded<saison>() && g_.saison().Visible ? g_.saison().gehalt.Caption.num() : 0.0;
        if (paper.fin.Caption == "no news") {
            EXPECT_EQ(bank, bank_ + breakPay);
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

// Off the pitch: an interview now and then, "Highscore update" whenever it is
// offered, and the TV show with its studio game once the invitation comes.
class MediaPlayer {
public:
    MediaPlayer(Game& g, test::FakeClock& clock, Random& pick) : g_(g), clock_(clock), pick_(pick) {
        // The table of this run goes to a folder of its own, not the program's.
        g_.Form6().highscorePath = table_.file("score.high");
    }

    void playWeek() {
        // The show never outlasts the visit that opened it.
        if (g_.isLoaded<ferns>()) {
            EXPECT_FALSE(g_.ferns().Visible);
        }
        auto& mdi = g_.frmMDI();
        mdi.tlbMDI_ButtonClick("highscore");
        auto& f6 = g_.Form6();
        if (f6.Command1.Enabled) {
            const double before = f6.rowScore(0);
            f6.Command1_Click();
            ++updates;
            EXPECT_EQ(f6.ascore, std::floor(f6.score.Caption.num()));
            if (!f6.Command1.Enabled) {
                EXPECT_GE(f6.rowScore(0), before);
                auto lines = readLines(f6.highscorePath);
                ASSERT_TRUE(lines.has_value());
                EXPECT_EQ(lines->size(), 20u);
            }
        }
        for (int k = 0; k + 1 < 10; ++k) EXPECT_GE(f6.rowScore(k), f6.rowScore(k + 1)) << "the best stand first";

        mdi.tlbMDI_ButtonClick("presse");
        auto& f7 = g_.Form7();
        if (pick_.Rnd() < 0.3) {
            const int i = 1 + static_cast<int>(pick_.Rnd() * 4);
            if (f7.Command1[static_cast<size_t>(i)].Enabled) {
                f7.Command1_Click(i);
                ++interviews;
                EXPECT_EQ(f7.Label1.Caption.str().substr(0, 1), " ");
                EXPECT_FALSE(f7.Command1[static_cast<size_t>(i)].Enabled);
            }
        }
        if (f7.Command1[5].Enabled) {
            f7.Command1_Click(5);
            if (g_.isLoaded<ferns>() && g_.ferns().Visible) playShow();
        }
    }

    int updates = 0;
    int interviews = 0;
    int shows = 0;

private:
    void playShow() {
        ++shows;
        auto& s = g_.ferns();
        auto& mdi = g_.frmMDI();
        for (int answer = 0; answer < 3; ++answer) {
            EXPECT_FALSE(mdi.tlbMDI.Buttons[2].Enabled);
            EXPECT_FALSE(mdi.mnuSpeichern.Enabled);
            EXPECT_TRUE(s.Command1[0].Enabled && s.Command1[1].Enabled);
            s.Command1_Click(pick_.Rnd() < 0.5 ? 0 : 1);
        }
        EXPECT_TRUE(s.Frame1.Visible);
        for (int shot = 0; shot < 6; ++shot) {
            const int ring = shot < 3 ? 1 : 0;
            ASSERT_TRUE(s.Image1[static_cast<size_t>(ring)].Enabled);
            EXPECT_FALSE(s.Image1[static_cast<size_t>(1 - ring)].Enabled);
            s.Image1_MouseDown(ring);
            clock_.ms += 150 + static_cast<int64_t>(pick_.Rnd() * 250);
            s.Timer1_Timer();
            s.Image1_MouseUp(ring);
        }
        const double hits = s.treffer.Caption.num();
        EXPECT_GE(hits, 0);
        EXPECT_LE(hits, 6);
        ASSERT_TRUE(s.Command1[2].Enabled);
        s.Command1_Click(2);
        EXPECT_FALSE(s.Visible);
        EXPECT_EQ(s.interviewround, 0);
        EXPECT_EQ(s.Versuche.Caption, "0");
        EXPECT_TRUE(g_.Form7().Visible);
        EXPECT_FALSE(g_.Form7().Command1[5].Enabled);
        for (size_t p = 1; p <= 19; ++p) EXPECT_TRUE(mdi.tlbMDI.Buttons[p].Enabled) << p;
    }

    Game& g_;
    test::FakeClock& clock_;
    Random& pick_;
    test::TempFolder table_;
};

// Spends money through the private screen's buttons each week: a purchase
// when one is affordable, a casino spin, a share trade and some public
// relations or advice. Fortune = bank + property + shares after every step.
struct MoneySpender {
    int purchases = 0, spins = 0, trades = 0, spends = 0;

    void week(Game& g, Random& pick) {
        // Only as the player could: through the toolbar's "Private" button.
        if (!g.frmMDI().tlbMDI.Buttons[6].Enabled) return;
        auto& f5 = g.Form5();
        g.frmMDI().tlbMDI_ButtonClick("Privat");
        checkFortune(g, "on the private screen");

        // The cheapest item not yet owned, refused while the money is short.
        for (int i : {1, 2, 10, 9, 3, 4, 5, 6, 7, 8})
            if (f5.Command1[static_cast<size_t>(i)].Enabled) {
                f5.Command1_Click(i);
                purchases += !f5.Command1[static_cast<size_t>(i)].Enabled;
                checkFortune(g, "after a purchase");
                break;
            }

        double bank = Int(f5.Label1[7].Caption.num());
        if (f5.Command1[0].Enabled && bank >= 1) {
            f5.Command1_Click(0);
            auto& c = g.frmcasino();
            c.Text1.Text = str(1 + Int(pick.Rnd() * bank / 20));
            c.Command1_Click(pick.Rnd() < 0.5 ? 0 : 1);
            spins += !f5.Command1[0].Enabled;
            c.end_Click();
            EXPECT_TRUE(f5.Visible);
            checkFortune(g, "after a spin");
        }

        f5.Command2_Click();
        auto& d = g.depot();
        EXPECT_TRUE(d.Visible);
        size_t k = static_cast<size_t>(pick.Rnd() * 4);
        std::string pieces = d.stuck[k].Caption;
        if (pick.Rnd() < 0.6) {
            double price = d.tkurs[k].Caption.num();
            d.Text1[k].Text = str(Int(pick.Rnd() * d.lq.Caption.num() / (20 * price)));
            d.Command1_Click(static_cast<int>(k));
        } else {
            d.Text1[k].Text = str(Int(pick.Rnd() * (d.stuck[k].Caption.num() + 1)));
            d.Command2_Click(static_cast<int>(k));
        }
        trades += d.stuck[k].Caption.str() != pieces;
        EXPECT_GE(d.stuck[k].Caption.num(), 0);
        d.Command3_Click();
        checkFortune(g, "after a trade");

        // Public relations once the car is bought: the player saves for it first.
        if (f5.Command3.Enabled && !f5.Command1[1].Enabled && pick.Rnd() < 0.5) {
            f5.Command3_Click();
            auto& s = g.geldpunkt();
            std::string balance = s.lq.Caption;
            s.Command2_Click(static_cast<int>(pick.Rnd() * 5));
            s.Command3_Click(static_cast<int>(pick.Rnd() * 5));
            spends += s.lq.Caption.str() != balance;
            s.Command1_Click();
            EXPECT_FALSE(s.Visible);
            checkFortune(g, "after public relations");
        }
        EXPECT_FALSE(f5.workingCopyOpen());
    }

    static void checkFortune(Game& g, const char* when) {
        auto& f5 = g.Form5();
        EXPECT_EQ(f5.Label1[9].Caption.num(),
                  Int(f5.Label1[7].Caption.num()) + Int(f5.Label1[8].Caption.num()) + Int(f5.vakt.Caption.num()))
            << when;
        EXPECT_EQ(f5.Label1[7].Caption.num(), Int(f5.Label1[7].Caption.num())) << "whole euros " << when;
    }
};

// A new career of the automatic player.
void startCareer(Game& game) {
    auto& fs = game.Formstart();
    fs.Text1_Change("Auto Player");
    fs.Slider1_Set(1, 40);
    fs.Slider1_Set(2, 40);
    fs.Slider1_Set(5, 50);
    fs.Command1_Click();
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
    startCareer(game);
    AutoPlayer player(game, clock, pick);
    // League football only: out of the cup from the start (the calendar's own
    // seasons below play the cup, European and national weeks).
    game.Form2().gewp = 0;
    WeeksPaper paper(game);
    MediaPlayer media(game, clock, pick);
    MoneySpender spender;

    const int weeks = 2 * game.LeagueLastIndex + 1;
    test::TempFolder saves;
    const std::string savedPath = saves.file("season.qvl");
    std::vector<std::string> savedLines;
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
        const Break brk = passBreak(game, pick);
        EXPECT_EQ(brk == Break::Winter, week + 1 == game.LeagueLastIndex + 1);
        EXPECT_EQ(brk == Break::SeasonEnd, week + 1 == weeks);
        media.playWeek();
        spender.week(game, pick);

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
    EXPECT_EQ(paper.reports, weeks - 1); // every match has its report
    EXPECT_GT(paper.weddings, 0);             // the seeds do reach a wedding
    EXPECT_TRUE(game.Form6().Command1.Enabled || media.updates > 0) << "the season's score rose 50";
    EXPECT_GT(media.interviews, 0);
    EXPECT_GT(spender.purchases, 0);
    EXPECT_GT(spender.spins, 0);
    EXPECT_GT(spender.trades, 0);
    EXPECT_GT(spender.spends, 0);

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
        for (size_t i = 0; i <= 5; ++i) f1.Label3[i].Caption = f1.nT[i].Caption = "90";
        f1.Label3[6].Caption = f1.nT[6].Caption = "540";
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
        bool okm = player.playMatch();
        if (!okm) std::cerr << "DBG kind " << kind << " hze " << f2.hze.Value << " abc " << f2.abc.num() << " halftime " << f2.halftime << " start " << f2.start.Visible << " cmd " << f2.Command1.Visible << " hz " << game.HZ().Visible << " " << game.HZ().Label5.Caption << " aufg " << f2.aufg.Caption << " uefavar " << f2.uefavar.num() << " f2vis " << f2.Visible << "\n";
        ASSERT_TRUE(okm);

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

namespace {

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
    const bool star = game.Form4().nabo.Caption.num() >= 20;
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
        // A player outside the squad watches; a star in it plays unless he is out.
        const std::string& status = f2.aufg.Caption;
        const bool squad = f2.kader >= 2;
        const bool out = status == PlayerStatus::Injured || status == PlayerStatus::Barred;
        if (!squad) {
            EXPECT_TRUE(status == PlayerStatus::Audience || out) << status;
        } else if (star) {
            EXPECT_TRUE(status == PlayerStatus::OnTheField || out) << status;
        }
        // Full training costs five points of fitness while he has ten, in the squad.
        EXPECT_EQ(w.fit.Caption.num(), squad && val(fitBefore) >= 10 ? val(fitBefore) - 5 : val(fitBefore));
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
    const bool title = winner == nation && f2.kader >= 2;
    EXPECT_EQ((worldCup ? f6.wm : f6.euro)[1].Caption.num(), titles + (title ? 1 : 0));
    EXPECT_EQ((worldCup ? f6.euro : f6.wm)[1].Caption.num(), otherTitles);
    EXPECT_EQ(nat.qual.Caption, "*");
    EXPECT_EQ(game.Form3().Label1[2].Caption, game.frmMDI().Label10.Caption);
    EXPECT_EQ(game.Form4().spi[3].Caption, "0");
    EXPECT_GE(game.Form4().spito[3].Caption.num(), careerNational + (star ? 1 : 0));
    EXPECT_EQ(game.Form4().spito[0].Caption.num(), careerLeague) << "no phantom league match";
    return matches;
}

} // namespace

TEST_P(TournamentSummer, TheNationPlaysItsScheduleToTheTitlesScreen) {
    const SummerCase& c = GetParam();
    MixingRandom rnd(clock, c.seed);
    MixingRandom pick(clock, c.seed ^ 0x7E57);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game, "Germany", 9);
    AutoPlayer player(game, clock, pick);
    makeNationalStar(game, true);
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
                brk = passBreak(game, pick, &plan, &player);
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

// ---- damaged files ---------------------------------------------------------
// Seeded mutations of a real saved game and of a league file, with numbers no
// honest file holds. A file the loader refuses changes nothing; one it takes
// must play on. Built with the sanitizers, these runs show any undefined
// behaviour that a hand-edited number can reach.

namespace {

const char* const kWildValues[] = {"99999999999", "-99999999999", "1e300",  "-1e300", "1e-400", "1e400",
                                   "2147483648",  "-2147483649",  "32767",  "-32768", "32768",  "-32769",
                                   "4294967296",  "1e19",         "-1e19",  "nan",    "",       "-",
                                   "0.5",         "-0.5",         "1e9",    "-7",     "150",    "x"};

// Gives line `at` a wild value, and a few other lines too, keeping the line
// count so that most files get past the layout check and reach play.
void mutate(std::vector<std::string>& lines, std::mt19937_64& gen, size_t at) {
    lines[at] = kWildValues[gen() % std::size(kWildValues)];
    for (int k = static_cast<int>(gen() % 3); k > 0; --k)
        lines[1 + gen() % (lines.size() - 1)] = kWildValues[gen() % std::size(kWildValues)];
}

void playWeek(Game& game, AutoPlayer& player) {
    player.train();
    game.frmMDI().tlbMDI_ButtonClick("Spiel");
    player.playMatch();
    game.Form2().Command1_Click();
    game.collectGarbage();
}

} // namespace

TEST_F(WholeSeason, FuzzedSavedGamesAreRefusedOrPlayAWeek) {
    MixingRandom rnd(clock, 7);
    MixingRandom pick(clock, 8);
    Game game(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    startCareer(game);
    AutoPlayer player(game, clock, pick);
    for (int week = 0; week < 3; ++week) playWeek(game, player);
    const std::vector<std::string> good = SaveGameLines(game);

    test::TempFolder saves;
    std::mt19937_64 gen(20261214);
    int played = 0;
    // Every third line of the file in turn, the marker at the top excepted;
    // the seed decides which third.
    for (size_t at = 1 + gen() % 3; at < good.size(); at += 3) {
        SCOPED_TRACE("line " + std::to_string(at + 1));
        std::vector<std::string> lines = good;
        mutate(lines, gen, at);
        const std::string path = saves.file("fuzzed.qvl");
        ASSERT_TRUE(writeLines(path, lines));
        Game fuzzed(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
        startCareer(fuzzed);
        if (LoadGameFile(fuzzed, path)) continue; // refused: nothing to play
        AutoPlayer fuzzedPlayer(fuzzed, clock, pick);
        playWeek(fuzzed, fuzzedPlayer);
        ++played;
    }
    EXPECT_GT(played, static_cast<int>(good.size()) / 6); // most files get past the loader and reach play
}

TEST_F(WholeSeason, FuzzedLeagueFilesStillPlayAMatch) {
    std::mt19937_64 gen(1214);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::TempFolder folder;
        for (const auto& e : std::filesystem::directory_iterator(KS_PROGRAM_DIR)) {
            std::string n = e.path().filename().string();
            if (n.rfind("fussball.", 0) == 0 || n.rfind("torj.", 0) == 0)
                std::filesystem::copy_file(e.path(), std::filesystem::path(folder.path()) / n);
        }
        auto clubs = readLines(folder.file("fussball.verein"));
        ASSERT_TRUE(clubs);
        // Only strengths, the odd lines, can be numbers out of range.
        for (int k = 0; k < 6; ++k) (*clubs)[2 * (gen() % (clubs->size() / 2)) + 1] = kWildValues[gen() % std::size(kWildValues)];
        ASSERT_TRUE(writeLines(folder.file("fussball.verein"), *clubs));
        MixingRandom rnd(clock, static_cast<uint64_t>(round));
        MixingRandom pick(clock, static_cast<uint64_t>(round) + 99);
        Game game(ui, rnd, clock, snd, display, folder.path());
        startCareer(game);
        AutoPlayer player(game, clock, pick);
        for (int week = 0; week < 2; ++week) playWeek(game, player);
        EXPECT_GE(player.matches, 1);
    }
}
