#include "support/autoplay/Career.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Tor.h"
#include "life/depot.h"
#include "life/ferns.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Form8.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/League.h"
#include "state/SaveGame.h"
#include "support/autoplay/ControlDump.h"

namespace ks::autoplay {

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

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

bool listed(const ListBox& list, const std::string& item) {
    return std::find(list.items.begin(), list.items.end(), item) != list.items.end();
}

// What a second press of the board's buttons would move: the match day and
// the match, the table, and the locks of the toolbar and the menus.
std::string boardAndLocks(Game& g) {
    const auto& f2 = g.Form2();
    std::ostringstream o;
    o << "match day " << f2.Spieltag << " kind " << f2.Spielart << " minute " << f2.hze.Value << " kick-off "
      << f2.kickoffCount << " score " << f2.tb.Caption.str() << ":" << f2.ta.Caption.str() << " buttons "
      << f2.start.Visible << f2.Command1.Visible << " table";
    for (const auto& p : g.Form3().punkte.items) o << " " << p;
    o << " locks ";
    const auto& mdi = g.frmMDI();
    for (const auto& b : mdi.tlbMDI.Buttons) o << b.Enabled;
    for (const MenuItem* m : {&mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnuNeu, &mdi.mnutor}) o << m->Enabled;
    return o.str();
}

// Once the week is closed the paper lies over the board, and a break over the
// paper: the week's button and next week's kick-off are still on the board,
// out of reach, and pressing them changes nothing.
void pressUnderThePaper(Game& g, Checks& c) {
    auto& f2 = g.Form2();
    const std::string before = boardAndLocks(g);
    f2.Command1_Click();
    f2.start_Click();
    c.eq(boardAndLocks(g), before, "a press on the board under the paper");
}

} // namespace

std::string CareerRandom::nextDraws() const {
    MixingRandom probe = *gen_;
    std::ostringstream os;
    os.precision(17);
    os << probe.Rnd() << " " << probe.Rnd();
    return os.str();
}

MsgAnswer PlayerUi::msgBox(const std::string&, const std::string& title, MsgButtons buttons, MsgIcon) {
    if (counts) ++(*counts)[title];
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::OK;
}

bool SameAfterSaveAndLoad(Game& game, const std::string& folder, std::string& why) {
    const std::string first = folder + "/week.qvl", again = folder + "/again.qvl";
    if (!SaveGameFile(game, first, &why)) return false;
    // Ports of its own: loading must not draw on the running career's sources.
    PlayerUi ui;
    test::FakeClock clock;
    MixingRandom rnd(clock, 1);
    NoSound snd;
    test::FakeDisplay display;
    Game fresh(ui, rnd, clock, snd, display, game.programFolder());
    if (auto problem = LoadGameFile(fresh, first)) {
        why = "the saved game does not load: " + *problem;
        return false;
    }
    // Not all of these screens is in the file: the loader derives the rest
    // (the coach's faces, the counters' bounds, the family's pictures) from
    // what it holds, and every control must come out as the game had it.
    // The private screen's empty picture draws nothing, as no picture does.
    auto look = [](const Screen& s) {
        const std::string empty = ": private " + std::to_string(PrivatePicture::Empty) + " ";
        std::vector<std::string> lines = DumpControls(s);
        for (std::string& l : lines)
            if (const auto at = l.find(empty); at != std::string::npos) l.replace(at, empty.size(), ": private 0 ");
        return lines;
    };
    auto same = [&](const Screen* was, const Screen& loaded, const char* what) {
        if (!was) return true;
        const std::string diff = FirstDifference(look(*was), look(loaded));
        if (diff.empty()) return true;
        why = std::string(what) + " as the game had it, then as it loads: " + diff;
        return false;
    };
    if (!same(game.find<Form1>(), fresh.Form1(), "the training screen") ||
        !same(game.find<Form5>(), fresh.Form5(), "the private screen") ||
        !same(game.find<national>(), fresh.national(), "the national team screen"))
        return false;
    if (!SaveGameFile(fresh, again, &why)) return false;
    const std::string a = fileBytes(first), b = fileBytes(again);
    if (a == b) return true;
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    const auto line = std::count(a.begin(), a.begin() + at, '\n') + 1;
    auto lineAt = [at](const std::string& s) {
        const size_t from = s.rfind('\n', static_cast<size_t>(at) - (at > 0)) + 1;
        return s.substr(from, s.find('\r', from) - from);
    };
    why = "the saved game and its load saved again differ from line " + std::to_string(line) + ": \"" + lineAt(a) +
          "\", then \"" + lineAt(b) + "\"";
    return false;
}

