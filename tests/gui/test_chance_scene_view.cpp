/*
 * Drives the chance scene as a player would. Each test sets up one kind of chance on a match-day
 * board where the player is on the field. It then presses zones, options and buttons on the view
 * and checks both the widgets and the action record behind them. setUpChance follows the board's
 * chance button: it counts the chance, hides the board, enables every aim zone and lets
 * applyChanceSetup shape the scene for kind k. Random draws come from rnd.script and time comes
 * from clock.ms, so what the test puts there fixes the shot.
 */
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "chance/action.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "GuiSupport.h"

using namespace ks;

class ChanceSceneView : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        openTrainingScreen();
        openWindow(game);
        showToolbar();
        window->act([&] {
            game.hide(game.Formstart());
            Form2& f = game.Form2();
            const char* board[7] = {"match day", "7", "FC Brenzbach 04", "SV Eichwalde", "home match", "61", "58"};
            for (size_t i = 0; i < 7; ++i) f.Label2[i].Caption = board[i];
            f.aufg.Caption = PlayerStatus::OnTheField;
            game.show(f);
        });
    }
    // The chance button's set-up of chance k, as the match day makes it.
    void setUpChance(int k) {
        window->act([&] {
            Form2& f = game.Form2();
            // The first call turns the board's count into 1, which the penalty test reads back as
            // "1. score chance for you".
            f.chance = static_cast<int16_t>(f.chance + 1);
            action& a = game.action();
            a.Label1[1].Caption = str(f.chance);
            game.hide(f);
            // Every zone starts enabled here, so a zone found disabled later, as with kind 9, was
            // turned off by applyChanceSetup.
            for (auto& zone : a.Image16) zone.Enabled = true;
            f.applyChanceSetup(k);
            // The penalty test checks this placement as pos (0, 0) inside the central area.
            ShowAtCorner(game, a);
        });
    }
    action& scene() { return game.action(); }
    template <class W = QWidget> W* child(const char* name) {
        auto* v = window->viewOf(&game.action());
        return v ? v->findChild<W*>(name) : nullptr;
    }
};

TEST_F(ChanceSceneView, APenaltyIsShotByHoldingAZoneAndLettingGoOnTheMark) {
    setUpChance(1);
    QWidget* v = window->viewOf(&scene());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->pos(), QPoint(0, 0));
    EXPECT_TRUE(fitsCentralArea(v));
    EXPECT_EQ(child<QLabel>("was")->text(), "Penalty kick");
    EXPECT_EQ(child<QLabel>("Label1_1")->text() + child<QLabel>("Label1_0")->text(), "1. score chance for you");
    EXPECT_TRUE(child<QCheckBox>("Check1")->isVisible());
    EXPECT_FALSE(child("Frame1")->isVisible());
    EXPECT_TRUE(child("Image13")->isVisible());
    EXPECT_FALSE(child<QLabel>("Image13")->pixmap().isNull());
    test::saveShot(*window, "action_penalty");

    // Zone 10 (right column, middle) lies over that part of the goal's mouth.
    QWidget* zone = child("Image16_10");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->geometry(), QRect(344, 116, 104, 88));

    // The player ticks "Outplay the keeper", then takes the shot.
    QTest::mouseClick(child<QCheckBox>("Check1"), Qt::LeftButton);
    EXPECT_EQ(scene().tickFlag, 1);

    // The bar's timer stands still until a zone is held, then runs, and its tick moves the bar.
    auto* barTimer = v->findChild<QTimer*>();
    ASSERT_NE(barTimer, nullptr);
    EXPECT_FALSE(barTimer->isActive());
    // A full script before the shot fixes its outcome, and the count left afterwards shows whether
    // a later press drew anything.
    rnd.script.assign(24, 0.5);
    QTest::mousePress(zone, Qt::LeftButton);
    EXPECT_EQ(scene().heldFlag, 1);
    EXPECT_TRUE(barTimer->isActive());
    EXPECT_EQ(barTimer->interval(), 100);
    // The bar follows the fake clock at one point per 10 ms: 120 ms held gives 12, and 250 ms at
    // the release gives 25.
    clock.ms += 120;
    // Sending the timer event directly ticks the bar at once, with the clock where the test set
    // it, instead of waiting on the event loop.
    QTimerEvent tick(barTimer->timerId()); // the tick the event loop would deliver, now
    QCoreApplication::sendEvent(barTimer, &tick);
    EXPECT_EQ(child<QProgressBar>("schu")->value(), 12);
    test::saveShot(*window, "action_aiming");
    clock.ms += 130;
    QTest::mouseRelease(zone, Qt::LeftButton);
    EXPECT_EQ(scene().heldFlag, 0);
    EXPECT_FALSE(barTimer->isActive());
    EXPECT_EQ(scene().schu.Value, 25);
    EXPECT_EQ(child<QProgressBar>("schu")->value(), 25);
    EXPECT_FALSE(zone->isEnabled());
    EXPECT_TRUE(child("results")->isVisible());
    EXPECT_EQ(child<QLabel>("ergc")->text().toStdString(), scene().ergc.Caption.str());
    // What the view shows is what the outcome left in the record.
    for (auto [name, pic] : {std::pair{"Image13", &scene().Image13}, std::pair{"Image2", &scene().Image2},
                             std::pair{"Image18", &scene().Image18}, std::pair{"Image22", &scene().Image22},
                             std::pair{"Image3", &scene().Image3}})
        EXPECT_EQ(child(name)->isVisible(), pic->Visible) << name;
    test::saveShot(*window, "action_penalty_result");

    // One scene, one shot.
    const size_t left = rnd.script.size();
    // A second press and release on the disabled zone takes no draw, so the script keeps its
    // length.
    QTest::mousePress(zone, Qt::LeftButton);
    QTest::mouseRelease(zone, Qt::LeftButton);
    EXPECT_EQ(scene().heldFlag, 0);
    EXPECT_EQ(rnd.script.size(), left);

    rnd.script.assign(1, 0.0); // the coach keeps him on
    child<QPushButton>("Command1")->click();
    EXPECT_FALSE(v->isVisible());
    QWidget* board = window->viewOf(&game.Form2());
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(board->findChild<QPushButton*>("weiter")->isVisible());
    // Continue also unticks the check box, so the next scene starts with it clear.
    EXPECT_FALSE(child<QCheckBox>("Check1")->isChecked());
}

