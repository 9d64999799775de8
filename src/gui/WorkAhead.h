#pragma once
// The window's work ahead: whatever a player may meet later is made ready
// before he meets it, out of sight, so that no press waits for a first view,
// font or picture. It is one queue of jobs, each making one view ready in
// one list of stages, a piece per turn of the event loop from the window's
// first paint on: a press that comes meanwhile waits for one piece at most.
// Pictures are drawn on the game's own pool (gamePool) and handed to the
// main thread by a queued call; a job whose pictures are still being drawn
// lets the others go first.
//
// What the queue serves, in the order it takes them:
// - the views of screens a handler loaded out of sight (the first match day
//   loads half the game): they belong to the career under way;
// - views kept for a screen's first use, on the record the Game made ahead
//   for it (screens that come into being in the event that shows them), in
//   the order they were registered, which is the order a player meets their
//   screens (registerAllViews).
// Pictures a screen wants at hand the moment it first shows are kept in
// their turn, a kept view's own before it is built.
// What stays out, by measurement: views built and thrown away only to meet
// their fonts and style rules ahead made no press quicker.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QThreadPool;

namespace ks {
class Screen;
}

namespace ks::gui {

class MainWindow;
class ScreenView;
class EventProbe;

// A picture of assets/ at the size a view shows it.
struct AssetAt {
    QString file;
    QSize size;
};

class WorkAhead : public QObject {
public:
    // Pictures: no view, only its pictures, kept in their turn.
    enum class Kind { Waiting, Kept, Pictures };
    // Gives the job its record once it starts: the loaded screen's (Waiting)
    // or the one the Game made ahead (Kept); nullptr when there is nothing
    // left to make ready.
    using Record = std::function<Screen*()>;

    explicit WorkAhead(MainWindow& mw);
    ~WorkAhead() override;

    // Queues a view to be made ready; `pictures` are kept before it is built.
    void queue(Kind kind, Record record, std::vector<AssetAt> pictures = {});
    // Pictures to keep, in their turn among the views.
    void keep(std::vector<AssetAt> pictures);
    // Starts the queue once the window has been painted, so that the work
    // never stands between the first screen and the display; nothing runs
    // before.
    void start();
    // The view made or being made ready for `record`, taken out of the
    // queue; the caller builds what is left of it. Nothing is kept for a
    // record that is taken: the job ends.
    ScreenView* take(const Screen* record);
    // Only a view finished and kept: for a record the game took out of sight.
    ScreenView* takeKept(const Screen* record);
    // True while a job for `record` is queued or its view is kept.
    bool has(const Screen* record) const;
    // Drops every view made ready for a record the Game no longer holds.
    void dropGone(const std::vector<Screen*>& live);
    bool idle() const { return jobs_.empty(); }
    // Runs every queued piece now, waiting for the pictures being drawn:
    // for tests, which must never wait on the clock for the window's work.
    void finish();

private:
    struct Job;
    void schedule();
    void runNext();
    // One piece of the first job not waiting for its pictures; false when there is none.
    bool runOne();
    bool step(const std::shared_ptr<Job>& job);
    // Ends a job: a waiting view is placed, a kept one stays kept.
    void end(Job& job);

    MainWindow& mw_;
    std::deque<std::shared_ptr<Job>> jobs_;
    std::vector<QPointer<ScreenView>> kept_;
    bool started_ = false;
    bool scheduled_ = false;
};

// The game's own threads, for its work off the main thread (pictures drawn
// ahead, the system read ahead). Never Qt's global pool: Qt splits large
// fills, scalings and image conversions over that one and waits for them on
// the main thread, so a long task of ours there would stall a paint. Waited
// for as the application ends.
QThreadPool& gamePool();

// Names the session bus before the application is made: the one the
// environment names, else the one at its usual place in the runtime folder,
// else an address that fails at once. Where none is named, libdbus would
// start a bus by forking the whole program (Qt's menu bar and accessibility
// ask for the bus at start), and the child can wait for ever on a lock
// another thread held at the fork.
void nameTheSessionBus();

// What the window waits for at its first use of each, done once a run on the
// game's pool while the window is built: the font database and the first
// font of a size, the list of image readers, and the session bus that the
// menu bar and accessibility ask for on the X display, where the
// environment names one (the main thread's first use waits some ten
// milliseconds less).
void prepareSystemAhead();

} // namespace ks::gui
