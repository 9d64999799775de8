#pragma once
// The main window: menus, toolbar and status panel from the frmMDI record,
// and a central area where the screens lie at their top-left corner in the
// Game's z-order.

#include <QFrame>
#include <QMainWindow>
#include <QPointer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "core/Game.h"
#include "gui/Bindings.h"

class QToolBar;
class QLabel;
class QCheckBox;
class QPushButton;

namespace ks::gui {

class MainWindow;

// One widget per screen record; it lives as long as its record does.
class ScreenView : public QFrame {
public:
    ScreenView(MainWindow& mw, Screen& screen, QWidget* parent);
    ~ScreenView() override;
    void refresh() { binds.refresh(); }
    // What a view out of sight still follows: its timers.
    void followTimers() { binds.refreshTimers(); }
    Screen& screen() { return screen_; }
    void detach() { binds.stopTimers(); }
    // A view may be built in parts (see thenBuild): whole at once where it is
    // wanted now, a part per turn of the event loop where the window builds
    // it ahead. Nothing else may use a view before it is whole.
    bool whole() const { return parts_.empty(); }
    void buildNextPart();
    void buildWhole() {
        while (!whole()) buildNextPart();
    }
    // Its first layout meets every style rule and font of the view at once:
    // made ready ahead, the view polishes its widgets first, deepest first,
    // each with its size worked out, about two milliseconds a call. True
    // once none is left.
    bool polishSome();
    bool polished() const { return polished_; }
    // Each new widget asks the event loop for its polish, and the view's own
    // request polishes all of it in one turn: a view built ahead takes those
    // requests back and is polished by polishSome, or where it first shows.
    void polishLater();

protected:
    MainWindow& mw;
    Bindings binds;
    // Binds a control of this view's record, which outlives the view.
    template <class C> std::function<const C*()> ref(const C& c) {
        return [p = &c] { return p; };
    }
    // A label showing a control, named for tests and styled by role.
    QLabel* boundLabel(const QString& name, const char* role, const Label& l) { return boundLabel(this, name, role, l); }
    // The same inside a panel of the view, where `wrap` lets long text take several lines.
    QLabel* boundLabel(QWidget* parent, const QString& name, const char* role, const Label& l, bool wrap = false);
    // A line of free text (a name) that ends in "…" where its room ends,
    // with the whole text as the tooltip; `room` is the width it asks for.
    QLabel* boundElided(QWidget* parent, const QString& name, const char* role, const Label& l, int room = 0);
    // A check box showing a control; a click sets the record's Value, which
    // runs what the record ties to it, as a click of the player does.
    QCheckBox* boundCheck(const QString& name, CheckBox& c);
    // A button showing a control; a click runs `click` as a handled event.
    QPushButton* boundButton(const QString& name, const Button& b, std::function<void()> click,
                             const char* role = nullptr);

    // A later part of the view's building. Building a screen's widgets costs
    // some milliseconds, most of it their style rules; a large view in parts
    // lets the window build it ahead without keeping a press waiting.
    void thenBuild(std::function<void()> part) { parts_.push_back(std::move(part)); }

private:
    Screen& screen_;
    std::deque<std::function<void()>> parts_;
    bool polished_ = false;
};

// A measuring tool's view of the handled events. The game itself sets none,
// and then each event pays for one test of a pointer.
class EventProbe {
public:
    virtual ~EventProbe() = default;
    // Around one handled event: its handler, the refresh of every view and
    // the garbage collection after it.
    virtual void eventStarts() = 0;
    virtual void eventEnds() = 0;
    // Around one piece of the work made ready ahead (a view built, a
    // rehearsal's step, a picture drawn), on a turn of the event loop of its
    // own: a press that comes meanwhile waits for it. `what` lives as long as
    // the piece runs.
    virtual void pieceStarts(const char* what) { (void)what; }
    virtual void pieceEnds() {}
};

// How a screen's view is made ready before the screen first shows.
enum class ViewAhead {
    // A rehearsal meets its fonts and pictures; the view itself is built once
    // the screen is loaded, out of sight, before the event that shows it.
    Rehearsed,
    // For a screen whose first use is the event that shows it (the
    // tournament screen at the season break into a summer, the awards, the
    // chance scene): the view is built ahead and kept, on the record the
    // Game keeps for that first use.
    Kept,
};

class MainWindow : public QMainWindow {
public:
    using ViewFactory = std::function<ScreenView*(MainWindow&, Screen&, QWidget* parent)>;

    explicit MainWindow(Game& game);
    ~MainWindow() override;
    Game& game() { return game_; }

    // Runs a handler, then brings every view up to date.
    void act(const std::function<void()>& handler);
    void refreshAll();