TEST_F(ChanceSceneView, TheGoalKickOffersTheChipAndTheStandardShot) {
    setUpChance(0);
    auto* chip = child<QRadioButton>("Option1_0");
    auto* standard = child<QRadioButton>("Option1_1");
    EXPECT_TRUE(child("Frame1")->isVisible());
    EXPECT_EQ(chip->text(), "try a chip shot");
    // For kind 0 the chip option starts chosen, and mau follows the pair: true for the chip, false
    // for the standard shot.
    EXPECT_TRUE(chip->isChecked());
    EXPECT_TRUE(scene().mau);
    QTest::mouseClick(standard, Qt::LeftButton);
    EXPECT_FALSE(scene().mau);
    EXPECT_TRUE(scene().Option1[1].Value);
    EXPECT_FALSE(scene().Option1[0].Value);
    test::saveShot(*window, "action_goal_kick");
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_TRUE(scene().mau);
}

TEST_F(ChanceSceneView, AChoiceChanceOffersItsPairAndNoShot) {
    // Kind 9 offers the los pair instead of a shot, so its zones come back disabled and a press on
    // one sets no held flag.
    setUpChance(9);
    EXPECT_TRUE(child<QPushButton>("los_0")->isVisible());
    EXPECT_EQ(child<QPushButton>("los_1")->text(), "Distance shot");
    EXPECT_FALSE(child<QPushButton>("konter_0")->isVisible());
    QWidget* zone = child("Image16_4");
    EXPECT_FALSE(zone->isEnabled());
    QTest::mousePress(zone, Qt::LeftButton);
    EXPECT_EQ(scene().heldFlag, 0);
    EXPECT_FALSE(child("power")->findChild<QLabel*>()->text().isEmpty());
    test::saveShot(*window, "action_solo_run");
}

TEST_F(ChanceSceneView, SavePosesAndTheBallBoyShowOverTheGoal) {
    setUpChance(5);
    window->act([&] {
        // After pose 11 the checks expect Image23 in place of Image13; only erga and ergc are
        // filled, and ergb stays hidden.
        scene().ShowScene(11);
        scene().Image3.Visible = true;
        scene().erga.Caption = "You shoot with all your might.";
        scene().ergc.Caption = "The keeper holds the ball.";
    });
    EXPECT_FALSE(child("Image13")->isVisible());
    EXPECT_TRUE(child("Image23")->isVisible());
    EXPECT_FALSE(child<QLabel>("Image23")->pixmap().isNull());
    EXPECT_TRUE(child("Image3")->isVisible());
    EXPECT_FALSE(child<QLabel>("Image3")->pixmap().isNull());
    EXPECT_FALSE(child("ergb")->isVisible());
    test::saveShot(*window, "action_save");
    window->act([&] {
        scene().Image23.Visible = false;
        scene().Image3.Visible = false;
        // With the save pose and the ball boy hidden, goalPicture is expected to put Image2 on
        // view.
        scene().goalPicture();
    });
    EXPECT_TRUE(child("Image2")->isVisible());
    EXPECT_FALSE(child<QLabel>("Image2")->pixmap().isNull());
    test::saveShot(*window, "action_goal");
    window->act([&] {
        scene().Image2.Visible = false;
        scene().Image22.Visible = true;
    });
    test::saveShot(*window, "action_clearance");
}