Career::Career(const CareerSetup& setup, Checks& checks)
    : setup_(setup), c_(checks), clock_(std::make_shared<test::FakeClock>()), rnd_(*clock_, setup.seed),
      pick_(*clock_, setup.seed ^ 0x5EA5011) {
    ui_.counts = &record_.boxes;
    game_ = std::make_unique<Game>(ui_, rnd_, *clock_, snd_, display_, setup_.programFolder);
    startGame();
    player_ = std::make_unique<AutoPlayer>(*game_, *clock_, pick_);
    player_->sharpShooter = setup_.sharpShooter;
    paper_ = std::make_unique<WeeksPaper>(*game_, c_);
    media_ = std::make_unique<MediaPlayer>(*game_, *clock_, pick_, c_);
    plan_.active = setup_.transfers;
    // The week of "start game" can be saved too, before the player has
    // opened any screen of the career.
    if (forkDue()) fork();
}

Career::Career(Career& original, const std::string& savedPath)
    : setup_(original.setup_), c_(original.c_), clock_(original.clock_), rnd_(*clock_, 0), pick_(*clock_, 0),
      plan_(original.plan_), season_(original.season_), copy_(true) {
    ui_.counts = &record_.boxes;
    game_ = std::make_unique<Game>(ui_, rnd_, *clock_, snd_, display_, setup_.programFolder);
    if (auto problem = LoadGameFile(*game_, savedPath)) c_.fail("a saved career does not load: " + *problem);
    // From here on the copy draws what the original will draw.
    rnd_.takeStateOf(original.rnd_);
    pick_.takeStateOf(original.pick_);
    player_ = std::make_unique<AutoPlayer>(*game_, *clock_, pick_);
    player_->sharpShooter = setup_.sharpShooter;
    paper_ = std::make_unique<WeeksPaper>(*game_, c_, false);
    media_ = std::make_unique<MediaPlayer>(*game_, *clock_, pick_, c_);
    // The high-score table lives beside the program, not in the saved game.
    std::error_code ec;
    std::filesystem::copy_file(original.game().Form6().highscorePath, game_->Form6().highscorePath, ec);
}

Career::Career(const CareerSetup& setup, Checks& checks, const std::string& savedPath)
    : setup_(setup), c_(checks), clock_(std::make_shared<test::FakeClock>()), rnd_(*clock_, setup.seed),
      pick_(*clock_, setup.seed ^ 0x5EA5011) {
    ui_.counts = &record_.boxes;
    game_ = std::make_unique<Game>(ui_, rnd_, *clock_, snd_, display_, setup_.programFolder);
    if (auto problem = LoadGameFile(*game_, savedPath)) {
        c_.fail("the saved career does not load: " + *problem);
        over_ = true;
    }
    player_ = std::make_unique<AutoPlayer>(*game_, *clock_, pick_);
    player_->sharpShooter = setup_.sharpShooter;
    paper_ = std::make_unique<WeeksPaper>(*game_, c_, false);
    media_ = std::make_unique<MediaPlayer>(*game_, *clock_, pick_, c_);
    plan_.active = setup_.transfers;
}

Career::~Career() = default;

