#include "support/autoplay/AutoPlayer.h"

#include <cmath>
#include <functional>
#include <vector>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "core/LineFile.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "life/depot.h"
#include "life/Tor.h"
#include "life/ferns.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "season/wm.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/League.h"

namespace ks::autoplay {

// ---- the week's training and match -------------------------------------------

namespace {
// Every point of the week, each to a skill drawn for it; a press at a
// counter's bound is lost, and the guard ends a week that cannot be filled.
void giveEveryPoint(Form1& f1, Random& pick) {
    for (int guard = 0; f1.Label5[5].Caption.num() > 0 && guard < 50; ++guard)
        f1.UpDown1_UpClick(static_cast<int>(pick.Rnd() * 5));
}
} // namespace

void AutoPlayer::train() {
    auto& f1 = g_.Form1();
    if (!f1.Command1.Enabled) return;
    giveEveryPoint(f1, pick_);
    f1.Command1_Click();
}

bool AutoPlayer::playMatch() {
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
        Press offered[4];
        size_t n = 0;
        if (act.Visible) offered[n++] = Scene;
        if (hz.Visible) offered[n++] = Pause;
        if (f2.cok.Visible) offered[n++] = Chance;
        if (f2.weiter.Visible) offered[n++] = Continue;
        if (n == 0) return false; // nothing to press: a dead end
        const Press press = offered[static_cast<size_t>(pick_.Rnd() * static_cast<double>(n))];
        // Now and then "End game" in the middle of the match, and a while
        // later "Playing on" or a press on what shows of the match: the
        // launcher, then the statistics screen stand over the match, which
        // goes on beneath them all the same. After an automatic chance the
        // pause ends while the launcher is in front.
        const bool leaves = leavesForAMoment(step);
        auto& mdi = g_.frmMDI();
        if (leaves && press != Chance) endAndPlayOn(step);
        switch (press) {
        case Scene: playScene(act); break;
        case Pause: hz.Command1_Click(); break;
        case Chance:
            f2.cok_Click();
            if (leaves) mdi.mnuDEnde_Click();
            clock_.ms += 1000;
            f2.Timer1_Timer();
            if (leaves) leaveTheLauncher(step);
            break;
        case Continue: f2.weiter_Click(); break;
        }
    }
    return false;
}

bool AutoPlayer::leavesForAMoment(int step) const {
    // From the match's own state, not from the player's draws: careers and
    // their loaded copies keep their course and leave at the same presses.
    const auto& f2 = g_.Form2();
    const auto h = static_cast<uint32_t>(f2.Spieltag) * 2654435761u ^ static_cast<uint32_t>(step) * 40503u ^
                   static_cast<uint32_t>(f2.hze.Value) * 97u ^ static_cast<uint32_t>(f2.Spielart) * 13u;
    return h % 19 == 0;
}

void AutoPlayer::endAndPlayOn(int step) {
    g_.frmMDI().mnuDEnde_Click();
    leaveTheLauncher(step);
}

void AutoPlayer::leaveTheLauncher(int step) {
    // The player presses what he sees: a launcher that the match has put
    // behind what it shows next is out of his sight, and stays open.
    if (!EndGameLauncherInFront(g_)) return;
    // Back to the match by "Playing on", or by a press on what shows of the
    // match beside the launcher; the choice again from the match's state.
    Screen* behind = nullptr;
    for (Screen* s : g_.zOrder())
        if (s->Visible && s != g_.find<start>()) behind = s;
    const auto& f2 = g_.Form2();
    const bool back = (static_cast<uint32_t>(step) * 2246822519u ^ static_cast<uint32_t>(f2.Spieltag) * 3266489917u) >> 7 & 1u;
    if (back && behind && MayBringForward(g_, *behind)) BringForward(g_, *behind);
    else g_.start().Command7_Click();
    g_.collectGarbage();
    ++leftTheMatch;
}

