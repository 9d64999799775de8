// A cup week, a European week and a national week played by hand in the
// window: the buttons of the match board and of the screen between match
// parts carry each special match to its end, and the next week follows.

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "shell/Formstart.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "GuiSupport.h"

using namespace ks;

class SpecialWeeksView : public test::ShippedWindow {
protected:
    // Presses whatever button leads on until "starting next week" shows.
    bool playByHand(QWidget* board, QWidget*& pause) {
        for (int step = 0; step < 20; ++step) {
            auto* next = board->findChild<QPushButton*>("Command1");
            if (next->isVisible() && !(pause && pause->isVisible())) return true;
            if (!pause) pause = window->viewOf(&shipped.HZ());
            if (pause && pause->isVisible()) {
                pause->findChild<QPushButton*>("Command1")->click();
            } else if (auto* go = board->findChild<QPushButton*>("start"); go->isVisible()) {
                go->click();
            } else {
                return false;
            }
        }
        return false;
    }
};

TEST_F(SpecialWeeksView, CupEuropeanAndNationalWeeksArePlayedInTheWindow) {
    struct Case {
        const char* what;
        int16_t afterDay;
        const char* kind;
        const char* shot;
        Label& (*record)(Game&); // where the week's opponent is recorded
    } cases[] = {
        {"cup", 1, "Cup round", "cup_week", [](Game& g) -> Label& { return g.Form3().pogegner[0]; }},
        {"European", 3, "Champions league", "european_week", [](Game& g) -> Label& { return g.Form3().intgegner[0]; }},
        {"national", 11, "Quali", "national_week", nullptr},
    };
    rnd.script.assign(100000, 0.5); // quiet minutes; the player is always called up
    openWindow(shipped);
    window->act([&] {
        auto& fs = shipped.Formstart();
        fs.Text1_Change("Ana Duarte");
        fs.Combo1.ListIndex = 0; // a Champions-league club
        fs.Combo1.Text = fs.Combo1.List(0);
        fs.Command1_Click();
    });
    const std::string club = shipped.Form3().Label1[2].Caption;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->act([&] {
            auto& f2 = shipped.Form2();
            f2.Spieltag = c.afterDay;
            // A star of his national team: the week's rating calls him up.
            shipped.Form1().Label3[6].Caption = "600";
            shipped.Form4().nabo.Caption = "20";
            f2.Command1_Click(); // the advance after the league day sets up the special week
            shipped.Form1().Command1_Click(); // the week's training
        });
        ASSERT_EQ(shipped.Form3().Label1[6].Caption, c.kind);
        window->findChild<QAction*>("tlb_Spiel")->trigger();
        QWidget* board = window->viewOf(&shipped.Form2());
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->isVisible());
        QWidget* pause = nullptr;
        board->findChild<QPushButton*>("start")->click();
        test::saveShot(*window, c.shot);
        ASSERT_TRUE(playByHand(board, pause));
        const std::string opponent = shipped.Form2().Label2[3].Caption;
        board->findChild<QPushButton*>("Command1")->click();
        EXPECT_TRUE(window->findChild<QAction*>("tlb_Tabelle")->isEnabled());
        EXPECT_EQ(shipped.Form2().Spielart, Competition::League);
        EXPECT_EQ(shipped.Form2().Spieltag, c.afterDay + 1);
        EXPECT_EQ(shipped.Form3().Label1[2].Caption, club);
        if (c.record) {
            EXPECT_EQ((*c.record)(shipped).Caption, opponent);
        }
    }
    EXPECT_NE(shipped.national().punktena.Caption, "0"); // two level matches

    test::saveShot(*window, "after_special_weeks");
    window->findChild<QAction*>("tlb_Tabelle")->trigger(); // the runs on the ranking screen
    test::saveShot(*window, "ranking_runs");
}
