#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "GuiSupport.h"

using namespace ks;

class MatchDayView : public test::ShippedWindow {};

TEST_F(MatchDayView, StartMatchGoAndHalfTimeInTheWindow) {
    rnd.script.assign(4000, 0.5); // quiet minutes: no events, no attacks
    openWindow(shipped);
    window->act([&] {
        auto& fs = shipped.Formstart();
        fs.Text1_Change("Ana Duarte");
        fs.Command1_Click();
        shipped.Form2().Spieltag = 1; // a league match day
    });
    window->findChild<QAction*>("tlb_Spiel")->trigger();
    QWidget* board = window->viewOf(&shipped.Form2());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->isVisible());
    EXPECT_FALSE(window->findChild<QAction*>("tlb_Tabelle")->isEnabled()); // locked during the match
    auto* go = board->findChild<QPushButton*>("start");
    ASSERT_TRUE(go->isVisible());
    go->click();
    EXPECT_EQ(board->findChild<QProgressBar*>("hze")->value(), 45);
    QWidget* pause = window->viewOf(&shipped.HZ());
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isVisible());
    test::saveShot(*window, "halftime");
    pause->findChild<QPushButton*>("Command1")->click();
    // The player is on the field, so the final phase goes straight on to full time.
    EXPECT_EQ(board->findChild<QProgressBar*>("hze")->value(), 90);
    EXPECT_TRUE(board->findChild<QPushButton*>("Command1")->isVisible());
    test::saveShot(*window, "fulltime");
    board->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(window->findChild<QAction*>("tlb_Tabelle")->isEnabled());
}
