// After an event the window brings up to date only the screens on view; a
// screen out of sight catches up as it comes on view, before it is painted,
// and its timers follow their records all the while.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QPixmapCache>
#include <QToolBar>
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>

#include "chance/action.h"
#include "life/ferns.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Form8.h"
#include "season/titel.h"
#include "season/wm.h"
#include "state/Form3.h"
#include "support/autoplay/AutoPlayer.h"
#include "GuiSupport.h"

using namespace ks;

namespace {

// The texts a table showed each time it was painted.
class PaintedTexts : public QObject {
public:
    PaintedTexts(QTableWidget* t, int row, int column) : table_(t), row_(row), column_(column) {
        t->viewport()->installEventFilter(this);
    }
    QStringList seen;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) seen << (table_->item(row_, column_) ? table_->item(row_, column_)->text() : "");
        return false;
    }

private:
    QTableWidget* table_;
    int row_, column_;
};

} // namespace

class ViewsOnView : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        openWindow(game);
        rnd.script.assign(64, 0.5); // screens opened on the way draw a few
        window->act([&] { autoplay::startCareer(game); });
    }
    void press(const char* key) {
        QTest::mouseClick(toolbarButton(key), Qt::LeftButton);
    }
    static bool ticking(QWidget* v) {
        for (QTimer* t : v->findChildren<QTimer*>())
            if (t->isActive()) return true;
        return false;
    }
};

TEST_F(ViewsOnView, AScreenOutOfSightShowsItsNewValuesTheMomentItComesOnView) {
    Form3& ranking = game.Form3();
    auto* table = view(ranking)->findChild<QTableWidget*>("table");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible()) << "the career starts on the ranking";
    const QString before = table->item(0, 1)->text();

    press("Training");
    ASSERT_FALSE(view(ranking)->isVisible());
    // The table changes while the ranking is out of sight, as the week's
    // match day changes it behind the training screen.
    window->act([&] {
        ranking.tabver.items[0] = "Kestrano Athletic";
        ranking.punkteso.items[0] = "99";
    });
    EXPECT_EQ(table->item(0, 1)->text(), before) << "a view out of sight is left alone";

    PaintedTexts painted(table, 0, 1);
    press("Tabelle");
    ASSERT_TRUE(table->isVisible());
    EXPECT_EQ(table->item(0, 1)->text(), "Kestrano Athletic");
    EXPECT_EQ(table->item(0, 2)->text(), "99");
    test::turnUntil([&] { return !painted.seen.isEmpty(); });
    for (const QString& s : painted.seen) EXPECT_EQ(s, "Kestrano Athletic") << "painted stale";
    shot("views_on_view_ranking");
}

TEST_F(ViewsOnView, AHiddenScreensTimerFollowsItsRecord) {
    Form2& board = game.Form2();
    window->act([&] { game.hide(board); });
    QWidget* v = view(board);
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(v->isVisible());
    ASSERT_FALSE(ticking(v));

    // The pause after an automatic chance, armed while the board is out of sight.
    window->act([&] {
        board.Timer1.Interval = 1000;
        board.Timer1.Enabled = true;
        board.pauseArmed = 1;
    });
    EXPECT_TRUE(ticking(v));
    window->act([&] { board.Timer1.Enabled = false; });
    EXPECT_FALSE(ticking(v));
}

// The tournament screen comes into being in the season-break press that
// shows it; its view is built ahead all the same, out of sight, on the
// record that press takes.
TEST_F(ViewsOnView, TheTournamentScreensViewIsReadyBeforeTheSummer) {
    auto spare = [&]() -> QWidget* {
        for (QWidget* w : window->centralArea()->findChildren<QWidget*>("wm", Qt::FindDirectChildrenOnly))
            if (!w->isVisible()) return w;
        return nullptr;
    };
    window->finishWorkAhead();
    ASSERT_NE(spare(), nullptr) << "made ready ahead";
    QWidget* ready = spare();
    ASSERT_FALSE(game.isLoaded<wm>());

    window->act([&] {
        wm& w = game.wm();
        w.tur.Caption = "World Cup";
        game.show(w);
    });
    EXPECT_EQ(view(game.wm()), ready);
    EXPECT_TRUE(ready->isVisible());
    EXPECT_EQ(text(ready, "tur"), "World Cup");

    // A new career's summer finds a view ready again.
    const QPointer<QWidget> gone = ready;
    window->act([&] { game.unload<wm>(); });
    window->finishWorkAhead();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!gone && spare() != nullptr);
}

// The titles come into being in the season-end press that shows them; their
// view is built ahead, out of sight, on the record that press takes.
TEST_F(ViewsOnView, TheTitlesViewIsReadyBeforeTheSeasonEnds) {
    auto spare = [&]() -> QWidget* {
        for (QWidget* w : window->centralArea()->findChildren<QWidget*>("screen_titel", Qt::FindDirectChildrenOnly))
            if (!w->isVisible()) return w;
        return nullptr;
    };
    window->finishWorkAhead();
    ASSERT_NE(spare(), nullptr) << "made ready ahead";
    QWidget* ready = spare();
    ASSERT_FALSE(game.isLoaded<titel>());

    window->act([&] {
        titel& t = game.titel();
        t.Label2[1].Caption = "League Champion 2031";
        game.show(t);
    });
    EXPECT_EQ(view(game.titel()), ready);
    EXPECT_TRUE(ready->isVisible());
    bool shown = false;
    for (QLabel* l : ready->findChildren<QLabel*>()) shown = shown || (l->isVisible() && l->text() == "League Champion 2031");
    EXPECT_TRUE(shown) << "the view shows its record as it comes on view";
}

