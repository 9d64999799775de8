#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "season/Form8.h"
#include "season/titel.h"
#include "season/wm.h"
#include "gui/MainWindow.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "support/Fakes.h"
#include "GuiSupport.h"

using namespace ks;

class MainWindowSmoke : public test::GameFixture {
protected:
    void SetUp() override {
        // Pictures come from the build's program folder, sounds are recorded.
        window = std::make_unique<gui::MainWindow>(game);
        window->act([&] { game.show(game.start()); });
        window->show();
    }
    QWidget* view(const Screen* s) { return window->viewOf(s); }
    std::unique_ptr<gui::MainWindow> window;
};

TEST_F(MainWindowSmoke, LauncherInFrontThenPlayLeadsToTheNewGameScreen) {
    auto* launcher = view(game.find<start>());
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(launcher->isVisible());
    auto* play = launcher->findChild<QPushButton*>("Command3");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->text().toStdString(), "Play with the present display resolution (not optimal quality)");
    EXPECT_FALSE(launcher->findChild<QPushButton*>("Command7")->isVisible());
    auto* toolbar = window->findChild<QToolBar*>("tlbMDI");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_FALSE(toolbar->isVisible());
    auto* load = window->findChild<QAction*>("mnuOeffnen");
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isEnabled());

    play->click();
    EXPECT_FALSE(game.isLoaded<start>());
    EXPECT_TRUE(load->isEnabled());
    auto* newGame = view(game.find<Formstart>());
    ASSERT_NE(newGame, nullptr);
    EXPECT_TRUE(newGame->isVisible());
}

TEST_F(MainWindowSmoke, MenuActionsReachTheCoreAndTheRefreshShowsTheRecord) {
    window->findChild<QAction*>("mnuhi")->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "Help Statistics");

    auto* mnu3 = window->findChild<QAction*>("mnu3");
    mnu3->trigger();
    EXPECT_TRUE(mnu3->isChecked());
    EXPECT_FALSE(window->findChild<QAction*>("mnu1")->isChecked());
    EXPECT_EQ(game.frmMDI().verzog, 3);

    window->act([&] { game.frmMDI().Label2.Caption = "Tomas Weber"; game.frmMDI().tlbMDI.Visible = true; });
    EXPECT_EQ(window->findChild<QLabel*>("status_0")->text().toStdString(), "Tomas Weber");
    auto* toolbar = window->findChild<QToolBar*>("tlbMDI");
    EXPECT_TRUE(toolbar->isVisible());
    // A key without a tooltip of its own shows none, not its caption.
    struct Tip { const char* action; const char* tip; } tips[] = {
        {"tlb_Statistik", ""}, {"tlb_Zeitung", ""}, {"tlb_National", ""}, {"tlb_Tabelle", "Tabelle"}};
    for (auto& t : tips) {
        QWidget* b = toolbar->widgetForAction(window->findChild<QAction*>(t.action));
        QHelpEvent e(QEvent::ToolTip, QPoint(4, 4), b->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(b, &e);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text().toStdString() : "", t.tip) << t.action;
        QToolTip::hideText();
    }

    // New game discards every screen and its view; the window shows the fresh records.
    window->act([&] { game.frmMDI().mnuNeu.Enabled = true; });
    window->findChild<QAction*>("mnuNeu")->trigger();
    EXPECT_EQ(window->findChild<QLabel*>("status_0")->text().toStdString(), "");
    EXPECT_FALSE(window->findChild<QToolBar*>("tlbMDI")->isVisible());
    EXPECT_TRUE(window->findChild<QAction*>("mnu1")->isChecked());
}

// The launcher loads the league screens behind it: their views are made
// ready out of sight after the event, hidden, and at once when asked for.
TEST_F(MainWindowSmoke, ScreensLoadedOutOfSightGetTheirViewsOnTheFollowingTurns) {
    ASSERT_TRUE(game.isLoaded<Form3>() && game.isLoaded<Form4>());
    ASSERT_FALSE(game.Form3().Visible || game.Form4().Visible);
    EXPECT_EQ(window->findChild<QWidget*>("screen_Form3"), nullptr) << "built within the event";

    QWidget* asked = view(&game.Form4());
    ASSERT_NE(asked, nullptr);
    EXPECT_FALSE(asked->isVisible());
    window->finishWorkAhead();
    QWidget* waited = window->findChild<QWidget*>("screen_Form3");
    ASSERT_NE(waited, nullptr);
    EXPECT_EQ(waited, view(&game.Form3()));
    EXPECT_FALSE(waited->isVisible());
    EXPECT_EQ(waited->parentWidget(), window->centralArea());
    EXPECT_EQ(view(&game.Form4()), asked) << "one view per screen";
}

