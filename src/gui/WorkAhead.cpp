#include "gui/WorkAhead.h"

#include <algorithm>

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include "core/Game.h"
#include "gui/Bindings.h"
#include "gui/MainWindow.h"

namespace ks::gui {

// One view made ready, a stage a step. A press that comes meanwhile waits
// for the step, so none may be long: the view's first layout and its first
// paint each meet fonts, style rules and pictures, and every font met for
// the first time costs a few milliseconds of its own.
struct WorkAhead::Job {
    enum Stage { Start, Build, Parts, Polish, Layout, Draw, Fonts, Done };
    Kind kind;
    Record record;
    std::vector<AssetAt> pictures;
    Stage stage = Start;
    int drawing = 0; // its pictures still being drawn on the pool
    Screen* rec = nullptr;
    QPointer<ScreenView> view;
    QPixmap canvas;
    QList<QFont> fonts;
    qsizetype font = 0;
    int band = 0; // of the view's drawing
    std::string what;

    // What the next step does, for a measuring tool.
    const char* label() {
        static const char* const kinds[] = {"waiting view of ", "view kept of ", "pictures of "};
        static const char* const steps[] = {"pictures asked for", "built", "a part built", "polished in part",
                                            "laid out", "drawn", "font met", "done"};
        what = std::string(kinds[static_cast<int>(kind)]) + rec->name() + ": " + steps[stage];
        return what.c_str();
    }
};

WorkAhead::WorkAhead(MainWindow& mw) : QObject(&mw), mw_(mw) {}

WorkAhead::~WorkAhead() = default;

void WorkAhead::queue(Kind kind, Record record, std::vector<AssetAt> pictures) {
    auto job = std::make_shared<Job>();
    job->kind = kind;
    job->record = std::move(record);
    job->pictures = std::move(pictures);
    if (kind == Kind::Waiting) {
        // Known at once, and first: the view belongs to the career under way.
        job->rec = job->record();
        job->stage = Job::Build;
        auto after = std::find_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->kind != Kind::Waiting; });
        jobs_.insert(after, job);
    } else {
        jobs_.push_back(job);
    }
    schedule();
}

void WorkAhead::keep(std::vector<AssetAt> pictures) {
    if (!pictures.empty()) queue(Kind::Pictures, [] { return nullptr; }, std::move(pictures));
}

void WorkAhead::start() {
    started_ = true;
    schedule();
}

void WorkAhead::schedule() {
    if (!started_ || scheduled_) return;
    if (std::none_of(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->drawing == 0; })) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        runNext();
    });
}

void WorkAhead::runNext() {
    runOne();
    schedule();
}

bool WorkAhead::runOne() {
    std::shared_ptr<Job> job;
    while (!job) {
        auto it = std::find_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->drawing == 0; });
        if (it == jobs_.end()) return false;
        // A job finds its record as it starts; one with none to make ready
        // (loaded already, kept already, or pictures alone) ends without a
        // piece of its own.
        if (!(*it)->rec) (*it)->rec = (*it)->record();
        if ((*it)->rec) {
            job = *it;
        } else {
            // Its pictures are kept all the same: the screen's own view will want them.
            // They are drawn on the pool: nothing here waits for them.
            for (const AssetAt& p : (*it)->pictures) drawAssetAhead(p.file, p.size, true);
            jobs_.erase(it);
        }
    }
    // Held while it runs: a step may queue jobs of its own.
    EventProbe* probe = mw_.probe_;
    if (probe) probe->pieceStarts(job->label());
    const bool done = step(job);
    if (probe) probe->pieceEnds();
    if (done) {
        if (auto at = std::find(jobs_.begin(), jobs_.end(), job); at != jobs_.end()) jobs_.erase(at);
        end(*job);
    }
    return true;
}

