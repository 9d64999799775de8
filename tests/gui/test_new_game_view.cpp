/*
 * Clicks through the new-game screen (Formstart) from the start screen. The flow types a name,
 * picks a nation and a club, and tries sliders that are held to a budget. Starting the career then
 * shows Form3 and the toolbar, and the training screen follows. DamagedLeagueView cuts club files
 * short in the test folder and expects exactly one message box naming the file, whether the
 * program start reads it or a nation button does. A last test opens goal practice from the menu
 * before a career and checks that closing it restores the new-game screen.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/LineFile.h"
#include "life/Tor.h"
#include "match/Form1.h"
#include "shell/Formstart.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "GuiSupport.h"

using namespace ks;

class NewGameView : public test::ShippedWindow {
protected:
    // Opens the menu that holds `item` from the menu bar and picks the item, with the mouse.
    void pickFromMenu(const char* item) {
        auto* action = window->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr);
        QMenu* menu = nullptr;
        // Searches every menu; if several menus hold the action, the last one found wins.
        for (QMenu* m : window->findChildren<QMenu*>())
            if (m->actions().contains(action)) menu = m;
        ASSERT_NE(menu, nullptr);
        QMenuBar* bar = window->menuBar();
        // The menu title is clicked at the centre of its geometry in the bar. The item is then
        // clicked at the centre of its own geometry inside the opened menu.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())); // a menu bar opens only in the active window
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
};

TEST_F(NewGameView, ClickThroughTheNewGameScreenIntoTheCareer) {
    // Sixty-four draws of 0.5 cover the training screen's first week.
    rnd.script.assign(64, 0.5); // the training screen's first week draws
    openWindow(shipped);
    window->act([&] { shipped.show(shipped.start()); });
    window->viewOf(shipped.find<start>())->findChild<QPushButton*>("Command3")->click();

    QWidget* view = window->viewOf(&shipped.Formstart());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    auto* name = view->findChild<QLineEdit*>("Text1");
    QTest::keyClicks(name, "Ana Duarte");
    EXPECT_EQ(shipped.Formstart().Text1.Text, "Ana Duarte");
    // Nation buttons are named "nation_" plus the nation.
    view->findChild<QToolButton*>("nation_England")->click();
    EXPECT_EQ(shipped.Formstart().land, "England");
    auto* club = view->findChild<QComboBox*>("Combo1");
    ASSERT_EQ(club->count(), 20);
    // Emits activated directly, as a user's pick would, so Formstart's handler records index 1.
    club->activated(1);
    EXPECT_EQ(shipped.Formstart().Combo1.ListIndex, 1);
    // The keyboard is held to the budget too: a jump to 100 on one slider is refused.
    auto* speed = view->findChild<QSlider*>("Slider1_0");
    speed->setValue(100);
    EXPECT_EQ(shipped.Formstart().Slider1[0].Value, 100);
    speed->setValue(100);
    auto* shotStrength = view->findChild<QSlider*>("Slider1_1");
    shotStrength->setValue(100);
    EXPECT_EQ(shipped.Formstart().Slider1[1].Value, 5);
    EXPECT_EQ(shotStrength->value(), 5);
    // Slider1_7 is disabled.
    EXPECT_FALSE(view->findChild<QSlider*>("Slider1_7")->isEnabled());
    shot("formstart");

    view->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(window->findChild<QToolBar*>("tlbMDI")->isVisible());
    EXPECT_TRUE(window->viewOf(&shipped.Form3())->isVisible());
    EXPECT_FALSE(view->isVisible());
    // The central area's "desktop" property must be true once the career has started.
    EXPECT_TRUE(window->centralArea()->property("desktop").toBool()); // the desktop's colour behind the screens
    shot("career-start");

    window->findChild<QAction*>("tlb_Training")->trigger();
    EXPECT_TRUE(window->viewOf(&shipped.Form1())->isVisible());
    EXPECT_FALSE(window->viewOf(&shipped.Form3())->isVisible());
    shot("training");
}

// A damaged club file is refused with the same message whether the program
// start reads it or a nation button does.
class DamagedLeagueView : public test::WindowFixture {
protected:
    // Keeps the first 2 * records lines, two lines per club. For example, 17 keeps 34 lines of the
    // German file.
    void cutClubFile(const char* file, size_t records) {
        auto lines = readLines(folder.file(file));
        ASSERT_TRUE(lines);
        lines->resize(2 * records);
        ASSERT_TRUE(writeLines(folder.file(file), *lines));
    }
    void launch() {
        openWindow(game);
        window->act([&] { game.show(game.start()); });
        auto* play = window->viewOf(game.find<start>())->findChild<QPushButton*>("Command3");
        QTest::mouseClick(play, Qt::LeftButton);
    }
    // Counts the boxes whose text contains the file name in double quotes.
    size_t boxesNaming(const char* file) const {
        size_t n = 0;
        for (const auto& b : ui.boxes) n += b.text.find(std::string("\"") + file + "\"") != std::string::npos;
        return n;
    }
};

TEST_F(DamagedLeagueView, TheStartRefusesAGermanFileShortOfLeagueClubs) {
    cutClubFile("fussball.verein", 17);
    launch();
    EXPECT_EQ(boxesNaming("fussball.verein"), 1u);
    // The start refuses the file with one box and ends the program once.
    EXPECT_EQ(ui.endProgramCalls, 1);
}

// The launch runs with intact files, so no box may appear. Only then is the English file cut to 40
// clubs.
TEST_F(DamagedLeagueView, ANationButtonRefusesAFileShortOfCupClubs) {
    launch();
    ASSERT_TRUE(ui.boxes.empty());
    cutClubFile("fussball.england", 40);
    QWidget* view = window->viewOf(&game.Formstart());
    QTest::mouseClick(view->findChild<QToolButton*>("nation_England"), Qt::LeftButton);
    EXPECT_EQ(boxesNaming("fussball.england"), 1u);
    // A refused file leaves the nation at Germany, and the club list keeps its 18 clubs.
    EXPECT_EQ(game.Formstart().land, "Germany");
    EXPECT_EQ(view->findChild<QComboBox*>("Combo1")->count(), 18);
}

TEST_F(NewGameView, PracticeBeforeACareerLeadsBackToTheNewGameScreen) {
    rnd.script.assign(64, 0.5); // the training screen's first week draws
    openWindow(shipped);
    window->act([&] { shipped.show(shipped.start()); });
    QTest::mouseClick(window->viewOf(shipped.find<start>())->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QWidget* view = window->viewOf(&shipped.Formstart());
    ASSERT_TRUE(view && view->isVisible());
    auto* load = window->findChild<QAction*>("mnuOeffnen");
    auto* save = window->findChild<QAction*>("mnuSpeichern");
    auto* toolbar = window->findChild<QToolBar*>("tlbMDI");
    ASSERT_TRUE(load->isEnabled());

    // Goal practice is opened through the menu bar. While it is open, "Load game" is disabled.
    pickFromMenu("mnutor");
    QWidget* practice = window->viewOf(shipped.find<Tor>());
    ASSERT_TRUE(practice && practice->isVisible());
    EXPECT_FALSE(load->isEnabled());
    QWidget* ring = practice->findChild<QWidget*>("Image1_0");
    // Holding the press for 250 ms on the fake clock counts as one attempt.
    QTest::mousePress(ring, Qt::LeftButton);
    clock.ms += 250;
    QTest::mouseRelease(ring, Qt::LeftButton);
    EXPECT_EQ(shipped.Tor().Versuche.Caption, "1");
    QTest::mouseClick(practice->findChild<QPushButton*>("Command1"), Qt::LeftButton);

    // The new-game screen as it was: in front, "Load game" back, nothing to save.
    EXPECT_FALSE(practice->isVisible());
    EXPECT_TRUE(view->isVisible());
    // Form3 must not be loaded, or, if loaded, must not be visible.
    EXPECT_FALSE(shipped.isLoaded<Form3>() && shipped.Form3().Visible);
    EXPECT_TRUE(load->isEnabled());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(toolbar->isVisible());
    shot("formstart-after-practice");

    // And it starts the career.
    auto* name = view->findChild<QLineEdit*>("Text1");
    // The name field is clicked first so it has focus for the keys.
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, "Ana Duarte");
    QTest::mouseClick(view->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(window->viewOf(&shipped.Form3())->isVisible());
    EXPECT_EQ(shipped.frmMDI().Label2.Caption, "Ana Duarte");
}