void Career::drawAfresh(uint64_t gameSeed, uint64_t playerSeed) {
    *clock_ = test::FakeClock{};
    rnd_.takeStateOf(CareerRandom(*clock_, gameSeed));
    pick_.takeStateOf(CareerRandom(*clock_, playerSeed));
}

void Career::startGame() {
    Game& g = *game_;
    // As the program starts: the launcher, its button that keeps the display
    // mode, then the new-game screen.
    g.show(g.start());
    g.start().Command3_Click();
    g.collectGarbage();
    // Before the career: a round of practice, then the launcher's end state
    // left with "Playing on". Both lead back to the new-game screen as it
    // was, where a game can be loaded but nothing saved yet.
    auto& mdi = g.frmMDI();
    auto backAtTheNewGameScreen = [&](const std::string& way) {
        const Screen* front = nullptr;
        for (const Screen* s : g.zOrder())
            if (s->Visible) front = s;
        c_.that(front == &g.Formstart(), "the new-game screen in front " + way);
        c_.that(mdi.mnuÖffnen.Enabled, "\"Load game\" offered " + way);
        c_.that(!mdi.mnuSpeichern.Enabled && !mdi.mnuNeu.Enabled, "nothing to save or renew " + way);
        c_.that(!mdi.tlbMDI.Visible, "no toolbar before the career " + way);
    };
    mdi.mnutor_Click();
    g.Tor().Image1_MouseDown(0);
    g.Tor().Image1_MouseUp(0);
    g.Tor().Command1_Click();
    backAtTheNewGameScreen("after the practice game");
    mdi.mnuDEnde_Click();
    g.start().Command7_Click();
    g.collectGarbage();
    backAtTheNewGameScreen("after \"Playing on\"");
    auto& fs = g.Formstart();
    if (setup_.country != fs.land) fs.Toolbar1_ButtonClick(setup_.country);
    c_.eq(fs.land, setup_.country, "the league of the new career");
    fs.Text1_Change(setup_.name);
    fs.Combo2.Text = setup_.age;
    fs.Combo2_Change();
    for (auto [slider, value] : setup_.sliders) fs.Slider1_Set(slider, value);
    fs.Combo1.ListIndex = setup_.club;
    fs.Combo1.Text = fs.Combo1.List(setup_.club);
    fs.Command1_Click();
    g.collectGarbage();
    c_.that(!fs.Visible, "\"start game\" closes the new-game screen");
    c_.eq(g.frmMDI().Label10.Caption, g.Form3().List1.List(setup_.club), "the club chosen");
}

const CareerRecord& Career::play() {
    while (playWeek()) {
    }
    return record_;
}

