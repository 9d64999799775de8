#pragma once
// The main window: menus, toolbar and status panel from the frmMDI record,
// and a central area where the screens lie at their top-left corner in the
// Game's z-order.

#include <QFrame>
#include <QMainWindow>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "core/Game.h"
#include "gui/Bindings.h"
#include "gui/WorkAhead.h"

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
    // Around one piece of the work made ready ahead (a step of a view made
    // ready), on a turn of the event loop of its
    // own: a press that comes meanwhile waits for it. `what` lives as long as
    // the piece runs.
    virtual void pieceStarts(const char* what) { (void)what; }
    virtual void pieceEnds() {}
};

// How a screen's view is made ready before the screen first shows
// (WorkAhead.h tells the whole of it).
enum class ViewAhead {
    // Built once the screen is loaded: out of sight, ahead of the event that
    // shows it, where a handler loads it hidden; in the event, where the
    // screen comes into being on view.
    WhenLoaded,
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

    // A screen's view, made ready ahead as `ahead` says; `pictures` are
    // kept ahead, a kept view's before it is built. The views are
    // registered in the order a player meets their screens, which is the
    // order the work ahead takes them.
    template <class T, class V> void registerView(ViewAhead ahead = ViewAhead::WhenLoaded,
                                                  std::vector<AssetAt> pictures = {}) {
        factories_[typeid(T)] = [](MainWindow& mw, Screen& s, QWidget* parent) -> ScreenView* {
            return new V(mw, static_cast<T&>(s), parent);
        };
        if (ahead == ViewAhead::WhenLoaded) {
            work_->keep(std::move(pictures));
            return;
        }
        WorkAhead::Record record = [this]() -> Screen* {
            if (game_.isLoaded<T>()) return nullptr;
            Screen* r = &game_.madeAhead<T>();
            return work_->has(r) ? nullptr : r;
        };
        kept_.push_back({record, pictures});
        work_->queue(WorkAhead::Kind::Kept, record, std::move(pictures));
    }
    // The widget showing a loaded screen, if it has a face; built now if it
    // was still waiting for its turn.
    ScreenView* viewOf(const Screen* s);
    QWidget* centralArea() const { return area_; }
    // How far the toolbar, while it shows, moves the screens down.
    int toolbarHeight() const;
    // True once all the work ahead queued so far is done.
    bool preparedAhead() const { return work_->idle(); }
    // Does all the work ahead queued so far, now: a test's way to have the
    // window ready without waiting on the clock.
    void finishWorkAhead() { work_->finish(); }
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
    friend class WorkAhead;
    // The menus, the toolbar and the status panel (MainMenus.cpp).
    void buildMenus();
    void buildToolbar();
    void buildStatusPanel(QWidget* panel);
    // The toolbar's pictures: drawn on the pool from the first paint on, and
    // at the latest as the toolbar first shows.
    void drawToolbarIcons(bool now);
    void giveToolbarIcon(QAction* a);

    void syncViews();
    ScreenView* buildView(Screen* s);
    // A new view of a screen, as its factory builds it; nullptr for a screen without a face.
    ScreenView* makeView(Screen& s);
    // A view made ready out of sight for a screen the game has loaded.
    void adopt(Screen* s, ScreenView* v);
    void place(Screen* s, ScreenView* v);
    void restack();

    // What the player can reach (PressRule.cpp).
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

    Game& game_;
    Bindings binds_;
    QWidget* area_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    std::deque<std::pair<QAction*, int>> toolbarIcons_; // keys still without their pictures
    std::map<std::type_index, ViewFactory> factories_;
    std::map<const Screen*, ScreenView*> views_;
    WorkAhead* work_ = nullptr;
    // The views kept ahead, made again for each career.
    std::vector<std::pair<WorkAhead::Record, std::vector<AssetAt>>> kept_;
    unsigned generation_ = 0;
    bool acting_ = false;
    const ScreenView* front_ = nullptr;
    EventProbe* probe_ = nullptr;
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
