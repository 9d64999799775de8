#include "gui/Bindings.h"

#include "gui/ElidedLabel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOption>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QThreadPool>
#include <QSvgRenderer>
#include <algorithm>
#include <future>
#include <memory>

#include "gui/MainWindow.h"

namespace ks::gui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

namespace {
QString& assetRoot() {
    static QString root;
    return root;
}
} // namespace

void setAssetRoot(const QString& programFolder) { assetRoot() = programFolder; }

namespace {
// Rendered at the screen's own density: a picture drawn at twice the density
// of a plain screen holds four times the memory and looks no better there.
qreal density() { return qApp ? qApp->devicePixelRatio() : 1.0; }

QString assetPath(const QString& file) {
    QString root = assetRoot().isEmpty() ? QCoreApplication::applicationDirPath() : assetRoot();
    return root + "/assets/" + file;
}

QString assetKey(const QString& file, QSize size) {
    return QString("asset:%1@%2x%3x%4").arg(assetPath(file)).arg(size.width()).arg(size.height()).arg(density());
}

QPixmap renderAsset(const QString& file, QSize size) {
    const QString path = assetPath(file);
    QPixmap pm;
    if (QFile::exists(path)) {
        QSvgRenderer r(path);
        if (r.isValid()) {
            const qreal dpr = density();
            pm = QPixmap(size * dpr);
            pm.setDevicePixelRatio(dpr);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
    }
    return pm;
}

// Drawn on a thread of its own: into an image, as a pixmap belongs to the
// main thread; the same raster engine draws the same pixels.
QImage renderAssetImage(const QString& path, QSize size, qreal dpr) {
    QSvgRenderer r(path);
    if (!r.isValid()) return {};
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// A picture being drawn on the game's pool, and who waits for it on the main thread.
struct Drawing {
    std::shared_future<QImage> image;
    quint64 serial = 0; // tells a drawing's own message from an earlier one's of the same picture
    bool keep = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> ready;
};

QHash<QString, Drawing>& drawingsUnderWay() {
    static QHash<QString, Drawing> underWay;
    return underWay;
}

void dropKeptPixmaps();

QHash<QString, QPixmap>& keptPixmaps() {
    static QHash<QString, QPixmap> kept;
    static const bool dropped = [] {
        // Pixmaps go before the application does.
        qAddPostRoutine(dropKeptPixmaps);
        return true;
    }();
    (void)dropped;
    return kept;
}

void dropKeptPixmaps() {
    // No drawing may hand a picture over to an application that is going.
    gamePool().waitForDone();
    keptPixmaps().clear();
    drawingsUnderWay().clear();
}

void store(const QString& key, const QPixmap& pm, bool keep) {
    if (keep) {
        QPixmapCache::remove(key);
        if (!pm.isNull()) keptPixmaps().insert(key, pm);
    } else {
        QPixmapCache::insert(key, pm);
    }
}

// The main thread takes a drawing: at the queued call that says it is done,
// or at its first use before that, waiting for its end.
// `key` is a copy: it may be the drawing's own, which goes below. `serial`,
// where given, is the drawing's that sent the message: a message of a
// drawing taken already must not take a later one of the same picture,
// which may be still under way.
QPixmap handOver(QString key, quint64 serial = 0) {
    auto it = drawingsUnderWay().find(key);
    if (it == drawingsUnderWay().end() || (serial && it->serial != serial)) return {};
    Drawing d = std::move(*it);
    drawingsUnderWay().erase(it);
    const QImage image = d.image.get();
    const QPixmap pm = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    store(key, pm, d.keep);
    for (auto& [context, ready] : d.ready)
        if (context) ready();
    return pm;
}
} // namespace

QPixmap assetFilePixmap(const QString& file, QSize size) {
    // The cache is Qt's bounded one, so pictures no longer on view give their
    // memory back and are drawn again when they return.
    const QString key = assetKey(file, size);
    if (auto it = keptPixmaps().constFind(key); it != keptPixmaps().constEnd()) return *it;
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    if (drawingsUnderWay().contains(key)) return handOver(key);
    pm = renderAsset(file, size);
    QPixmapCache::insert(key, pm);
    return pm;
}

bool drawAssetAhead(const QString& file, QSize size, bool keep, QObject* context, std::function<void()> ready) {
    const QString key = assetKey(file, size);
    if (keptPixmaps().contains(key)) return true;
    if (auto it = drawingsUnderWay().find(key); it != drawingsUnderWay().end()) {
        it->keep = it->keep || keep;
        if (ready) it->ready.emplace_back(context, std::move(ready));
        return false;
    }
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) {
        if (!keep) return true;
        store(key, cached, true);
        return true;
    }
    const QString path = assetPath(file);
    if (!QFile::exists(path)) return true; // a missing picture is not worth waiting for
    auto promise = std::make_shared<std::promise<QImage>>();
    static quint64 drawings = 0;
    const quint64 serial = ++drawings;
    Drawing d;
    d.serial = serial;
    d.image = promise->get_future().share();
    d.keep = keep;
    if (ready) d.ready.emplace_back(context, std::move(ready));
    drawingsUnderWay().insert(key, std::move(d));
    const qreal dpr = density();
    gamePool().start([promise, path, size, dpr, key, serial] {
        promise->set_value(renderAssetImage(path, size, dpr));
        QMetaObject::invokeMethod(qApp, [key, serial] { handOver(key, serial); }, Qt::QueuedConnection);
    });
    return false;
}

void takeAssetDrawings() {
    while (!drawingsUnderWay().isEmpty()) handOver(drawingsUnderWay().constBegin().key());
}

QString assetFileOf(const QString& list, int number) { return list + "/" + QString::number(number) + ".svg"; }

QPixmap assetPixmap(const QString& list, int number, QSize size) {
    if (number <= 0) return {};
    return assetFilePixmap(assetFileOf(list, number), size);
}

QIcon assetIcon(const QString& list, int number) {
    QPixmap pm = assetPixmap(list, number, QSize(32, 32));
    if (pm.isNull()) return {};
    QIcon icon(pm);
    // The greyed picture of a key that cannot be pressed, made once, as Qt
    // makes it: left to Qt, it lives in the bounded pixmap cache, where the
    // screens' large pictures soon push it out, and is made anew at every
    // paint of a greyed key (through every match).
    if (qApp && QApplication::style()) {
        QStyleOption opt;
        opt.palette = QGuiApplication::palette();
        icon.addPixmap(QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &opt), QIcon::Disabled);
    }
    return icon;
}