bool Career::playWeek() {
    if (over_) return false;
    Game& g = *game_;
    // The copies forked from earlier weeks play this week first, each from
    // the clock the original starts it with.
    const test::FakeClock atStart = *clock_;
    std::vector<std::pair<std::vector<std::string>, bool>> copyWeeks;
    for (auto& f : forks_) {
        *clock_ = atStart;
        const bool more = f.copy->playWeek();
        ++f.weeks;
        copyWeeks.emplace_back(f.copy->weekRecord(), more);
    }
    *clock_ = atStart;

    if (setup_.checkWeeks)
        c_.where = "seed " + std::to_string(setup_.seed) + " " + setup_.country + (copy_ ? " (loaded copy)" : "") +
                   ", season " + std::to_string(season_) + ", week " + std::to_string(record_.weeks);
    titlesSeen_.clear();
    if (setup_.sideScreens) sideScreens();

    auto& f2 = g.Form2();
    auto& f3 = g.Form3();
    player_->train();
    g.frmMDI().tlbMDI_ButtonClick("Spiel");
    const int kind = f2.Spielart;
    if (kind >= 0 && kind <= 3) ++record_.weeksOf[static_cast<size_t>(kind)];
    const bool cupFinal = kind == Competition::Cup && f2.Runde == 6;
    const bool europeanFinal = kind == Competition::European && f2.Rundeue == 7;
    const bool championsLeague = f3.wetin.Caption == "Champions league";
    // The first week of a season is the one week without a match.
    const bool noMatch = f2.Spieltag == 0;
    const int before = player_->matches;
    c_.that(player_->playMatch(), "the week's match comes to its end");
    c_.eq(player_->matches - before, noMatch ? 0 : 1, "one match in the week");
    if (setup_.checkWeeks) paper_->before();
    f2.Command1_Click();
    g.collectGarbage();
    if (setup_.checkWeeks) paper_->check();
    pressUnderThePaper(g, c_);
    paper_->acceptOffer();
    ++record_.weeks;
    if (cupFinal && f3.wetpo.Caption == "out") ++record_.finalsLost[0];
    if (europeanFinal && f3.wetin.Caption == "out") ++record_.finalsLost[championsLeague ? 1 : 2];

    const Break brk = passBreak(g, pick_, c_, setup_.transfers ? &plan_ : nullptr, player_.get());
    record_.winterBreaks += brk == Break::Winter;
    if (brk == Break::SeasonEnd && !seasonEnd()) over_ = true;
    const bool leave = !over_ && setup_.stopAfterSeasons > 0 && record_.seasons >= setup_.stopAfterSeasons;
    if (setup_.checkWeeks) checkWeek();

    record_.matches = player_->matches;
    record_.scenes = player_->scenes;
    record_.leftMatches = player_->leftTheMatch;
    record_.weddings = paper_->weddings;
    record_.updates = media_->updates;
    record_.interviews = media_->interviews;
    record_.shows = media_->shows;
    record_.purchases = spender_.purchases;
    record_.spins = spender_.spins;
    record_.trades = spender_.trades;
    record_.spends = spender_.spends;

    if (copy_) return !over_;
    if (!forks_.empty()) {
        const auto mine = weekRecord();
        size_t k = 0;
        for (auto f = forks_.begin(); f != forks_.end(); ++k) {
            const auto& theirs = copyWeeks[k].first;
            const bool same = theirs == mine;
            if (!same) {
                size_t at = 0;
                while (at < mine.size() && at < theirs.size() && mine[at] == theirs[at]) ++at;
                auto lineOf = [at](const std::vector<std::string>& l) { return at < l.size() ? l[at] : std::string("(none)"); };
                c_.fail("a copy loaded from the saved game of week " + std::to_string(f->from) + " plays week " +
                        std::to_string(f->weeks) + " after it otherwise, from line " + std::to_string(at + 1) +
                        " of the week's record: \"" + lineOf(mine) + "\", the copy \"" + lineOf(theirs) + "\"");
            }
            if (!same || !copyWeeks[k].second || f->weeks >= setup_.forkLength) f = forks_.erase(f);
            else ++f;
        }
    }
    if (setup_.saveEveryWeek) roundTrip();
    if (forkDue()) fork();
    if (season_ > setup_.maxSeasons) {
        c_.fail("the career never ended");
        over_ = true;
    }
    return !over_ && !leave;
}

void Career::sideScreens() {
    Game& g = *game_;
    // Only where the player could reach them: the toolbar is usable.
    if (!g.frmMDI().tlbMDI.Buttons[2].Enabled) return;
    media_->playWeek();
    if (setup_.allInAtTheCasino) allInAtTheCasino();
    spender_.pointsFirst = setup_.pointsBeforeAdvice;
    spender_.pointsGivenBeforeAdvice = false;
    spender_.week(g, pick_, c_);
    if (spender_.pointsGivenBeforeAdvice) {
        ++record_.pointsBeforeAdvice;
        // The training screen as the advice left it, saved and loaded.
        std::string why;
        if (setup_.saveEveryWeek && !SameAfterSaveAndLoad(g, saves_.path(), why)) c_.fail("after an advice: " + why);
    }
    record_.coachCalls += callNationalCoach(g, pick_, c_);
}

