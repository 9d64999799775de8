#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolTip>
#include <gtest/gtest.h>

#include "gui/MainWindow.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/start.h"
#include "support/Fakes.h"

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
