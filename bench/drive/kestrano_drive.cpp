// The real game window, driven through its own buttons, for the scripts
// beside it.
//
//   kestrano_drive first
//   kestrano_drive launcher | training | matchday | message
//   kestrano_drive career [weeks] [exit] | season [seasons] [exit]
//
// It builds the game exactly as the program does, prints "seed <n>" first:
// KESTRANO_SEED (default 20261214) seeds the driver's choices and the game's
// random source. "first" prints the wall clock (nanoseconds) at which the
// first screen has been painted and ends. The others reach their place
// through the window's buttons and toolbar, print "ready <pid>" and wait for
// the player who never comes; with "exit" a career or seasons end the
// program instead, with status 0, or 1 when the driver met a state no press
// leads on from.
//
// "career" plays the given number of weeks, or without a number the whole
// career to its end; "season" plays whole seasons (default one). A week is
// training, the match with every chance and pause, the next week, the breaks,
// the titles and awards screens at a season end, and a look at the side
// screens (career score with its update, public relations, private life)
// as a player takes it. It plays as a player: every message box is shown
// for real and answered a moment later, and nothing else happens while a box
// is open; it clicks with the mouse only what the window lets a player reach;
// and it ends, saying so, when the career reaches a state that no press can
// lead on from. Both print how long each handled event took: its handler
// and the refresh of every view, and besides that with the layout and paint
// that follow, the time a box waits for its answer left out; and how long
// the window's own work on later turns of the event loop took (views and
// pictures made ready out of sight, paint). Beside each figure stands the
// processor time the game's thread used, which a busy machine does not
// inflate.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "EventTiming.h"
#include "FirstPaint.h"
#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "core/Game.h"
#include "core/RealPorts.h"
#include "gui/MainWindow.h"
#include "gui/QtPorts.h"
#include "gui/WorkAhead.h"
#include "gui/XrandrDisplay.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Form8.h"
#include "season/saison.h"
#include "season/titel.h"
#include "season/wm.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/start.h"

namespace {

using namespace ks;
using drive::Clock;
using drive::EventClock;
using drive::WatchedApplication;

// The scripts wait for this line and read the process id from it.
void announceReady() {
    std::printf("ready %lld\n", static_cast<long long>(QCoreApplication::applicationPid()));
    std::fflush(stdout);
}

// The desktop's boxes: counted while one is open, so that the driver answers
// the box before anything else, and with the time they wait for an answer
// told to the clock.
class TimedUi : public Ui {
public:
    TimedUi(gui::QtUi& inner, EventClock*& clock) : inner_(inner), clock_(clock) {}
    int open = 0; // boxes open now; a box may open while another one waits

    MsgAnswer msgBox(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override {
        return shown([&] { return inner_.msgBox(text, title, buttons, icon); });
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& preset) override {
        return shown([&] { return inner_.inputBox(prompt, title, preset); });
    }
    std::optional<std::string> openFile(const std::string& title, const std::string& folder,
                                        const std::string& filter) override {
        return shown([&] { return inner_.openFile(title, folder, filter); });
    }
    std::optional<std::string> saveFile(const std::string& title, const std::string& folder,
                                        const std::string& proposedName, const std::string& filter) override {
        return shown([&] { return inner_.saveFile(title, folder, proposedName, filter); });
    }
    void endProgram() override { inner_.endProgram(); }

private:
    template <class Ask> std::invoke_result_t<Ask> shown(Ask ask) {
        ++open;
        auto answer = ask();
        --open;
        if (clock_) clock_->boxCloses();
        return answer;
    }
    gui::QtUi& inner_;
    EventClock*& clock_;
};

// Plays as a player does: it answers an open box before anything else and
// does nothing else while one is open, and it presses, with the mouse, only
// what the window lets a player press (the screen in front, and what of the
// screens beneath is in reach).
class Driver {
public:
    Driver(Game& g, gui::MainWindow& mw, const TimedUi& ui, uint32_t seed) : g_(g), mw_(mw), ui_(ui), rng_(seed) {}
    std::function<void()> done; // once the weeks or seasons are played
    EventClock* clock = nullptr;
    int moves = 0;        // moves made so far, each on a turn of its own
    int weeksLeft = -1;   // weeks still to play; -1: no limit
    bool lost = false;    // the driver met a state no press leads on from, or was stuck
    int seasonsLeft = -1; // season ends still to pass; -1: to the career's end

