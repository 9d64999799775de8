// The game's work off the main thread and the main thread's painting never
// wait on each other: Qt splits a large fill, a smooth scaling or an image
// conversion over its global pool and waits on the main thread for every
// part, so a pool the game kept busy there would stall the paint for good.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>

#include "gui/WorkAhead.h"

namespace {

// Every thread of a pool held by a task of its own until the end of the scope,
// whatever the checks in between find: a failed check ends, it never hangs.
class PoolHeld {
public:
    explicit PoolHeld(QThreadPool& pool) : pool_(pool), threads_(pool.maxThreadCount()) {
        for (int i = 0; i < threads_; ++i)
            pool_.start([this] {
                started_.release();
                release_.acquire();
            });
        started_.acquire(threads_);
    }
    ~PoolHeld() {
        release_.release(threads_);
        pool_.waitForDone();
    }

private:
    QThreadPool& pool_;
    const int threads_;
    QSemaphore started_, release_;
};

// A fill Qt blends on its pool, of an image that large.
QImage blended(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(29, 53, 87, 128));
    return image;
}

TEST(GamePool, APaintEndsWhileEveryThreadOfTheGamesPoolIsBusy) {
    const PoolHeld held(ks::gui::gamePool());

    // Qt's pool still has a thread for the parts of a paint. Asked without
    // waiting: were it the game's, the paint below would wait for ever.
    static QSemaphore ran; // outlives the task that releases it
    ASSERT_TRUE(QThreadPool::globalInstance()->tryStart([] { ran.release(); }))
        << "the game's work holds every thread of the pool Qt paints with";
    ran.acquire();

    // Each ends, and gives what the same work on a few pixels gives, which
    // Qt does on the calling thread alone.
    const QImage small = blended(QSize(4, 4)), large = blended(QSize(2000, 2000));
    EXPECT_EQ(large.pixel(1999, 1999), small.pixel(3, 3));
    const QImage scaled = large.scaled(1500, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(scaled.pixel(1499, 1499), small.pixel(3, 3));
    const QImage converted = large.convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(converted.pixel(1999, 1999), small.convertToFormat(QImage::Format_RGB888).pixel(3, 3));
}

} // namespace