// Saves, stakes the whole account and loads the save after a loss, until a
// spin is won or the account stands at its ceiling.
void Career::allInAtTheCasino() {
    Game& g = *game_;
    auto& mdi = g.frmMDI();
    auto& f5 = g.Form5();
    ui_.file = saves_.file("casino.qvl");
    for (int spin = 0; spin < 100; ++spin) {
        mdi.tlbMDI_ButtonClick("Privat");
        const double bank = Int(f5.Label1[7].Caption.num());
        record_.weeksAtTheCeiling += spin == 0 && bank == AccountCeiling;
        if (!f5.Command1[0].Enabled || bank < 1 || bank >= AccountCeiling || !mdi.mnuSpeichern.Enabled) break;
        mdi.mnuSpeichern_Click();
        f5.Command1_Click(0);
        auto& casino = g.frmcasino();
        casino.Text1.Text = str(bank);
        casino.Command1_Click(pick_.Rnd() < 0.5 ? 0 : 1);
        casino.end_Click();
        const double after = f5.Label1[7].Caption.num();
        MoneySpender::checkFortune(g, "after all in", c_);
        if (after > bank) {
            c_.eq(after, std::min(2 * bank, AccountCeiling), "a win all in doubles the account up to its ceiling");
            ++record_.allInWins;
            break;
        }
        // Lost: back to the save, as the player would.
        const int loaded = record_.boxes["Loaded."];
        mdi.mnuÖffnen_Click();
        g.collectGarbage();
        if (!c_.that(record_.boxes["Loaded."] == loaded + 1, "the save before the spin loads")) break;
        c_.eq(Int(f5.Label1[7].Caption.num()), bank, "the account as saved");
        // The stake is the player's own input, which the file does not hold.
        const frmcasino* kept = g.find<frmcasino>();
        c_.that(kept && kept->Text1.Text == str(bank), "the stake typed before the load is kept");
        ++record_.reloads;
    }
    ui_.file.reset();
}

