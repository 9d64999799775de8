#include "EventTiming.h"

#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace ks::drive {

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void EventClock::eventStarts() {
    if (flushing_) return; // part of the event whose paint is being flushed
    ++handled;
    blocked_ = {};
    blockedCpu_ = 0;
    label_ = what.empty() ? "tick of " + (front_ ? front_() : std::string("nothing")) : what;
    start_ = Clock::now();
    startCpu_ = processorMs();
}

void EventClock::eventEnds() {
    if (flushing_) return;
    const Clock::time_point refreshed = Clock::now();
    const double refreshedCpu = processorMs();
    // The layout and paint the refresh asked for, done now rather than
    // when the event loop comes round to them.
    flushing_ = true;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    flushing_ = false;
    const Clock::time_point painted = Clock::now();
    const std::string name = label_ + " (event " + std::to_string(events_ + 1) + ")";
    note(handled_, {ms(refreshed - start_ - blocked_), refreshedCpu - startCpu_ - blockedCpu_, name});
    note(withPaint_, {ms(painted - start_ - blocked_), processorMs() - startCpu_ - blockedCpu_, name});
    ++events_;
    over16_ += ms(refreshed - start_ - blocked_) >= 16.0;
    over16Painted_ += ms(painted - start_ - blocked_) >= 16.0;
}

// Out of line and not empty, so that a probe finds each at its own address.
__attribute__((noinline)) void EventClock::pieceStarts(const char* what) {
    ++pieces;
    asm volatile("" : : "r"(what) : "memory");
}

__attribute__((noinline)) void EventClock::pieceEnds() { asm volatile("" : : : "memory"); }

void EventClock::boxOpens() {
    boxAt_ = Clock::now();
    boxCpu_ = processorMs();
}

void EventClock::boxCloses() {
    blocked_ += Clock::now() - boxAt_;
    blockedCpu_ += processorMs() - boxCpu_;
}

void EventClock::laterWork(const std::string& name, Clock::duration took, double cpu) {
    note(later_, {ms(took), cpu, name + " (after event " + std::to_string(events_) + ")"});
    ++laterCount_;
    laterOver16_ += ms(took) >= 16.0;
}

void EventClock::report() const {
    // What the perf script's probes should have seen of the run, every one.
    std::printf("clocked: %d handled events, %d pieces of work ahead\n", events_, pieces);
    std::printf("events: %d handled, %d took 16 ms or more (handler and refresh), %d with the layout and "
                "paint after it; %d pieces of work on later turns took 1 ms or more, %d of them 16 ms or more\n",
                events_, over16_, over16Painted_, laterCount_, laterOver16_);
    print("slowest, handler and refresh of every view:", handled_);
    print("slowest, with the layout and paint after it:", withPaint_);
    print("slowest work on a later turn of the event loop:", later_);
    std::fflush(stdout);
}

// The five slowest, slowest first.
void EventClock::note(std::vector<Slow>& top, Slow s) {
    top.push_back(std::move(s));
    std::sort(top.begin(), top.end(), [](const Slow& a, const Slow& b) { return a.ms > b.ms; });
    if (top.size() > 5) top.pop_back();
}

void EventClock::print(const char* title, const std::vector<Slow>& top) {
    std::printf("%s\n", title);
    for (const Slow& s : top) std::printf("  %7.2f ms (processor %6.2f ms)  %s\n", s.ms, s.cpu, s.what.c_str());
}

bool WatchedApplication::notify(QObject* receiver, QEvent* e) {
    // Another thread's event (Qt's sound loader, say) is none of the
    // window's work, and the clock and depth_ are the main thread's alone.
    if (QThread::currentThread() != thread()) return QApplication::notify(receiver, e);
    if (depth_ > 0 || !clock || !driverMoves) return nested(receiver, e);
    const int moves = *driverMoves, handled = clock->handled;
    // Named now: the event may delete its receiver.
    const QString who = receiver->objectName().isEmpty() ? receiver->metaObject()->className() : receiver->objectName();
    const QEvent::Type type = e->type();
    const Clock::time_point start = Clock::now();
    const double startCpu = processorMs();
    const bool result = nested(receiver, e);
    if (clock && moves == *driverMoves && handled == clock->handled) {
        const Clock::duration took = Clock::now() - start;
        if (took >= std::chrono::milliseconds(1)) clock->laterWork(describe(who, type), took, processorMs() - startCpu);
    }
    return result;
}

bool WatchedApplication::nested(QObject* receiver, QEvent* e) {
    ++depth_;
    const bool result = QApplication::notify(receiver, e);
    --depth_;
    return result;
}

std::string WatchedApplication::describe(const QString& who, QEvent::Type type) {
    switch (type) {
    case QEvent::MetaCall: return (who + ": queued call").toStdString();
    case QEvent::UpdateRequest: return (who + ": paint").toStdString();
    case QEvent::LayoutRequest: return (who + ": layout").toStdString();
    case QEvent::Timer: return (who + ": timer").toStdString();
    default: return (who + QString(": event %1").arg(static_cast<int>(type))).toStdString();
    }
}

} // namespace ks::drive