    void newCareer() {
        press(view(g_.start()), "Command3"); // play at the present resolution
        QWidget* v = view(g_.Formstart());
        if (auto* name = v ? v->findChild<QLineEdit*>("Text1") : nullptr; name && mw_.reaches(name)) {
            QTest::mouseClick(name, Qt::LeftButton);
            QTest::keyClicks(name, "Bench Player");
        }
        // A club of the top of the table, so that a career can last.
        if (auto* club = v ? v->findChild<QComboBox*>("Combo1") : nullptr; club && mw_.reaches(club))
            for (int guard = 0; guard < 3 && club->currentIndex() < 1; ++guard) QTest::keyClick(club, Qt::Key_Down);
        // The skill points to spend go round the six skills with the
        // keyboard, ten at a time and then one at a time.
        Formstart& fs = g_.Formstart();
        for (int guard = 0; guard < 400 && fs.Slider1[7].Value > 0; ++guard) {
            auto* skill = v ? v->findChild<QSlider*>(QString("Slider1_%1").arg(guard % 6)) : nullptr;
            if (skill && mw_.reaches(skill))
                QTest::keyClick(skill, fs.Slider1[7].Value >= 10 ? Qt::Key_PageUp : Qt::Key_Right);
        }
        press(v, "Command1");
    }

    // Picks an item of the window's menu.
    void choose(const char* item) {
        auto* a = mw_.findChild<QAction*>(item);
        if (a && a->isEnabled() && !boxOpen()) a->trigger();
    }

    // Opens the training screen, spends the week's training points and trains.
    void train() {
        trigger("Training");
        QWidget* v = view(g_.Form1());
        for (int guard = 0; guard < 40 && g_.Form1().Label5[5].Caption.num() > 0; ++guard)
            press(v, QString("UpDown1_up_%1").arg(pick(5)));
        press(v, "Command1");
    }

    void toMatchDay() { trigger("Spiel"); }

    // One move of the career. The next one is queued before this one is
    // made: a move that opens a box waits inside it, and the next move
    // answers the box there.
    void step() {
        ++moves;
        if (boxOpen()) {
            later(5);
            return answerBox();
        }
        boxSeen_.reset();
        if (holding_) { // a shot in the chance scene, let go after a moment
            later(5);
            if (Clock::now() >= releaseAt_) release();
            return;
        }
        if (const std::string odd = oddState(); !odd.empty()) {
            std::fprintf(stderr, "%s\n", odd.c_str());
            ended_ = "the driver met " + odd;
            lost = true;
        }
        if (finished()) {
            std::printf("played: %d weeks, %d season ends, %d season awards, %d tournament summers, %d shots in "
                        "chance scenes, league match day %d, strength %s, age %s%s%s\n",
                        weeks_, seasons_, awards_, summers_, shots_, g_.Form2().Spieltag,
                        g_.frmMDI().Label4.Caption.c_str(),
                        g_.frmMDI().Label3.Caption.c_str(), ended_.empty() ? "" : ", career ended: ",
                        ended_.c_str());
            if (clock) clock->report();
            return done();
        }
        later(0);
        const int before = presses_;
        move();
        // Nothing pressed, again and again, with no box, pause or shot under
        // way: the career waits for a press no player can make.
        idle_ = presses_ == before ? idle_ + 1 : 0;
        if (idle_ == 1000) {
            ended_ = "nothing to press, with " + std::string(top() ? top()->name() : "nothing") + " in front, minute " +
                     str(g_.Form2().hze.Value);
            lost = true;
        }
    }

private:
    bool finished() const {
        if (weeksLeft == 0 || !ended_.empty()) return true;
        return seasonsLeft == 0 && !(g_.isLoaded<Form8>() && g_.Form8().Visible);
    }

