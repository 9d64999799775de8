/*
 * Drives the practice goal game through its window view. The fixture starts a career and opens the
 * game. The test holds a ring with the mouse while a fake clock runs, then reads the charge bar,
 * the hit or miss verdict and the counters. Finishing hides the view and brings back the ranking,
 * with the attempts reset.
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "life/Tor.h"
#include "shell/Formstart.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "GuiSupport.h"

using namespace ks;

class TorViewTest : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        openWindow(game);
        // In a career, where finishing leads on to the ranking; "start game"
        // opens the training screen, which trains the first week.
        rnd.script.assign(32, 0.5);
        window->act([&] {
            game.show(game.start());
            game.start().Command3_Click();
            game.Formstart().Text1_Change("Ana");
            game.Formstart().Command1_Click();
            game.frmMDI().mnutor_Click();
        });
        // The script is cleared so that draws left over from the career's start do not carry into
        // the test.
        rnd.script.clear();
    }
    // Looks up a child in the goal game's view, and gives null when that screen has no view.
    template <class W = QWidget> W* child(const char* name) {
        auto* v = window->viewOf(&game.Tor());
        return v ? v->findChild<W*>(name) : nullptr;
    }
};

TEST_F(TorViewTest, AShotOnARingIsTimedAndFinishingLeavesForTheRanking) {
    QWidget* v = window->viewOf(&game.Tor());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->pos(), QPoint(0, 0));
    EXPECT_TRUE(fitsCentralArea(v));
    EXPECT_EQ(text(game.Tor(), "Label1"), "Training - Beat the Goalie");
    EXPECT_EQ(text(game.Tor(), "Label21_3"), "Hits");
    EXPECT_FALSE(child<QLabel>("goal")->pixmap().isNull());
    EXPECT_FALSE(child<QLabel>("keeper")->pixmap().isNull());

    QWidget* ring = child("Image1_1");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    QTest::mousePress(ring, Qt::LeftButton);
    EXPECT_EQ(game.Tor().shotcharging, 1);
    // The charge follows the fake clock: 150 ms held shows 15 at the next timer tick, and 250 ms
    // in all shows 25 at release.
    clock.ms += 150;
    window->act([&] { game.Tor().Timer1_Timer(); });
    EXPECT_EQ(child<QProgressBar>("schu")->value(), 15);
    test::saveShot(*window, "tor_charging");
    clock.ms += 100;
    QTest::mouseRelease(ring, Qt::LeftButton);
    EXPECT_EQ(text(game.Tor(), "ere"), "Hit!");
    EXPECT_EQ(text(game.Tor(), "Versuche"), "1");
    EXPECT_EQ(text(game.Tor(), "treffer"), "1");
    EXPECT_EQ(child<QProgressBar>("schu")->value(), 25);
    test::saveShot(*window, "tor_hit");

    QWidget* other = child("Image1_0");
    QTest::mousePress(other, Qt::LeftButton);
    // Held 400 ms on the other ring, the shot goes past, yet the attempts count still rises.
    clock.ms += 400;
    QTest::mouseRelease(other, Qt::LeftButton);
    EXPECT_EQ(text(game.Tor(), "ere"), "Past!");
    EXPECT_EQ(text(game.Tor(), "Versuche"), "2");
    test::saveShot(*window, "tor_miss");

    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(game.Form3().Visible);
    EXPECT_EQ(game.Tor().Versuche.Caption, "0");
}