void Bindings::label(QLabel* w, std::function<const Label*()> get) {
    refreshers_.push_back([w, get] {
        if (const Label* l = get()) {
            QString t = q(l->Caption);
            if (w->text() != t) w->setText(t);
            w->setVisible(l->Visible);
            w->setEnabled(l->Enabled);
        }
    });
}

void Bindings::elided(ElidedLabel* w, std::function<const Label*()> get) {
    refreshers_.push_back([w, get] {
        if (const Label* l = get()) {
            w->setFullText(q(l->Caption));
            w->setVisible(l->Visible);
        }
    });
}

void Bindings::button(QAbstractButton* w, std::function<const Button*()> get, std::function<void()> click) {
    QObject::connect(w, &QAbstractButton::clicked, w, [this, click] { mw_.act(click); });
    refreshers_.push_back([w, get] {
        if (const Button* b = get()) {
            QString t = q(b->Caption);
            if (w->text() != t) w->setText(t);
            w->setVisible(b->Visible);
            w->setEnabled(b->Enabled);
        }
    });
}

void Bindings::action(QAction* a, std::function<const MenuItem*()> get, std::function<void()> click, bool checkable) {
    a->setCheckable(checkable);
    if (click) QObject::connect(a, &QAction::triggered, a, [this, click] { mw_.act(click); });
    refreshers_.push_back([a, get, checkable] {
        if (const MenuItem* m = get()) {
            QString t = q(m->Caption);
            if (a->text() != t) a->setText(t);
            a->setEnabled(m->Enabled);
            a->setVisible(m->Visible);
            if (checkable) a->setChecked(m->Checked);
        }
    });
}