    bool boxOpen() const { return ui_.open > 0 || QApplication::activeModalWidget(); }

    // The box in front is answered with its default button, a moment after
    // it has been shown.
    void answerBox() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return; // opening, or closing after its answer
        if (!boxSeen_) boxSeen_ = Clock::now();
        if (Clock::now() - *boxSeen_ < std::chrono::milliseconds(20)) return;
        QAbstractButton* b = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(w)) b = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
        else if (auto* buttons = w->findChild<QDialogButtonBox*>()) b = buttons->button(QDialogButtonBox::Ok);
        if (!b) return;
        boxSeen_.reset();
        named("box " + w->windowTitle() + "/" + b->text(), [b] { QTest::mouseClick(b, Qt::LeftButton); });
    }

    // States a player's input must never reach.
    std::string oddState() {
        if (shown<action>() && shown<HZ>()) return "the chance scene beside the screen between match parts";
        return {};
    }

    void move() {
        const Screen* front = top();
        if (is<action>(front)) return scene();
        if (is<HZ>(front)) return press(view(g_.HZ()), "Command1");
        if (is<titel>(front)) return titles();
        if (is<Form8>(front)) {
            ++awards_;
            return press(view(g_.Form8()), "Command1");
        }
        if (is<saison>(front)) return seasonBreak();
        // A tournament summer: its screen leads to each match and, at the end, to the titles.
        if (is<wm>(front)) {
            if (!inSummer_) ++summers_;
            inSummer_ = true;
            return press(view(g_.wm()), "Command1");
        }
        Form2* f2 = g_.find<Form2>();
        if (f2 && f2->pauseArmed.num() == 1) { // the pause timer resumes the match
            ++presses_;
            return;
        }
        if (!errands_.empty()) {
            auto errand = errands_.front();
            errands_.pop_front();
            ++presses_; // an errand may find nothing to do
            return errand();
        }
        if (f2) {
            QWidget* board = view(*f2);
            for (const char* b : {"start", "cok", "weiter"})
                if (clickable(board, b)) return press(board, b);
            if (clickable(board, "Command1")) {
                --weeksLeft;
                ++weeks_;
                press(board, "Command1");
                return afterWeek();
            }
        }
        if (g_.Form1().Command1.Enabled) return train();
        toMatchDay();
    }

    // What a player looks at once the week has moved on; a break or a season
    // end in front comes first, as the toolbar waits for it.
    void afterWeek() {
        errands_.push_back([this] {
            QWidget* paper = view(g_.erg());
            if (clickable(paper, "Command1")) press(paper, "Command1"); // the player marries
        });
        errands_.push_back([this] {
            trigger("highscore");
            if (clickable(view(g_.Form6()), "Command1")) press(view(g_.Form6()), "Command1");
        });
        errands_.push_back([this] {
            trigger("presse");
            const QString interview = QString("Command1_%1").arg(1 + pick(4));
            if (pick(3) == 0 && clickable(view(g_.Form7()), interview)) press(view(g_.Form7()), interview);
        });
        errands_.push_back([this] { trigger("Privat"); });
        errands_.push_back([this] { trigger("Tabelle"); });
    }

    // The winter break and the season end: a training choice, then on.
    void seasonBreak() {
        QWidget* v = view(g_.saison());
        press(v, QString("Option1_%1").arg(pick(10) < 3 ? 0 : 1));
        press(v, "Command1");
    }

    void titles() {
        titel& t = g_.titel();
        QWidget* v = view(t);
        if (!clickable(v, "Command1")) return;
        inSummer_ = false;
        if (IsGameOverCaption(t.Command1.Caption)) ended_ = g_.Form6().endb.Caption;
        else --seasonsLeft;
        ++seasons_;
        press(v, "Command1");
    }

