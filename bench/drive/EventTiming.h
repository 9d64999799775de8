#pragma once
// The window driver's timing: how long each handled event took, and the
// window's own work on later turns of the event loop. Apart from the
// driver's main file so that a test can reach it.

#include <QApplication>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "gui/MainWindow.h"

namespace ks::drive {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d);

// The processor time the calling thread has used, in milliseconds. Beside
// the wall clock it tells the game's own work from the time a busy machine
// gave to other programs.
double processorMs();

// Times every handled event. The driver names the events it causes; the
// others are timer ticks, named by the screen in front. Main thread only.
class EventClock : public gui::EventProbe {
public:
    // `front` names the screen in front, for the events the driver did not cause.
    explicit EventClock(std::function<std::string()> front) : front_(std::move(front)) {}
    std::string what; // set by the driver around its own clicks
    int handled = 0;  // events begun so far

    void eventStarts() override;
    void eventEnds() override;
    // The perf script's probes mark the window's pieces of work ahead here.
    void pieceStarts(const char* what) override;
    void pieceEnds() override;
    int pieces = 0; // pieces of work ahead begun so far
    // A modal box opens (after the views were brought up to date) and closes.
    void boxOpens();
    void boxCloses();
    // Work the window did on a turn of the event loop of its own, outside
    // any handled event: views and pictures made ready later, the paint
    // that follows them. The player's next click waits for it just the same.
    void laterWork(const std::string& name, Clock::duration took, double cpu);

    void report() const;

    struct Slow {
        double ms;
        double cpu; // processor time of the game's thread
        std::string what;
    };
    // The five slowest pieces of later work, slowest first, and how many took 1 ms or more.
    const std::vector<Slow>& slowestLater() const { return later_; }
    int laterCount() const { return laterCount_; }

private:
    static void note(std::vector<Slow>& top, Slow s);
    static void print(const char* title, const std::vector<Slow>& top);

    std::function<std::string()> front_;
    std::string label_;
    Clock::time_point start_, boxAt_;
    Clock::duration blocked_{};
    double startCpu_ = 0, boxCpu_ = 0, blockedCpu_ = 0;
    bool flushing_ = false;
    int events_ = 0, over16_ = 0, over16Painted_ = 0, laterCount_ = 0, laterOver16_ = 0;
    std::vector<Slow> handled_, withPaint_, later_;
};

// The application, watching each turn of its event loop: a turn that runs
// no handled event and no move of the driver is the window's own later work,
// and is timed as such. Qt calls notify for the events of every thread (its
// sound loader's too); only the main thread's are watched, the others pass
// straight through, since the clock belongs to the main thread alone.
class WatchedApplication : public QApplication {
public:
    using QApplication::QApplication;
    EventClock* clock = nullptr;
    const int* driverMoves = nullptr; // moves of the driver so far

    bool notify(QObject* receiver, QEvent* e) override;

private:
    bool nested(QObject* receiver, QEvent* e);
    static std::string describe(const QString& who, QEvent::Type type);
    int depth_ = 0; // notify calls under way on the main thread
};

} // namespace ks::drive