void Bindings::picture(QLabel* w, std::function<const Picture*()> get, QSize size) {
    w->setFixedSize(size);
    struct Drawn {
        QString key;
        bool queued = false;
    };
    auto drawn = std::make_shared<Drawn>();
    auto keyOf = [](const Picture& p) { return q(p.list) + "/" + QString::number(p.number); };
    auto draw = [w, size, drawn, keyOf](const Picture& p) {
        QString key = keyOf(p);
        if (drawn->key == key) return;
        drawn->key = key;
        w->setPixmap(assetPixmap(q(p.list), p.number, size));
    };
    // A goal-sized picture takes about ten milliseconds to draw, and the
    // chance scene alone holds a dozen, most of them hidden at any one time.
    // One that shows is drawn at once; a hidden one is drawn on a later
    // turn of the event loop, ready for when it shows.
    refreshers_.push_back([w, get, draw, drawn, keyOf, alive = alive_] {
        const Picture* p = get();
        if (!p) return;
        if (p->Visible) {
            draw(*p);
        } else if (!drawn->queued && drawn->key != keyOf(*p)) {
            drawn->queued = true;
            QTimer::singleShot(0, w, [get, draw, drawn, alive] {
                drawn->queued = false;
                if (!*alive) return; // the record may be gone
                if (const Picture* now = get()) draw(*now);
            });
        }
        w->setVisible(p->Visible);
    });
}

void Bindings::list(QListWidget* w, std::function<const ListBox*()> get) {
    refreshers_.push_back([w, get] {
        if (const ListBox* l = get()) {
            if (w->count() != l->ListCount()) {
                w->clear();
                for (const auto& s : l->items) w->addItem(q(s));
            } else {
                for (int i = 0; i < l->ListCount(); ++i)
                    if (w->item(i)->text() != q(l->items[static_cast<size_t>(i)])) w->item(i)->setText(q(l->items[static_cast<size_t>(i)]));
            }
            w->setVisible(l->Visible);
        }
    });
}

void Bindings::table(QTableWidget* w, std::vector<std::function<const ListBox*()>> columns) {
    w->setColumnCount(static_cast<int>(columns.size()));
    refreshers_.push_back([w, columns] {
        int rows = 0;
        std::vector<const ListBox*> lists;
        for (const auto& get : columns) {
            const ListBox* l = get();
            if (!l) return;
            lists.push_back(l);
            rows = std::max(rows, l->ListCount());
        }
        if (w->rowCount() != rows) w->setRowCount(rows);
        for (int c = 0; c < static_cast<int>(lists.size()); ++c)
            for (int r = 0; r < rows; ++r) {
                QString t = q(lists[static_cast<size_t>(c)]->List(r));
                QTableWidgetItem* it = w->item(r, c);
                if (!it) {
                    it = new QTableWidgetItem(t);
                    it->setFlags(Qt::ItemIsEnabled);
                    w->setItem(r, c, it);
                } else if (it->text() != t) {
                    it->setText(t);
                }
            }
    });
}

void Bindings::progress(QProgressBar* w, std::function<const ProgressBar*()> get) {
    refreshers_.push_back([w, get] {
        if (const ProgressBar* p = get()) {
            const int min = static_cast<int>(p->Min), max = static_cast<int>(p->Max), value = static_cast<int>(p->Value);
            if (w->minimum() != min || w->maximum() != max || w->value() != value) {
                // A progress bar paints its new value at once, and with it
                // everything else in the window waiting for paint, in the
                // middle of the refresh (a whole match board as the screen
                // between match parts goes); its paint joins the others' after
                // the refresh instead.
                const bool updates = w->updatesEnabled();
                w->setUpdatesEnabled(false);
                w->setRange(min, max);
                w->setValue(value);
                w->setUpdatesEnabled(updates);
            }
            w->setVisible(p->Visible);
        }
    });
}

void Bindings::timer(QObject* owner, std::function<const Timer*()> get, std::function<void()> tick,
                     std::function<bool()> armed) {
    auto* t = new QTimer(owner);
    timers_.push_back(t);
    QObject::connect(t, &QTimer::timeout, owner, [this, tick, armed] {
        if (armed && !armed()) return;
        mw_.act(tick);
    });
    // The QTimer runs only while a tick has work to do, so a game waiting for
    // the player sleeps; every handled event ends in a refresh, which starts
    // it again as soon as a handler arms the record.
    timerRefreshers_.push_back([t, get, armed] {
        const Timer* rec = get();
        bool on = rec && rec->Enabled && (!armed || armed());
        if (rec && t->interval() != rec->Interval) t->setInterval(rec->Interval);
        if (on && !t->isActive()) t->start();
        if (!on && t->isActive()) t->stop();
    });
}

void Bindings::stopTimers() {
    *alive_ = false;
    for (QTimer* t : timers_) t->stop();
}

} // namespace ks::gui