// The season end after the season screen's button: the titles screen, then
// the next season or the end of the career. False when the career is over.
bool Career::seasonEnd() {
    Game& g = *game_;
    ++record_.seasonEnds;
    auto& t = g.titel();
    if (!c_.that(t.Visible, "the season ends on the titles screen")) return false;
    titlesSeen_ = "titles:";
    for (const Label* l : {&t.tme, &t.ttor, &t.tfu, &t.tch, &t.tue, &t.tpo, &t.tab[0], &t.tab[1], &t.tab[2],
                           &t.tauf[0], &t.tauf[1], &t.tauf[2], &t.weltu, &t.welt})
        if (l->Visible) titlesSeen_ += " " + l->Caption.str() + ";";
    const auto honoursBefore = honours(g);
    auto& fs = g.Formstart();
    record_.summers += t.weltu.Visible;
    if (IsGameOverCaption(t.Command1.Caption)) {
        // The titles button closes the career for good.
        record_.end = g.Form6().endb.Caption;
        t.Command1_Click();
        g.collectGarbage();
        auto& mdi = g.frmMDI();
        for (int p = 1; p <= 18; ++p)
            c_.eq(mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled, p == 2 || p == 4, "the toolbar of a finished career");
        c_.that(mdi.mnuNeu.Enabled, "a finished career offers a new game");
        c_.that(!(mdi.mnuSpeichern.Enabled || mdi.mnuÖffnen.Enabled || mdi.mnutor.Enabled),
                "a finished career can neither be saved nor left for a loaded one");
        c_.that(g.erg().Visible, "the newspaper after the last titles");
        c_.ge(honours(g).first, honoursBefore.first, "honours never shrink");
        return false;
    }

    const std::string oldClub = g.frmMDI().Label10.Caption;
    const std::string oldLand = fs.land;
    const std::string accepted = plan_.acceptedClub;
    const std::string country = plan_.acceptedCountry;
    bool relegatedTarget = false;
    for (auto& l : t.tab) relegatedTarget |= !accepted.empty() && l.Caption == accepted;
    t.Command1_Click();
    if (g.isLoaded<Form8>() && g.Form8().Visible) {
        ++record_.awards;
        c_.that(!g.frmMDI().mnuSpeichern.Enabled, "no saving over the awards");
        g.Form8().Command1_Click();
    }
    g.collectGarbage();
    ++season_;
    ++record_.seasons;
    // The moves made, for the plan: the first within the league, the next abroad.
    const std::string club = g.frmMDI().Label10.Caption;
    const bool moved = !accepted.empty() && !relegatedTarget;
    if (moved) {
        ++(country == oldLand ? record_.within : record_.abroad);
        plan_.within = record_.within;
        plan_.abroad = record_.abroad;
    }
    plan_.acceptedClub.clear();
    if (!setup_.checkWeeks) return true;

    // The new season: navigation back, the paper in front, the club in its
    // league's table at its own index.
    auto& mdi = g.frmMDI();
    for (int p = 1; p <= 19; ++p)
        if (!mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled) c_.fail("the new season leaves button " + std::to_string(p) + " locked");
    c_.that(mdi.mnuSpeichern.Enabled, "the new season can be saved");
    c_.that(g.zOrder().back() == &g.erg(), "the newspaper in front at the new season");
    c_.that(!t.Visible, "the titles screen closes");
    c_.eq(g.Form2().Spieltag, int16_t(0), "the new season's match day counter");
    c_.eq(g.Form4().saison.Caption.num(), double(season_), "the season number");
    c_.eq(g.Form5().injured[0].Caption, "healthy", "the new season starts healthy");
    c_.that(g.saison().veralt.text().empty(), "no transfer pending into the new season");
    c_.that(g.saison().offerCountry.empty(), "no offer country kept");
    auto& f3 = g.Form3();
    c_.eq(f3.Label1[3].Caption.str(), f3.List2.List(fs.nr), "the club's strength on the board");
    c_.ge(honours(g).first, honoursBefore.first, "honours never shrink");
    c_.ge(honours(g).second, honoursBefore.second, "honour points never shrink");
    if (!accepted.empty()) {
        if (relegatedTarget) {
            c_.eq(club, oldClub, "a move to a relegated club falls through");
        } else {
            c_.eq(club, accepted, "the club moved to");
            c_.eq(fs.land, country, "the league moved to");
            c_.that(g.Form6().staver.Caption.str().find(club) != std::string::npos, "the career lists the new club");
            // The scorer list is the new league's, with the player in it.
            if (country != oldLand) c_.that(listed(g.Form4().List1[3], mdi.Label2.Caption), "the player in the new league's scorer list");
        }
    }
    return true;
}