void AutoPlayer::playScene(action& act) {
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

void startCareer(Game& game) {
    auto& fs = game.Formstart();
    fs.Text1_Change("Auto Player");
    fs.Slider1_Set(1, 40);
    fs.Slider1_Set(2, 40);
    fs.Slider1_Set(5, 50);
    fs.Command1_Click();
}

// ---- the breaks ----------------------------------------------------------------

void expectNavigation(Game& g, bool usable, Checks& c) {
    auto& mdi = g.frmMDI();
    for (int p = 1; p <= 18; ++p)
        if (mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled != usable)
            c.fail("toolbar button " + std::to_string(p) + (usable ? " locked" : " usable"));
    for (const MenuItem* m : {&mdi.mnuNeu, &mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnutor})
        c.eq(m->Enabled, usable, "a menu item an activity locks");
}

namespace {

void takeOffer(Game& g, TransferPlan& plan, Checks& c) {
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
    c.that(!plan.acceptedClub.empty(), "an accepted offer names its club");
}

} // namespace

Break passBreak(Game& g, Random& pick, Checks& c, TransferPlan* plan, AutoPlayer* player) {
    auto& s = g.saison();
    if (!g.isLoaded<saison>() || !s.Visible) return Break::None;
    const bool winter = s.Command1.Caption == SeasonButton::WinterBreak;
    auto& f3 = g.Form3();
    auto& f5 = g.Form5();
    const std::string club = g.frmMDI().Label10.Caption;

    // As the player finds it: over the newspaper, navigation locked, the
    // champion, the verdict and the break pay of the new salary.
    c.that(g.erg().Visible, "the break opens over the newspaper");
    expectNavigation(g, false, c);
    c.eq(s.ueber.Caption.str(), (winter ? "Champion of the half saison is " : "Champion is ") + f3.tabver.List(0),
         "the break's headline");
    c.that(s.spa.Caption.str().find(g.Form4().List1[3].List(0)) != std::string::npos,
           "the break names the top scorer");
    c.eq(s.gehalt.Caption.num(), 10 * f5.Label1[6].Caption.num(), "the break pay is ten weeks' salary");
    c.eq(f5.Label1[6].Caption.num(), double(g.Form2().salaryOf(g.Form2().gesu)), "the salary of the salary level");
    c.ge(g.Form2().gesu, 0, "salary level");
    c.le(g.Form2().gesu, 10, "salary level");
    if (!winter) {
        c.that(s.tabver.Visible, "the final table is shown");
        c.eq(s.tabver.ListCount(), g.LeagueLastIndex + 1, "the final table is as long as the league");
        c.eq(s.List1[3].ListCount(), 5, "five best scorers");
        if (s.wechsel.Visible) c.that(s.we[1].Caption.str() != club, "never an offer from the own club");
    }

    const double age = g.frmMDI().Label3.Caption.num();
    const double season = g.Form4().saison.Caption.num();
    if (!winter && plan) takeOffer(g, *plan, c);
    s.Option1_Click(pick.Rnd() < 0.3 ? 0 : 1);
    s.Command1_Click();
    g.collectGarbage();
    // A tournament summer may injure him again; the new season heals that.
    c.eq(f5.injured[0].Caption, "healthy", "a break ends every outage");
    if (!winter && g.isLoaded<wm>() && g.wm().Visible) {
        c.that(player != nullptr, "a tournament summer with nobody to play it");
        if (player) playTournamentSummer(g, *player, c);
    }
    c.that(!s.Visible, "the season screen closes with its button");
    if (winter) {
        expectNavigation(g, true, c);
        c.that(g.erg().Visible, "the newspaper stays after the winter break");
        return Break::Winter;
    }

    // The season end ends on the titles screen with its six titles and the
    // clubs that went down and came up; the league keeps its size.
    auto& t = g.titel();
    c.that(t.Visible, "the season end shows the titles");
    expectNavigation(g, false, c);
    for (const Label* l : {&t.tme, &t.ttor, &t.tfu, &t.tch, &t.tue, &t.tpo}) c.that(!l->Caption.empty(), "every title has its winner");
    for (size_t n = 0; n < 3; ++n) {
        c.that(!t.tab[n].Caption.empty(), "three clubs go down");
        c.that(t.tauf[n].Caption.str() != t.tab[n].Caption.str(), "a promoted club is not the relegated one");
        c.eq(f3.tabver.List(g.LeagueLastIndex - 2 + static_cast<int>(n)), t.tauf[n].Caption.str(),
             "the promoted clubs take the relegated clubs' places");
    }
    c.eq(f3.List1.ListCount(), g.LeagueLastIndex + 1, "the league keeps its size");
    for (int i = 0; i <= g.LeagueLastIndex; ++i) c.eq(f3.List3.List(g.LeagueLastIndex - i), f3.List1.List(i), "the fixture list");
    if (IsGameOverCaption(t.Command1.Caption)) {
        c.that(!g.Form6().endb.Caption.empty(), "a finished career says why");
    } else {
        c.eq(g.frmMDI().Label3.Caption.num(), age + 1, "a year older");
        c.eq(g.Form2().Spieltag, int16_t(0), "the match day counter starts anew");
        c.eq(g.Form4().saison.Caption.num(), season + 1, "the season number");
    }
    return Break::SeasonEnd;
}

// ---- a tournament summer ---------------------------------------------------------------

int playTournamentSummer(Game& game, AutoPlayer& player, Checks& c) {
    auto& w = game.wm();
    auto& f2 = game.Form2();
    auto& nat = game.national();
    const std::string nation = nat.nation.Caption;
    const std::string tournament = w.tur.Caption;
    c.that(w.Visible, "the tournament screen is shown");
    for (auto& o : w.geg) c.that(o.Caption.str() != nation, "the nation never meets itself");
    for (size_t k = 3; k <= 6; ++k)
        for (size_t j = 0; j < k; ++j) c.that(w.geg[k].Caption.str() != w.geg[j].Caption.str(), "a later opponent met before");
    const double careerNational = game.Form4().spito[3].Caption.num();
    const bool star = game.Form4().nabo.Caption.num() >= 20;
    const double careerLeague = game.Form4().spito[0].Caption.num();

    int matches = 0;
    for (int press = 0; press < 9 && !(w.Command1.Caption == "End"); ++press) {
        if (!c.that(w.Visible, "the tournament screen leads on")) return matches;
        const std::string fitBefore = w.fit.Caption;
        w.Command1_Click();
        c.that(f2.Visible, "a tournament match on the match day");
        // The first one follows the season's last week, each later one the
        // one before, however that ended: none starts at a later minute.
        c.le(f2.abc.num(), 1, "a tournament match kicks off at its first minute");
        c.eq(f2.Spielart, int16_t(Competition::National), "a tournament match is the nation's");
        c.eq(f2.Label2[2].Caption, nation, "the nation on the board");
        c.eq(f2.Label2[3].Caption, w.geg[static_cast<size_t>(matches)].Caption, "the scheduled opponent");
        // A player outside the squad watches; a star in it plays unless he is out.
        const std::string status = f2.aufg.Caption;
        const bool squad = f2.kader >= 2;
        const bool out = status == PlayerStatus::Injured || status == PlayerStatus::Barred;
        if (!squad) {
            c.that(status == PlayerStatus::Audience || out, "outside the squad he watches: " + status);
        } else if (star) {
            c.that(status == PlayerStatus::OnTheField || out, "a star plays: " + status);
        }
        // Full training costs five points of fitness while he has ten, in the squad.
        c.eq(w.fit.Caption.num(), squad && val(fitBefore) >= 10 ? val(fitBefore) - 5 : val(fitBefore),
             "the tournament's fitness cost");
        const bool ended = player.playMatch();
        // A shoot-out leads straight back to the tournament screen.
        c.that(ended || w.Visible, "a tournament match ends");
        c.that(w.Visible, "back on the tournament screen");
        c.that(!f2.Visible, "the match day closes");
        c.eq(f2.tb.Caption, "0", "the score board is cleared");
        ++matches;
        c.eq(w.spnr.Caption, std::to_string(matches + 1), "the number of the next match");
        c.that(!w.tb[static_cast<size_t>(matches - 1)].Caption.empty(), "the result in the schedule");
    }
    c.eq(w.Command1.Caption, "End", "the tournament ends");
    c.ge(matches, 3, "tournament matches");
    c.le(matches, 7, "tournament matches");
    if (matches > 3) c.ge(w.wmp.Caption.num(), 5, "group points of a nation that went on");
    const std::string winner = w.welt.Caption;
    c.that(!winner.empty(), "the tournament has a winner");
    if (winner == nation) {
        c.eq(matches, 7, "a winner plays the final");
    } else {
        c.eq(winner, w.geg[6].Caption.str(), "the winner is the finalist");
    }
    auto& f6 = game.Form6();
    const bool worldCup = tournament == "World Cup";
    const double titles = (worldCup ? f6.wm : f6.euro)[1].Caption.num();
    const double otherTitles = (worldCup ? f6.euro : f6.wm)[1].Caption.num();
    w.Command1_Click();

    auto& t = game.titel();
    c.that(t.Visible, "the summer ends on the titles screen");
    c.that(!w.Visible, "the tournament screen closes");
    c.eq(t.welt.Caption, winner, "the titles name the winner");
    c.eq(t.weltu.Caption, tournament, "the titles name the tournament");
    const bool title = winner == nation && f2.kader >= 2;
    c.eq((worldCup ? f6.wm : f6.euro)[1].Caption.num(), titles + (title ? 1 : 0), "the tournament title");
    c.eq((worldCup ? f6.euro : f6.wm)[1].Caption.num(), otherTitles, "the other tournament's titles");
    c.eq(nat.qual.Caption, "*", "the next qualification opens");
    c.eq(game.Form3().Label1[2].Caption, game.frmMDI().Label10.Caption, "the club back on the board");
    c.eq(game.Form4().spi[3].Caption, "0", "the season's national matches cleared");
    c.ge(game.Form4().spito[3].Caption.num(), careerNational + (star ? 1 : 0), "career national matches");
    c.eq(game.Form4().spito[0].Caption.num(), careerLeague, "no phantom league match");
    return matches;
}

// ---- the newspaper ---------------------------------------------------------------

WeeksPaper::WeeksPaper(Game& g, Checks& c, bool newCareer) : g_(g), c_(c) {
    if (!newCareer) return;
    // As after an entry in the table at the start: the update comes back
    // once the score has risen 50 (goals, a wedding, money).
    auto& f6 = g_.Form6();
    f6.Command1.Enabled = false;
    f6.ascore = weeklySum();
}

void WeeksPaper::before() {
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

void WeeksPaper::check() {
    checkReport();
    checkOffPitch();
    checkNational();
    checkHighscore();
}

void WeeksPaper::acceptOffer() {
    auto& paper = g_.erg();
    if (!paper.Command1.Visible) return;
    const std::string bride = paper.frau.Caption;
    paper.Command1_Click();
    c_.eq(g_.Form5().Label1[16].Caption, bride, "the bride");
    c_.eq(g_.Form5().Label1[11].Caption, "married to", "the status after the wedding");
    c_.that(!paper.Command1.Visible, "the offer is gone once taken");
    ++weddings;
}

namespace {
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
} // namespace

void WeeksPaper::checkReport() {
    auto& paper = g_.erg();
    const bool league = kind_ == Competition::League;
    // No match yet in a season's first week, whatever competition code a
    // summer tournament left behind.
    if (day_ == 0) return;
    ++reports;
    static const char* titles[] = {"Dori - Sports Magazine", "GOAL - Cup News", "Gazzetta dello Dori", "World Football"};
    if (kind_ >= 0 && kind_ <= 3) c_.eq(paper.Label2[0].Caption, titles[kind_], "the paper of the competition");
    const std::string& line = paper.ueber.Caption.str();
    c_.that(has(line, own_.c_str()) && has(line, opp_.c_str()), "the headline names both sides: " + line);
    c_.that(has(line, (tbText_ + " : " + taText_).c_str()), "the headline has the score: " + line);
    if (for_ > against_) {
        c_.that(has(line, "victory") || has(line, "wins") || has(line, "next round"), "a win: " + line);
    } else if (for_ == against_) {
        c_.that(has(line, "tied") || has(line, "out of the battle"), "a draw: " + line);
    } else {
        c_.that(has(line, "loses") || has(line, "defeat") || has(line, "outplayed"), "a defeat: " + line);
    }

    const std::string name = g_.frmMDI().Label2.Caption;
    const bool absent = status_ == PlayerStatus::OnTheStand || status_ == PlayerStatus::Injured ||
                        status_ == PlayerStatus::Barred || status_ == PlayerStatus::OnTheBench;
    const bool lineOfHisOwn = status_ != PlayerStatus::OnTheField && status_ != PlayerStatus::Audience;
    const std::string& spaz = paper.spaz.Caption.str();
    if (lineOfHisOwn) {
        c_.that(spaz.rfind(name + " ", 0) == 0, status_ + ": " + spaz);
    } else if (!league) {
        c_.eq(spaz, "", "no line of his own");
    }
    const std::string& spa = paper.spa.Caption.str();
    if (absent) {
        c_.eq(spa, "", "an absent player's performance");
        return;
    }
    const char* scoring = goals_ == 0 ? (chances_ < 2 ? " had just few chances" : " had some chances")
                          : goals_ == 1 ? " scored."
                          : goals_ == 2 ? " with good performance and 2 goals."
                                        : " showed a spectacular performance.";
    c_.eq(spa, name + scoring + (goals_ == 0 ? " and did not score." : ""), "his performance");
    // The league page names his standing in the scorer list: his league goals.
    if (league) c_.that(has(spaz, (" " + g_.Form4().Tor[0].Caption.str() + " ").c_str()), "his league goals: " + spaz);
}

void WeeksPaper::checkOffPitch() {
    auto& paper = g_.erg();
    c_.that(!paper.frau.Caption.str().empty(), "the wife's line");
    c_.that(!paper.priv.Caption.str().empty(), "the private line");
    c_.that(!paper.sportl.Caption.str().empty(), "the sports line");
    c_.that(!paper.fin.Caption.str().empty(), "the money line");
    const bool offer = paper.priv.Caption == "would like to marry you !";
    c_.eq(paper.Command1.Visible, offer, "the wedding button with an offer");
    if (offer) {
        c_.that(!married_, "a married player gets no offers");
        ++offers;
    }
    // The paper tells every money event; a quiet week leaves the account alone.
    const double bank = g_.Form5().Label1[7].Caption.num();
    // A break books its pay beside the week's news.
    const double breakPay = g_.isLoaded<saison>() && g_.saison().Visible ? g_.saison().gehalt.Caption.num() : 0.0;
    if (paper.fin.Caption == "no news") {
        c_.eq(bank, bank_ + breakPay, "a quiet week leaves the account alone");
    } else if (!has(paper.fin.Caption.str(), "restaurant")) {
        c_.that(bank != bank_ + breakPay, "a money event moves the account: " + paper.fin.Caption.str());
    }
    // An injury or a ban on the sports line keeps the player out.
    const std::string& sports = paper.sportl.Caption.str();
    if (has(sports, "downtime") || has(sports, "Downtime") || has(sports, "barred") || has(sports, "yellow cards"))
        c_.ge(g_.Form2().ausf, 1, "weeks out after " + sports);
}

void WeeksPaper::checkNational() {
    const double r = g_.Form2().nat.num();
    const double age = g_.frmMDI().Label3.Caption.num();
    const char* team = r < 300   ? "No national team"
                       : r < 350 ? (age <= 21 ? "U 21 national team" : "no national player")
                       : r < 400 ? (age <= 30 ? "B-National team." : "no national player")
                       : r < 500 ? "in the extended team"
                       : r < 600 ? "in the national team"
                       : r < 700 ? "Regular player"
                                 : "Star player";
    c_.eq(g_.national().team.Caption, team, "the national status of the rating");
}

double WeeksPaper::weeklySum() {
    auto& f6 = g_.Form6();
    double sum = f6.scfr.Caption.num();
    for (const Label* l : {&f6.scki, &f6.scve, &f6.scbu[0], &f6.scbu[1], &f6.scbu[2], &f6.scbu[3], &f6.wm[0],
                           &f6.euro[0], &f6.champ[0], &f6.uefa[0], &f6.meis[0], &f6.pok[0]})
        sum += roundHalfEven(l->Caption.num());
    return sum;
}

void WeeksPaper::checkHighscore() {
    auto& f6 = g_.Form6();
    // The sum is taken before the week's news; only a money event or a
    // baby moves the parts after it.
    auto& paper = g_.erg();
    if (paper.fin.Caption == "no news" && paper.frau.Caption != "You'll have a baby!")
        c_.eq(f6.nscore, weeklySum(), "the week's career score");
    risen_ = risen_ || f6.nscore - 50 >= f6.ascore;
    c_.eq(f6.Command1.Enabled, risen_, "\"Highscore update\" once the score rose 50");
}

// ---- interviews, the high score and the TV show -------------------------------------

MediaPlayer::MediaPlayer(Game& g, test::FakeClock& clock, Random& pick, Checks& c)
    : g_(g), clock_(clock), pick_(pick), c_(c) {
    // The table of this run goes to a folder of its own, not the program's.
    g_.Form6().highscorePath = table_.file("score.high");
}

void MediaPlayer::playWeek() {
    // The show never outlasts the visit that opened it.
    if (g_.isLoaded<ferns>()) c_.that(!g_.ferns().Visible, "the TV show closed");
    auto& mdi = g_.frmMDI();
    mdi.tlbMDI_ButtonClick("highscore");
    auto& f6 = g_.Form6();
    if (f6.Command1.Enabled) {
        const double before = f6.rowScore(0);
        f6.Command1_Click();
        ++updates;
        c_.eq(f6.ascore, std::floor(f6.score.Caption.num()), "the score at the update");
        if (!f6.Command1.Enabled) {
            c_.ge(f6.rowScore(0), before, "the best score after an update");
            auto lines = readLines(f6.highscorePath);
            if (c_.that(lines.has_value(), "the high-score file is written")) c_.eq(lines->size(), 20u, "high-score lines");
        }
    }
    for (int k = 0; k + 1 < 10; ++k) c_.ge(f6.rowScore(k), f6.rowScore(k + 1), "the best stand first");

    mdi.tlbMDI_ButtonClick("presse");
    auto& f7 = g_.Form7();
    if (pick_.Rnd() < 0.3) {
        const int i = 1 + static_cast<int>(pick_.Rnd() * 4);
        if (f7.Command1[static_cast<size_t>(i)].Enabled) {
            f7.Command1_Click(i);
            ++interviews;
            c_.eq(f7.Label1.Caption.str().substr(0, 1), " ", "the interview's answer");
            c_.that(!f7.Command1[static_cast<size_t>(i)].Enabled, "an interview once a week");
        }
    }
    if (f7.Command1[5].Enabled) {
        f7.Command1_Click(5);
        if (g_.isLoaded<ferns>() && g_.ferns().Visible) playShow();
    }
}

void MediaPlayer::playShow() {
    ++shows;
    auto& s = g_.ferns();
    auto& mdi = g_.frmMDI();
    for (int answer = 0; answer < 3; ++answer) {
        c_.that(!mdi.tlbMDI.Buttons[2].Enabled, "the show locks the toolbar");
        c_.that(!mdi.mnuSpeichern.Enabled, "the show locks saving");
        c_.that(s.Command1[0].Enabled && s.Command1[1].Enabled, "both answers offered");
        s.Command1_Click(pick_.Rnd() < 0.5 ? 0 : 1);
    }
    c_.that(s.Frame1.Visible, "the studio game follows the questions");
    for (int shot = 0; shot < 6; ++shot) {
        const int ring = shot < 3 ? 1 : 0;
        if (!c_.that(s.Image1[static_cast<size_t>(ring)].Enabled, "the ring of the shot")) return;
        c_.that(!s.Image1[static_cast<size_t>(1 - ring)].Enabled, "the other ring is off");
        s.Image1_MouseDown(ring);
        clock_.ms += 150 + static_cast<int64_t>(pick_.Rnd() * 250);
        s.Timer1_Timer();
        s.Image1_MouseUp(ring);
    }
    const double hits = s.treffer.Caption.num();
    c_.ge(hits, 0, "hits");
    c_.le(hits, 6, "hits");
    if (!c_.that(s.Command1[2].Enabled, "the show's end button")) return;
    s.Command1_Click(2);
    c_.that(!s.Visible, "the show closes");
    c_.eq(s.interviewround, 0, "the show's round");
    c_.eq(s.Versuche.Caption, "0", "the show's tries");
    c_.that(g_.Form7().Visible, "back on the public-relations screen");
    c_.that(!g_.Form7().Command1[5].Enabled, "one show per invitation");
    for (size_t p = 1; p <= 19; ++p)
        if (!mdi.tlbMDI.Buttons[p].Enabled) c_.fail("the show leaves toolbar button " + std::to_string(p) + " locked");
}

// ---- the national coach -----------------------------------------------------------

bool callNationalCoach(Game& g, Random& pick, Checks& c) {
    if (pick.Rnd() >= 0.15) return false;
    g.frmMDI().tlbMDI_ButtonClick("National");
    auto& n = g.national();
    c.that(n.Visible, "the national-team screen opens");
    const size_t i = static_cast<size_t>(pick.Rnd() * 3);
    if (!n.Command1[i].Enabled) return false;
    const double before = Int(g.Form4().nabo.Caption.num());
    n.Command1_Click(static_cast<int>(i));
    const double step = g.Form4().nabo.Caption.num() - before;
    c.that(step == 1 || step == -1 || step == 2, "the national coach's favour moves by his answer");
    c.that(!n.tel.Caption.empty(), "the national coach answers");
    c.that(!n.Command1[i].Enabled, "each approach once a season");
    return true;
}

// ---- money -----------------------------------------------------------------------------

void MoneySpender::week(Game& g, Random& pick, Checks& c) {
    // Only as the player could: through the toolbar's "Private" button.
    if (!g.frmMDI().tlbMDI.Buttons[6].Enabled) return;
    auto& f5 = g.Form5();
    g.frmMDI().tlbMDI_ButtonClick("Privat");
    checkFortune(g, "on the private screen", c);

    // The cheapest item not yet owned, refused while the money is short.
    for (int i : {1, 2, 10, 9, 3, 4, 5, 6, 7, 8})
        if (f5.Command1[static_cast<size_t>(i)].Enabled) {
            f5.Command1_Click(i);
            purchases += !f5.Command1[static_cast<size_t>(i)].Enabled;
            checkFortune(g, "after a purchase", c);
            break;
        }

    double bank = Int(f5.Label1[7].Caption.num());
    if (f5.Command1[0].Enabled && bank >= 1) {
        f5.Command1_Click(0);
        auto& casino = g.frmcasino();
        casino.Text1.Text = str(1 + Int(pick.Rnd() * bank / 20));
        casino.Command1_Click(pick.Rnd() < 0.5 ? 0 : 1);
        spins += !f5.Command1[0].Enabled;
        casino.end_Click();
        c.that(f5.Visible, "back on the private screen after the casino");
        checkFortune(g, "after a spin", c);
    }

    f5.Command2_Click();
    auto& d = g.depot();
    c.that(d.Visible, "the depot opens");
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
    c.ge(d.stuck[k].Caption.num(), 0, "shares held");
    d.Command3_Click();
    checkFortune(g, "after a trade", c);

    // Public relations once the car is bought: the player saves for it first.
    if (f5.Command3.Enabled && !f5.Command1[1].Enabled && pick.Rnd() < 0.5) {
        // Now and then every point of the week is given first, so that an
        // advice that helps brings points to give on a full screen.
        auto& f1 = g.Form1();
        if (pointsFirst && f1.Command1.Enabled && pick.Rnd() < 0.5) {
            g.frmMDI().tlbMDI_ButtonClick("Training");
            giveEveryPoint(f1, pick);
            pointsGivenBeforeAdvice = f1.Label5[5].Caption.num() <= 0;
            g.frmMDI().tlbMDI_ButtonClick("Privat");
        }
        f5.Command3_Click();
        auto& s = g.geldpunkt();
        std::string balance = s.lq.Caption;
        s.Command2_Click(static_cast<int>(pick.Rnd() * 5));
        s.Command3_Click(static_cast<int>(pick.Rnd() * 5));
        spends += s.lq.Caption.str() != balance;
        s.Command1_Click();
        c.that(!s.Visible, "the spending screen closes");
        checkFortune(g, "after public relations", c);
    }
    c.that(!f5.workingCopyOpen(), "no working copy of the money left open");

    // The practice game from the private screen ends on the ranking, with the
    // private screen behind it: its lock keeps that screen back, and once it
    // is over a press on what shows of the screen brings it forward, as a
    // child window comes forward.
    auto& mdi = g.frmMDI();
    if (!mdi.mnutor.Enabled || !g.inFront(f5)) return;
    mdi.mnutor_Click();
    c.that(!MayBringForward(g, f5), "the practice game's lock keeps the screen behind it back");
    g.Tor().Command1_Click();
    c.that(g.inFront(g.Form3()) && f5.Visible, "the practice game ends on the ranking, the private screen behind");
    c.that(MayBringForward(g, f5), "a screen behind comes forward where no lock holds");
    BringForward(g, f5);
    broughtForward += g.inFront(f5);
    c.that(g.inFront(f5), "the private screen comes forward");
    for (const ToolButton& b : mdi.tlbMDI.Buttons) c.that(b.Key.empty() || b.Enabled, "no key locked by coming forward");
}

void MoneySpender::checkFortune(Game& g, const char* when, Checks& c) {
    auto& f5 = g.Form5();
    const double bank = f5.Label1[7].Caption.num();
    if (f5.Label1[9].Caption.num() != Int(bank) + Int(f5.Label1[8].Caption.num()) + Int(f5.vakt.Caption.num()))
        c.fail(std::string("fortune is not bank + property + shares ") + when);
    if (bank != Int(bank)) c.fail(std::string("the bank holds whole euros ") + when);
}

} // namespace ks::autoplay