// Two pictures alike to the eye: each colour of each pixel within a few
// levels, as the edges of a glyph come out of two glyph caches (the awards'
// large figures differ so, by up to 5 of 255).
static bool alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (std::abs(qRed(p[col]) - qRed(q[col])) > 8 || std::abs(qGreen(p[col]) - qGreen(q[col])) > 8 ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > 8 || std::abs(qAlpha(p[col]) - qAlpha(q[col])) > 8)
                return false;
    }
    return true;
}

// Two windows on one career: the first builds the views of the screens the
// career holds out of sight ahead, a part per turn of the event loop, and
// polishes their widgets a few at a time; the second builds each at once.
// Brought on view, each looks the same in both. The screens whose views are
// kept ahead for their first use are loaded out of sight too.
TEST_F(ViewsOnView, AViewMadeReadyAheadLooksAsOneBuiltAtOnce) {
    window->act([&] {
        game.action();
        game.titel();
        game.wm();
        game.Form8();
    });
    std::vector<Screen*> waiting;
    for (Screen* s : game.zOrder())
        if (!s->Visible) waiting.push_back(s);
    auto madeReady = [&](const Screen* s) {
        for (auto* v : window->centralArea()->findChildren<gui::ScreenView*>(Qt::FindDirectChildrenOnly))
            if (&v->screen() == s) return true;
        return false;
    };
    window->finishWorkAhead();

    gui::MainWindow other(game);
    other.resize(1024, 740);
    std::vector<QWidget*> atOnce;
    for (Screen* s : waiting) atOnce.push_back(other.viewOf(s)); // before the event loop turns
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    int compared = 0;
    for (size_t i = 0; i < waiting.size(); ++i) {
        Screen& s = *waiting[i];
        if (!atOnce[i]) continue; // a screen without a face
        ASSERT_TRUE(madeReady(&s)) << s.name();
        window->act([&] { game.show(s); });
        other.refreshAll();
        QWidget* ahead = view(s);
        ASSERT_NE(ahead, nullptr) << s.name();
        ASSERT_TRUE(ahead->isVisible() && atOnce[i]->isVisible()) << s.name();
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus(); // the ring shows in one window only
        EXPECT_EQ(ahead->size(), atOnce[i]->size()) << s.name();
        EXPECT_TRUE(alike(ahead->grab().toImage(), atOnce[i]->grab().toImage())) << s.name() << " looks different";
        ++compared;
        window->act([&] { game.hide(s); });
        other.refreshAll();
    }
    EXPECT_GE(compared, 15);
}

namespace {
// The values a progress bar showed each time it was painted.
class PaintedValues : public QObject {
public:
    explicit PaintedValues(QProgressBar* bar) : bar_(bar) { bar->installEventFilter(this); }
    QList<int> seen;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) seen << bar_->value();
        return false;
    }

private:
    QProgressBar* bar_;
};
} // namespace

// A progress bar paints a new value at once, and with it all the window
// has waiting for paint, halfway through the refresh; its new value is
// painted with the rest, after the refresh.
TEST_F(ViewsOnView, AMinuteBarsNewValueIsPaintedAfterTheRefreshNotInIt) {
    press("Spiel");
    Form2& board = game.Form2();
    auto* bar = view(board)->findChild<QProgressBar*>("hze");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    // The paint the press asked for, before the bar's new value.
    PaintedValues shown(bar);
    test::turnUntil([&] { return !shown.seen.isEmpty(); });

    PaintedValues painted(bar);
    window->act([&] { board.hze.Value = 37; });
    EXPECT_TRUE(painted.seen.isEmpty()) << "painted inside the refresh";
    EXPECT_EQ(bar->value(), 37);
    test::turnUntil([&] { return !painted.seen.isEmpty(); });
    EXPECT_EQ(painted.seen.back(), 37);
}

// A kept view whose record the game takes out of sight (as the second leg's
// preparation takes the chance scene) follows that record's timers, as any
// view of a hidden screen does.
TEST_F(ViewsOnView, AKeptViewTakenOutOfSightFollowsItsTimers) {
    window->finishWorkAhead();
    ASSERT_FALSE(game.isLoaded<action>());
    QWidget* kept = nullptr;
    for (QWidget* w : window->centralArea()->findChildren<QWidget*>("screen_action", Qt::FindDirectChildrenOnly))
        kept = w;
    ASSERT_NE(kept, nullptr);
    window->act([&] {
        action& a = game.action(); // taken out of sight
        a.heldFlag = 1;
    });
    window->finishWorkAhead();
    EXPECT_TRUE(ticking(kept)) << "the hidden screen's timer is not followed";
}

// The shot game's pictures are kept ahead, whenever its screen is loaded.
TEST_F(ViewsOnView, TheShotGamesPicturesAreKeptAhead) {
    window->act([&] { game.ferns(); game.ferns().Visible = false; });
    window->finishWorkAhead();
    QPixmapCache::clear();
    EXPECT_TRUE(gui::drawAssetAhead("action/13.svg", QSize(416, 260), true)) << "not kept";
    gui::takeAssetDrawings();
}