    template <class T, class V> void registerView(ViewAhead ahead = ViewAhead::Rehearsed) {
        factories_[typeid(T)] = [](MainWindow& mw, Screen& s, QWidget* parent) -> ScreenView* {
            return new V(mw, static_cast<T&>(s), parent);
        };
        if (ahead == ViewAhead::Kept) {
            auto keep = [this](std::unique_ptr<Screen>&) -> ScreenView* {
                if (game_.isLoaded<T>() || spares_.count(typeid(T))) return nullptr;
                return keepAhead(game_.madeAhead<T>());
            };
            spareMakers_.push_back({keep, &typeid(T)});
            warmAhead(keep, false, typeid(T));
            return;
        }
        // A screen's first view costs far more than any later one: the fonts
        // and pictures it meets for the first time. A rehearsal, a view of a
        // record of start values that is drawn out of sight and thrown away,
        // meets them ahead. A screen already loaded has paid for its own.
        warmAhead(
            [this](std::unique_ptr<Screen>& record) -> ScreenView* {
                if (game_.isLoaded<T>()) return nullptr;
                auto* r = new T(game_);
                record.reset(r);
                return new V(*this, *r, area_);
            },
            true, typeid(T));
    }
    // The widget showing a loaded screen, if it has a face; built now if it
    // was still waiting for its turn.
    ScreenView* viewOf(const Screen* s);
    QWidget* centralArea() const { return area_; }
    // How far the toolbar, while it shows, moves the screens down.
    int toolbarHeight() const;
    // Work that makes a later first showing quick, such as drawing a
    // screen's pictures ahead, done in steps once the window has settled:
    // `step` runs once per turn of the event loop until it returns true, and
    // then nothing more runs; `what` names it for a measuring tool.
    void prepareAheadInSteps(std::function<bool()> step, const char* what);
    // True once all the work ahead queued so far is done.
    bool preparedAhead() const { return ahead_.empty() && !buildQueued_ && !half_; }
    void setEventProbe(EventProbe* probe) { probe_ = probe; }

    // Only what the player can see and reach acts. A widget of a screen is
    // within reach while its screen is on view in front and no screen lies
    // over the widget; a press of the mouse at `at` also reaches what shows
    // of a screen behind, where the press may bring it forward. Anything
    // outside the screens always is.
    bool reaches(const QWidget* w) const;
    bool reaches(const QWidget* w, QPoint at) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Tab and Backtab pass over the controls out of reach.
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    // Gives the next `count` toolbar keys their pictures.
    void drawToolbarIcons(size_t count);
    void buildStatusPanel(QWidget* panel);
    void syncViews();
    ScreenView* buildView(Screen* s);
    void place(Screen* s, ScreenView* v);
    void restack();
    void buildWaitingView();
    // The screen on view in front of all others, and the one a widget belongs to.
    ScreenView* frontView() const;
    const Screen* screenOf(const QWidget* w, const ScreenView** view) const;
    bool coveredInFront(const Screen* s, const QRect& r) const;
    bool reaches(const QWidget* w, const QRect& part, bool pointer) const;
    void bringForward(const QWidget* w);
    // The screen in front takes the keyboard focus: its first box to type
    // in, or the screen itself; the focus stays where it is only on `kept`,
    // a control of the front where the player left it.
    void focusFront(const QWidget* kept);
    void prepareNext();
    // A view made ready ahead in steps, one per turn of the event loop, each
    // a few milliseconds at most: built by `make` (nothing to do when it
    // builds none), laid out, brought up to date if it is a rehearsal, drawn
    // out of sight, and each of its fonts met in turn; a rehearsal's view
    // and record are thrown away at the end.
    struct Warming;
    using ViewMaker = std::function<ScreenView*(std::unique_ptr<Screen>& record)>;
    void warmAhead(ViewMaker make, bool rehearsal, const std::type_info& type);
    bool warmStep(Warming& w);
    // Built out of sight like a rehearsal, but kept for its record's first use.
    ScreenView* keepAhead(Screen& record);

    Game& game_;
    Bindings binds_;
    QWidget* area_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    std::deque<std::pair<QAction*, int>> toolbarIcons_; // keys still without their pictures
    std::map<std::type_index, ViewFactory> factories_;
    std::map<const Screen*, ScreenView*> views_;
    // Views built ahead on the records the Game keeps for a first use, and
    // the pieces of work that build them again for the next career.
    std::map<std::type_index, ScreenView*> spares_;
    std::vector<std::pair<ViewMaker, const std::type_info*>> spareMakers_;
    unsigned generation_ = 0;
    bool acting_ = false;
    bool buildQueued_ = false;
    const ScreenView* front_ = nullptr;
    EventProbe* probe_ = nullptr;
    // A piece of work ahead: a step per call, until it says it is done.
    struct Ahead {
        std::function<bool()> step;
        std::function<const char*()> what; // for the probe
    };
    std::deque<Ahead> ahead_;
    // A waiting screen's view, built on one turn and laid out and placed on
    // the next; taken at once if its screen comes on view meanwhile.
    Screen* halfFor_ = nullptr;
    QPointer<ScreenView> half_;
    std::string waitingWhat_; // the step of a waiting view, for a measuring tool
    bool painted_ = false;
};

// Each subsystem's views register themselves here.
void registerAllViews(MainWindow& mw);
void registerShellViews(MainWindow& mw);
void registerLeagueViews(MainWindow& mw);
void registerMatchViews(MainWindow& mw);
void registerTrainingViews(MainWindow& mw);
void registerLifeViews(MainWindow& mw);
void registerFernsViews(MainWindow& mw);
void registerSeasonViews(MainWindow& mw);
void registerChanceViews(MainWindow& mw);
void registerBreakViews(MainWindow& mw);
void registerDepotViews(MainWindow& mw);
void registerCasinoViews(MainWindow& mw);
void registerGeldpunktViews(MainWindow& mw);
void registerTorViews(MainWindow& mw);
void registerTournamentViews(MainWindow& mw);

} // namespace ks::gui