    // A choice if one is offered, else a held shot at a free zone, else on.
    void scene() {
        QWidget* v = view(g_.action());
        QList<QPushButton*> offered;
        for (QPushButton* b : v->findChildren<QPushButton*>())
            if (b->objectName() != "Command1" && reachable(b)) offered << b;
        if (!offered.isEmpty()) return press(offered[pick(static_cast<int>(offered.size()))]);
        QWidget* zone = v->findChild<QWidget*>(QString("Image16_%1").arg(pick(12)));
        if (zone && reachable(zone)) {
            named("action/" + zone->objectName() + " press", [zone] { QTest::mousePress(zone, Qt::LeftButton); });
            holding_ = zone;
            // Aimed at the bar's "Optimal" mark, as a player who wants his
            // career to last does, give or take a little.
            releaseAt_ = Clock::now() + std::chrono::milliseconds(235 + pick(30));
            ++shots_;
            return;
        }
        if (clickable(v, "Command1")) press(v, "Command1");
    }

    void release() {
        QWidget* zone = holding_;
        holding_ = nullptr;
        ++presses_;
        named("action/" + zone->objectName() + " release", [zone] { QTest::mouseRelease(zone, Qt::LeftButton); });
    }

    // The screen on view in front of all others.
    const Screen* top() {
        const auto& z = g_.zOrder();
        for (auto it = z.rbegin(); it != z.rend(); ++it)
            if ((*it)->Visible && mw_.viewOf(*it)) return *it;
        return nullptr;
    }
    template <class T> bool is(const Screen* s) { return s && s == g_.find<T>(); }
    template <class T> bool shown() { return g_.isLoaded<T>() && g_.find<T>()->Visible; }
    QWidget* view(const Screen& s) { return mw_.viewOf(&s); }
    bool reachable(const QWidget* w) const { return w->isVisible() && w->isEnabled() && mw_.reaches(w); }
    bool clickable(QWidget* v, const QString& name) const {
        auto* b = v ? v->findChild<QAbstractButton*>(name) : nullptr;
        return b && reachable(b);
    }
    // Clicks a button with the mouse, as the player does, under its name;
    // a button out of the player's reach, or any button while a box is open,
    // is left alone.
    void press(QWidget* v, const QString& name) {
        if (auto* b = v ? v->findChild<QAbstractButton*>(name) : nullptr) press(b);
    }
    void press(QAbstractButton* b) {
        if (boxOpen() || !reachable(b)) return;
        const QWidget* v = b;
        while (v->parentWidget() && v->parentWidget() != mw_.centralArea()) v = v->parentWidget();
        named(v->objectName().mid(7) + "/" + b->objectName(), [b] { QTest::mouseClick(b, Qt::LeftButton); });
    }
    void trigger(const char* key) {
        auto* a = mw_.findChild<QAction*>(QString("tlb_") + key);
        auto* tools = mw_.findChild<QToolBar*>("tlbMDI");
        QWidget* b = a && tools ? tools->widgetForAction(a) : nullptr;
        if (b && a->isEnabled() && b->isVisible() && !boxOpen())
            named(QString("toolbar/") + key, [b] { QTest::mouseClick(b, Qt::LeftButton); });
    }
    void named(const QString& what, const std::function<void()>& doIt) {
        ++presses_;
        // A press that changes nothing, made again and again, is a driver
        // that lost its way: it says so and ends rather than spin for ever.
        repeats_ = what == lastMove_ ? repeats_ + 1 : 0;
        lastMove_ = what;
        if (repeats_ == 1000) {
            std::fprintf(stderr, "stuck: %s pressed 1000 times in a row\n", what.toStdString().c_str());
            ended_ = "the driver was stuck at " + what.toStdString();
            lost = true;
            return;
        }
        if (clock) clock->what = what.toStdString();
        doIt();
        if (clock) clock->what.clear();
    }
    void later(int ms) {
        QTimer::singleShot(ms, [this] { step(); });
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Game& g_;
    gui::MainWindow& mw_;
    const TimedUi& ui_;
    QWidget* holding_ = nullptr;
    Clock::time_point releaseAt_;
    std::optional<Clock::time_point> boxSeen_;
    std::deque<std::function<void()>> errands_;
    int shots_ = 0, weeks_ = 0, seasons_ = 0, awards_ = 0, summers_ = 0;
    bool inSummer_ = false; // between a tournament's first screen and the titles after it
    std::string ended_;
    QString lastMove_;
    int repeats_ = 0, presses_ = 0, idle_ = 0;
    std::mt19937 rng_;
};

} // namespace

