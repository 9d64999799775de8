// A cup week, a European week and a national week played by hand in the
// window: the buttons of the match board and of the screen between match
// parts carry each special match to its end, and the next week follows.

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Tournament.h"
#include "season/national.h"
#include "season/titel.h"
#include "season/wm.h"
#include "state/Form4.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "GuiSupport.h"

using namespace ks;

class SpecialWeeksView : public test::ShippedWindow {
protected:
    // Presses whatever button leads on until `done` (by default: "starting
    // next week" shows with nothing over the board).
    bool playByHand(QWidget* board, QWidget*& pause, std::function<bool()> done = {}) {
        for (int step = 0; step < 20; ++step) {
            if (!pause) pause = window->viewOf(&shipped.HZ());
            const bool paused = pause && pause->isVisible();
            if (done ? done() : board->findChild<QPushButton*>("Command1")->isVisible() && !paused) return true;
            if (paused) {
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
            ScreenSwitch(shipped, f2); // the league day played, its board in front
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

TEST_F(SpecialWeeksView, ATournamentSummerIsPlayedInTheWindow) {
    rnd.script.assign(200000, 0.5); // quiet minutes: every knock-out match is won on penalties
    openWindow(shipped);
    window->act([&] {
        auto& fs = shipped.Formstart();
        fs.Text1_Change("Ana Duarte");
        fs.Command1_Click();
        shipped.Form2().kader = 3;
        shipped.national().qual.Caption = "qualified";
        shipped.Form4().saison.Caption = "5";
        TournamentDraw(shipped);
    });
    QWidget* summer = window->viewOf(&shipped.wm());
    ASSERT_NE(summer, nullptr);
    ASSERT_TRUE(summer->isVisible());
    EXPECT_TRUE(fitsCentralArea(summer));
    EXPECT_EQ(text(shipped.wm(), "tur"), "World Cup");
    EXPECT_FALSE(summer->findChild<QLabel*>("ru_3")->isVisible());
    // The next opponent shows with its strength.
    auto nextOpponent = [&](size_t row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(text(shipped.wm(), "nsp"), QString::fromStdString(shipped.wm().geg[row].Caption.str()));
        EXPECT_EQ(text(shipped.wm(), "nspst"), QString::fromStdString(shipped.wm().gegst[row].Caption.str()));
        auto* strength = summer->findChild<QLabel*>("nspst");
        ASSERT_NE(strength, nullptr);
        EXPECT_TRUE(strength->isVisible());
    };
    nextOpponent(0);
    test::saveShot(*window, "tournament_draw");
    summer->findChild<QRadioButton*>("ein_1")->click(); // light training
    EXPECT_TRUE(shipped.wm().ein[1].Value);
    EXPECT_FALSE(shipped.wm().eins[0].Value);

    auto* next = summer->findChild<QPushButton*>("Command1");
    int matches = 0;
    for (; matches < 8 && next->text() != "End"; ++matches) {
        SCOPED_TRACE(matches);
        // Quiet matches end level: a nation with a win and a draw behind it
        // goes through with a third draw.
        if (matches == 2) window->act([&] { shipped.wm().wmp.Caption = "4"; });
        next->click();
        QWidget* board = window->viewOf(&shipped.Form2());
        ASSERT_TRUE(board->isVisible());
        QWidget* pause = nullptr;
        ASSERT_TRUE(playByHand(board, pause, [&] { return summer->isVisible(); }));
        if (matches == 3) {
            nextOpponent(4);
            test::saveShot(*window, "tournament_second_round");
        }
    }
    EXPECT_EQ(matches, 7); // level group matches, then every knock-out match won on penalties
    EXPECT_TRUE(summer->findChild<QLabel*>("welt")->isVisible());
    test::saveShot(*window, "tournament_over");
    next->click();
    QWidget* titles = window->viewOf(&shipped.titel());
    ASSERT_NE(titles, nullptr);
    EXPECT_TRUE(titles->isVisible());
    EXPECT_FALSE(summer->isVisible());
    test::saveShot(*window, "tournament_titles");
}

TEST_F(SpecialWeeksView, TheNationalCoachAnswersInTheWindow) {
    rnd.script.assign(64, 0.9);
    openWindow(shipped);
    window->act([&] {
        auto& fs = shipped.Formstart();
        fs.Text1_Change("Ana Duarte");
        fs.Command1_Click();
    });
    window->findChild<QAction*>("tlb_National")->trigger();
    QWidget* nat = window->viewOf(&shipped.national());
    ASSERT_TRUE(nat->isVisible());
    auto* call = nat->findChild<QPushButton*>("Command1_0");
    call->click();
    EXPECT_FALSE(call->isEnabled());
    EXPECT_EQ(text(shipped.national(), "tel"),
              "The national coach welcomes that you would like to play in the national team.");
    test::saveShot(*window, "national_coach");
}