// What holds every week, whatever the week was.
void Career::checkWeek() {
    Game& g = *game_;
    auto& f1 = g.Form1();
    double sum = 0;
    for (size_t i = 0; i <= 5; ++i) {
        const double s = f1.Label3[i].Caption.num();
        c_.ge(s, 0, "a skill");
        c_.le(s, 110, "a skill");
        sum += s;
    }
    c_.eq(sum, f1.Label3[6].Caption.num(), "the total follows every skill change");
    c_.that(!g.action().Visible && !g.HZ().Visible, "no chance scene or match pause left open");
    // The launcher of "End game" shows until the player leaves it: never
    // open behind the screen in front, to come back weeks later.
    if (const start* launcher = g.find<start>(); launcher && launcher->Visible)
        c_.that(g.inFront(*launcher), "no launcher left open behind the screen in front");
    // The fortune is bank + property + shares where the game shows it, on
    // the private screen: the side screens check it there every week (the
    // week's share prices move the shares after that).
    // Every list of the league is as long as the league, and the player's
    // club stands in the table of the league that is loaded.
    const int clubs = g.LeagueLastIndex + 1;
    auto& f3 = g.Form3();
    auto& fs = g.Formstart();
    const LeagueCountry* land = findLeagueCountry(fs.land);
    if (c_.that(land != nullptr, "the league's country is known")) c_.eq(g.LeagueLastIndex, land->lastIndex, "the league size of the country");
    for (const ListBox* l : {&f3.List1, &f3.List2, &f3.tabver, &f3.punkteso, &f3.List5, &f3.List3, &f3.List4})
        c_.eq(l->ListCount(), clubs, "a list as long as the league");
    c_.ge(f3.punkte.ListCount(), clubs, "points for every club");
    // The table and the fixtures hold the league's clubs, each once.
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto league = sorted(f3.List1.items);
    c_.that(sorted(f3.tabver.items) == league, "the table holds the league's clubs");
    c_.that(sorted(f3.List3.items) == league, "the fixtures hold the league's clubs");
    c_.that(std::adjacent_find(league.begin(), league.end()) == league.end(), "every club once in the league");
    const std::string club = g.frmMDI().Label10.Caption;
    // A relegation ends the career with the club out of the league.
    if (over_) return checkWayOn();
    c_.eq(f3.List1.List(fs.nr), club, "the player's club at its index");
    c_.that(listed(f3.tabver, club), "the player's club in the table: " + club);
    c_.that(listed(f3.List3, club), "the player's club in the fixtures: " + club);
    checkWayOn();
}

// No screen is left without a way on: the next match day, or, once the
// career is over, a new game.
void Career::checkWayOn() {
    Game& g = *game_;
    auto& mdi = g.frmMDI();
    c_.that(mdi.tlbMDI.Visible, "the toolbar is shown");
    if (over_) {
        c_.that(mdi.mnuNeu.Enabled, "a finished career leaves \"New game\"");
        return;
    }
    c_.that(mdi.tlbMDI.Buttons[18].Enabled, "the next match day can be started");
    // No activity left open over the game.
    if (g.isLoaded<frmcasino>()) c_.that(!g.frmcasino().Visible, "the casino left open");
    if (g.isLoaded<depot>()) c_.that(!g.depot().Visible, "the depot left open");
    if (g.isLoaded<geldpunkt>()) c_.that(!g.geldpunkt().Visible, "the spending screen left open");
    if (g.isLoaded<ferns>()) c_.that(!g.ferns().Visible, "the TV show left open");
    if (g.isLoaded<saison>()) c_.that(!g.saison().Visible, "the season screen left open");
    if (g.isLoaded<titel>()) c_.that(!g.titel().Visible, "the titles screen left open");
}

void Career::roundTrip() {
    std::string why;
    if (!SameAfterSaveAndLoad(*game_, saves_.path(), why)) c_.fail(why);
    ++record_.roundTrips;
}

bool Career::forkDue() const {
    return !over_ && (setup_.forkEveryWeek ||
                      std::find(setup_.forkAt.begin(), setup_.forkAt.end(), record_.weeks) != setup_.forkAt.end());
}

// Saves and loads the file into a copy that plays on beside the original,
// week by week with the same draws and the same clock: each week's record
// of the two must be the same.
void Career::fork() {
    // Only where the player could save.
    if (!game_->frmMDI().mnuSpeichern.Enabled) return;
    ++record_.forks;
    const std::string path = saves_.file("fork.qvl");
    std::string why;
    if (!SaveGameFile(*game_, path, &why)) {
        c_.fail("the fork's save: " + why);
        return;
    }
    forks_.push_back({record_.weeks, 0, std::unique_ptr<Career>(new Career(*this, path))});
}

std::vector<std::string> Career::weekRecord() {
    auto lines = SaveGameLines(*game_);
    lines.push_back(titlesSeen_);
    lines.push_back(over_ ? "the career is over" : "the career goes on");
    lines.push_back("next draws " + rnd_.nextDraws() + ", the player's " + pick_.nextDraws());
    return lines;
}

} // namespace ks::autoplay