int main(int argc, char** argv) {
    const std::string where = argc > 1 ? argv[1] : "launcher";
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    const bool thenExit = argc > 2 && std::string(argv[argc - 1]) == "exit";
    // The seed of the driver's choices and of the game's random source.
    uint32_t seed = 20261214;
    if (const char* text = std::getenv("KESTRANO_SEED")) {
        char* end = nullptr;
        errno = 0;
        const unsigned long long n = std::strtoull(text, &end, 10);
        if (!*text || *end || errno || n > UINT32_MAX) {
            std::fprintf(stderr, "KESTRANO_SEED must be a whole number from 0 to %u, not \"%s\"\n", UINT32_MAX, text);
            return 2;
        }
        seed = static_cast<uint32_t>(n);
    }
    std::printf("seed %u\n", seed);
    std::fflush(stdout);
    ks::gui::nameTheSessionBus();
    WatchedApplication app(argc, argv);
    QApplication::setApplicationName("Kestrano");

    SystemClock sysClock;
    // Not randomized from the clock at start as the program is; the game
    // still mixes the clock in at its own Randomize calls (chance scenes),
    // so two runs of one seed part there at the latest.
    MixingRandom rnd(sysClock, seed);
    gui::QtSound sound;
    XrandrDisplay display;
    gui::MainWindow* window = nullptr;
    EventClock* timing = nullptr;
    gui::QtUi desktopUi([&] { return static_cast<QWidget*>(window); },
                        [&] {
                            if (window) window->refreshAll();
                            if (timing) timing->boxOpens();
                        });
    TimedUi ui(desktopUi, timing);
    Game game(ui, rnd, sysClock, sound, display, QDir(QApplication::applicationDirPath()).absolutePath().toStdString());
    gui::MainWindow mw(game);
    window = &mw;
    mw.act([&] { game.show(game.start()); });
    mw.show();

    if (where == "first") {
        ks::drive::FirstPaint first;
        mw.viewOf(&game.start())->installEventFilter(&first);
        return app.exec();
    }

    EventClock eventClock([&game]() -> std::string {
        const auto& z = game.zOrder();
        for (auto it = z.rbegin(); it != z.rend(); ++it)
            if ((*it)->Visible) return (*it)->name();
        return std::string("nothing");
    });
    Driver d(game, mw, ui, seed);
    if (where == "matchday") d.weeksLeft = 1;
    if (where == "career" && count > 0) d.weeksLeft = count;
    if (where == "season") d.seasonsLeft = count > 0 ? count : 1;
    const bool timed = where == "career" || where == "season";
    // The window's work ahead begins soon after its first paint, before the
    // driver's first move: the perf script marks its pieces from there on.
    if (timed) mw.setEventProbe(&eventClock);
    d.done = [&] {
        app.clock = nullptr;
        mw.setEventProbe(nullptr);
        timing = nullptr;
        if (where == "matchday") { // the first week has no match; the second one waits for "Go!"
            d.train();
            d.toMatchDay();
        }
        if (thenExit) return QCoreApplication::exit(d.lost ? 1 : 0);
        announceReady();
    };
    QTimer::singleShot(500, [&] {
        if (where == "launcher") return announceReady();
        if (timed) {
            timing = &eventClock;
            d.clock = &eventClock;
            app.clock = &eventClock;
            app.driverMoves = &d.moves;
            mw.setEventProbe(&eventClock);
        }
        d.newCareer();
        if (where == "training") return announceReady();
        if (where == "message") {
            QTimer::singleShot(500, announceReady);
            return mw.act([&] { game.frmMDI().mnuhi_Click(); }); // stays open
        }
        d.choose("mn0"); // no pause after a chance
        d.step();
    });
    return app.exec();
}
