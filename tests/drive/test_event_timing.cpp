// The driver's timing while another thread handles events of its own, as
// Qt's sound loader does: Qt calls the application's notify on that thread
// too, and the clock belongs to the main thread alone.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>

#include "EventTiming.h"

namespace {

using ks::drive::EventClock;
using ks::drive::WatchedApplication;

const auto kSlow = static_cast<QEvent::Type>(QEvent::User + 1);

// Each of its events takes a while, long enough to count as later work.
class SlowReceiver : public QObject {
public:
    SlowReceiver(const char* name, std::chrono::microseconds takes) : takes_(takes) { setObjectName(name); }
    std::atomic<int> received{0};

    bool event(QEvent* e) override {
        if (e->type() != kSlow) return QObject::event(e);
        std::this_thread::sleep_for(takes_);
        ++received;
        return true;
    }

private:
    std::chrono::microseconds takes_;
};

TEST(EventTiming, TimesTheMainThreadOnlyWhileAnotherThreadHandlesEvents) {
    auto* app = static_cast<WatchedApplication*>(QCoreApplication::instance());
    EventClock clock([] { return std::string("nothing"); });
    int moves = 0;

    QThread worker;
    auto* away = new SlowReceiver("away", std::chrono::microseconds(3000));
    away->moveToThread(&worker);
    QObject::connect(&worker, &QThread::finished, away, &QObject::deleteLater);
    worker.start();
    SlowReceiver here("here", std::chrono::microseconds(1500));
    // The clock starts only now: the move sends "away" its thread-change
    // event on this thread, truly main-thread work, which a loaded machine
    // can stretch past the slowest of "here".
    app->clock = &clock;
    app->driverMoves = &moves;

    // The other thread starts alone, then both handle events at once.
    const int n = 300;
    for (int i = 0; i < n; ++i) QCoreApplication::postEvent(away, new QEvent(kSlow));
    while (away->received < 5) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < n; ++i) QCoreApplication::postEvent(&here, new QEvent(kSlow));
    // Until every event is in, however long a busy machine takes: a lost
    // one shows as the test's own timeout.
    while (away->received < n || here.received < n) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    app->clock = nullptr;
    app->driverMoves = nullptr;
    const int awayReceived = away->received;
    worker.quit();
    worker.wait();

    // Every event reached its receiver, on either thread.
    EXPECT_EQ(awayReceived, n);
    EXPECT_EQ(here.received, n);
    // The main thread's are timed as later work; the other thread's are none
    // of the window's, though slower.
    EXPECT_GE(clock.laterCount(), n);
    ASSERT_FALSE(clock.slowestLater().empty());
    for (const EventClock::Slow& s : clock.slowestLater()) EXPECT_EQ(s.what.rfind("away", 0), std::string::npos) << s.what;
}

} // namespace