bool WorkAhead::step(const std::shared_ptr<Job>& held) {
    Job& job = *held;
    switch (job.stage) {
    case Job::Start: {
        // Its pictures come before the view, which would draw each of them
        // whole in one step as it is built.
        const std::weak_ptr<Job> waiting = held;
        for (const AssetAt& p : job.pictures) {
            const bool atHand = drawAssetAhead(p.file, p.size, true, this, [this, waiting] {
                if (auto j = waiting.lock()) --j->drawing;
                schedule();
            });
            if (!atHand) ++job.drawing;
        }
        job.stage = Job::Build;
        return false;
    }
    case Job::Build:
        job.view = mw_.makeView(*job.rec);
        if (!job.view) return true;
        job.view->hide();
        job.view->polishLater();
        job.stage = job.view->whole() ? Job::Polish : Job::Parts;
        return false;
    default:
        break;
    }
    // A view deleted under the job (its record went) is done with.
    if (!job.view) return true;
    switch (job.stage) {
    case Job::Parts:
        job.view->buildNextPart();
        if (job.view->whole()) job.stage = Job::Polish;
        return false;
    case Job::Polish:
        if (job.view->polishSome()) job.stage = Job::Layout;
        return false;
    case Job::Layout:
        job.view->adjustSize();
        // A waiting view is placed as it is: its screen is the game's own and
        // is drawn as it comes on view.
        // A kept view is not brought up to date: no timer of a record out of
        // play may start. It catches up, as any view does, when its screen
        // comes on view.
        job.stage = job.kind == Kind::Waiting ? Job::Done : Job::Draw;
        return job.stage == Job::Done;
    case Job::Draw: {
        // Drawn at the screen's density, so that the fonts and glyphs met are
        // the ones the window draws with; a band of the view per step, as a
        // whole screen takes over ten milliseconds to draw.
        const int height = job.view->height();
        const int bands = std::max(1, (height + 39) / 40);
        if (job.band == 0) {
            const qreal dpr = mw_.devicePixelRatioF();
            job.canvas = QPixmap(job.view->size() * dpr);
            job.canvas.setDevicePixelRatio(dpr);
        }
        const int top = height * job.band / bands, bottom = height * (job.band + 1) / bands;
        job.view->render(&job.canvas, QPoint(0, top), QRegion(0, top, job.view->width(), bottom - top));
        if (++job.band < bands) return false;
        QSet<QString> seen;
        for (QWidget* c : job.view->findChildren<QWidget*>()) {
            const QFont f = c->font();
            if (!seen.contains(f.key())) {
                seen.insert(f.key());
                job.fonts.push_back(f);
            }
        }
        job.stage = Job::Fonts;
        return false;
    }
    case Job::Fonts: {
        // Every glyph of every font the view uses, not only those of its
        // start captions: names and figures come later. One font a step.
        static const QString glyphs = QString::fromUtf8(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:;!?-+*/%()'\"&"
            " \u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00e9\u00e8\u00e1\u00e0\u00f1\u00e7\u00b7\u2026");
        if (job.font < job.fonts.size()) {
            QPainter p(&job.canvas);
            const QFont& f = job.fonts[job.font++];
            p.setFont(f);
            p.drawText(QPointF(0, 2 * QFontMetricsF(f).ascent()), glyphs);
        }
        if (job.font < job.fonts.size()) return false;
        job.canvas = QPixmap();
        job.stage = Job::Done;
        return true;
    }
    default:
        return true;
    }
}

void WorkAhead::end(Job& job) {
    if (!job.view) return;
    const auto& live = mw_.game().zOrder();
    if (std::find(live.begin(), live.end(), job.rec) != live.end()) {
        // The game took the record meanwhile, out of sight: the view is its own now.
        mw_.adopt(job.rec, job.view);
        return;
    }
    kept_.push_back(job.view);
}

ScreenView* WorkAhead::take(const Screen* record) {
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
        if ((*it)->rec == record) {
            ScreenView* v = (*it)->view;
            jobs_.erase(it);
            return v;
        }
    return takeKept(record);
}

ScreenView* WorkAhead::takeKept(const Screen* record) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if (*it && &(*it)->screen() == record) {
            ScreenView* v = *it;
            kept_.erase(it);
            return v;
        }
    return nullptr;
}

bool WorkAhead::has(const Screen* record) const {
    return std::any_of(jobs_.begin(), jobs_.end(), [&](const auto& j) { return j->rec == record; }) ||
           std::any_of(kept_.begin(), kept_.end(), [&](const auto& v) { return v && &v->screen() == record; });
}

void WorkAhead::dropGone(const std::vector<Screen*>& live) {
    const Game& game = mw_.game();
    auto gone = [&](const Screen* s) {
        return std::find(live.begin(), live.end(), s) == live.end() && !game.heldAhead(s);
    };
    auto drop = [](ScreenView* v) {
        if (!v) return;
        v->detach();
        v->deleteLater();
    };
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        Job& j = **it;
        if (!j.rec || !gone(j.rec)) {
            ++it;
            continue;
        }
        drop(j.view);
        it = jobs_.erase(it);
    }
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (*it && !gone(&(*it)->screen())) {
            ++it;
            continue;
        }
        drop(*it);
        it = kept_.erase(it);
    }
}

void WorkAhead::finish() {
    start();
    do takeAssetDrawings();
    while (runOne());
}

QThreadPool& gamePool() {
    static QThreadPool pool;
    static const bool set = [] {
        // A core is left to the main thread, which paints what the pool
        // draws. Two threads draw the pictures ahead in time; with more, the
        // main thread's own work ahead took a quarter more processor time
        // (measured with bench/event_perf.sh: seven threads against two).
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
        // Its tasks use Qt: none may outlive the application.
        qAddPostRoutine([] { pool.waitForDone(); });
        return true;
    }();
    (void)set;
    return pool;
}

namespace {
// Where no bus is named, or the address says so, libdbus starts one by
// forking the whole program.
bool launchesABus(const QByteArray& address) {
    return address.isEmpty() || address.contains("autolaunch:") || address.contains("unixexec:");
}
} // namespace

void nameTheSessionBus() {
    if (!launchesABus(qgetenv("DBUS_SESSION_BUS_ADDRESS"))) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString socket = runtime + "/bus";
    const bool there = !runtime.isEmpty() && QFileInfo(socket).exists();
    qputenv("DBUS_SESSION_BUS_ADDRESS", there ? ("unix:path=" + socket).toLocal8Bit() : QByteArray("disabled:"));
}

void prepareSystemAhead() {
    static bool asked = false;
    if (asked) return;
    asked = true;
    QFont usual = QApplication::font();
    usual.setPointSize(10); // the size of the screens' text and boxes
    // Only a bus named, never one libdbus would start from the pool's thread.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool bus = !launchesABus(address) && !address.startsWith("disabled:");
    gamePool().start([usual, bus] {
        if (bus) QDBusConnection::sessionBus();
        QFontDatabase::families();
        QFontMetrics(usual).height();
        QImageReader::supportedImageFormats();
    });
}

} // namespace ks::gui