// A picture that shows is drawn within the refresh; a hidden one on a later
// turn of the event loop, as its record reads then.
TEST_F(MainWindowSmoke, AHiddenPictureIsDrawnAfterTheEventAndOneThatShowsAtOnce) {
    // Where the pictures are; the window cached them as missing from the game's own folder.
    gui::setAssetRoot(KS_PROGRAM_DIR);
    QPixmapCache::clear();
    const QImage one = gui::assetPixmap("main", 1, QSize(40, 40)).toImage();
    const QImage two = gui::assetPixmap("main", 2, QSize(40, 40)).toImage();
    ASSERT_FALSE(one.isNull() || two.isNull());
    ASSERT_NE(one, two);

    gui::Bindings binds(*window);
    QLabel label;
    Picture pic{"main", 1, false};
    binds.picture(&label, [&pic] { return &pic; }, QSize(40, 40));
    binds.refresh();
    EXPECT_TRUE(label.pixmap().isNull()) << "a hidden picture waits for the event to end";
    pic.number = 2;
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(label.pixmap().toImage(), two);

    pic.number = 1;
    pic.Visible = true;
    binds.refresh();
    EXPECT_EQ(label.pixmap().toImage(), one);

    // Drawing still to come is dropped once the records go.
    pic.Visible = false;
    pic.number = 2;
    binds.refresh();
    binds.stopTimers();
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(label.pixmap().toImage(), one);
}

// Closing the launcher discards its record only: the new-game screen behind
// it keeps the view it has, rather than having every view built anew within
// the click.
TEST_F(MainWindowSmoke, ClosingTheLauncherKeepsTheViewsOfTheScreensThatStay) {
    ASSERT_TRUE(game.isLoaded<Formstart>());
    QWidget* newGame = view(&game.Formstart());
    QWidget* table = view(&game.Form3());
    ASSERT_NE(newGame, nullptr);
    ASSERT_NE(table, nullptr);
    QPointer<QWidget> launcher = view(game.find<start>());

    QTest::mouseClick(launcher->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    ASSERT_FALSE(game.isLoaded<start>());
    EXPECT_EQ(view(&game.Formstart()), newGame);
    EXPECT_EQ(view(&game.Form3()), table);
    EXPECT_TRUE(newGame->isVisible());
    EXPECT_TRUE(launcher.isNull() || !launcher->isVisible()) << "the closed screen's view goes";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(launcher.isNull());
}

// Two screens on view, the launcher over the new-game screen: a refresh
// leaves their stacking alone while it is right (restacking repaints both),
// and puts it right when the Game's z-order changes.
TEST_F(MainWindowSmoke, ARefreshRestacksTheViewsOnlyWhenTheirOrderChanges) {
    QWidget* launcher = view(game.find<start>());
    QWidget* newGame = view(&game.Formstart());
    ASSERT_TRUE(launcher->isVisible() && newGame->isVisible());
    const QObjectList& children = window->centralArea()->children();
    ASSERT_LT(children.indexOf(newGame), children.indexOf(launcher));

    struct Restacks : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            count += e->type() == QEvent::ZOrderChange;
            return false;
        }
    } restacks;
    launcher->installEventFilter(&restacks);
    newGame->installEventFilter(&restacks);
    for (int i = 0; i < 3; ++i) window->refreshAll();
    EXPECT_EQ(restacks.count, 0);

    window->act([&] { game.show(game.Formstart()); });
    EXPECT_GT(children.indexOf(newGame), children.indexOf(launcher)) << "the screen shown last lies in front";
    window->act([&] { game.show(*game.find<start>()); });
    EXPECT_LT(children.indexOf(newGame), children.indexOf(launcher));
}

// Before the first paint the window builds the first screen only: the views of
// the screens loaded out of sight behind it follow once it has been painted.
TEST_F(MainWindowSmoke, ScreensOutOfSightGetTheirViewsAfterTheFirstPaint) {
    window.reset();
    window = std::make_unique<gui::MainWindow>(game);
    window->act([&] { game.show(game.start()); });
    auto built = [&](const char* name) {
        return window->centralArea()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) != nullptr;
    };
    ASSERT_TRUE(game.isLoaded<Form4>());
    ASSERT_FALSE(game.find<Form4>()->Visible);
    for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
    EXPECT_FALSE(built("screen_Form4")) << "built before the first paint";
    EXPECT_TRUE(built("screen_start"));

    window->show();
    test::turnUntil([&] { return built("screen_Form4"); });
}

namespace {
// The pieces of the work ahead, in the order they run.
struct Pieces : gui::EventProbe {
    std::vector<std::string> seen;
    std::function<void(const std::string&)> at;
    void eventStarts() override {}
    void eventEnds() override {}
    void pieceStarts(const char* what) override {
        seen.emplace_back(what);
        if (at) at(what);
    }
};
} // namespace

// The chance scene's pictures are drawn ahead on the pool and kept past the
// bounded cache, before its view is built ahead: its first showing in a
// match draws none of them. A match day's first chance comes a second or so
// after "start game", so after the views of the screens the career holds,
// the scene's is the first the work ahead makes ready.
TEST_F(MainWindowSmoke, TheChanceScenesPicturesAreDrawnAheadAndKeptFirst) {
    window.reset();
    Game shipped(ui, rnd, clock, snd, display, KS_PROGRAM_DIR);
    window = std::make_unique<gui::MainWindow>(shipped);
    window->act([&] { shipped.show(shipped.start()); });
    window->show();
    const action scene(shipped); // its start values name its pictures
    const std::vector<const Picture*> pictures{&scene.Image13, &scene.Image20, &scene.Image23, &scene.Image2};
    Pieces pieces;
    std::vector<std::string> missing;
    pieces.at = [&](const std::string& what) {
        if (what != "view kept of action: built") return;
        for (const Picture* p : pictures) {
            const QString file = gui::assetFileOf(QString::fromStdString(p->list), p->number);
            if (!gui::drawAssetAhead(file, QSize(480, 300), true)) missing.push_back(file.toStdString());
        }
    };
    window->setEventProbe(&pieces);
    window->finishWorkAhead();
    window->setEventProbe(nullptr);
    EXPECT_TRUE(missing.empty()) << "the view was built before its pictures were at hand: " << missing.front();
    auto first = std::find_if(pieces.seen.begin(), pieces.seen.end(),
                              [](const std::string& w) { return w.rfind("waiting view of ", 0) != 0; });
    ASSERT_NE(first, pieces.seen.end());
    EXPECT_EQ(*first, "view kept of action: pictures asked for");


    for (const Picture* p : pictures) {
        const QPixmap drawn = gui::assetPixmap(QString::fromStdString(p->list), p->number, QSize(480, 300));
        ASSERT_FALSE(drawn.isNull()) << p->list << p->number;
        QPixmapCache::clear();
        EXPECT_EQ(gui::assetPixmap(QString::fromStdString(p->list), p->number, QSize(480, 300)).cacheKey(),
                  drawn.cacheKey())
            << p->list << "/" << p->number << " drawn again";
    }
    window.reset(); // before the records it shows
}

// The work ahead loads no screen, runs no handler and leaves no widget
// behind but the views of loaded screens and those kept for a first use.
TEST_F(MainWindowSmoke, TheWorkAheadLeavesTheGameAsItWas) {
    const std::vector<std::string> loaded = game.loadLog();
    window->finishWorkAhead();
    ASSERT_TRUE(window->preparedAhead());
    EXPECT_EQ(game.loadLog(), loaded);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::set<QString> names;
    for (QObject* child : window->centralArea()->children()) {
        auto* v = qobject_cast<QWidget*>(child);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(names.insert(v->objectName()).second) << v->objectName().toStdString();
        const Screen* shown = nullptr;
        for (Screen* s : game.zOrder())
            if (window->viewOf(s) == v) shown = s;
        // The views kept ahead, out of sight, on the records their screens'
        // first uses will take.
        const Screen* record = &static_cast<gui::ScreenView*>(v)->screen();
        if (!shown && (record == &game.madeAhead<wm>() || record == &game.madeAhead<Form8>() ||
                       record == &game.madeAhead<action>() || record == &game.madeAhead<erg>() ||
                       record == &game.madeAhead<Form6>() || record == &game.madeAhead<Form7>() ||
                       record == &game.madeAhead<titel>())) {
            EXPECT_FALSE(v->isVisible()) << v->objectName().toStdString();
            continue;
        }
        EXPECT_NE(shown, nullptr) << v->objectName().toStdString() << " shows no loaded screen";
    }
}
