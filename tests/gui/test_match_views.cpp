/*
 * Drives the match board (Form2) through the shared window fixture. Each test writes the screen's
 * model fields inside window->act, then reads the Qt widgets that mirror them by object name. The
 * checks cover label captions, which buttons and images show, the progress bar's value and range,
 * the board fitting the central area, and the pause timer following pauseArmed. The last test
 * checks that a half-time screen shown over the board keeps a click on the uncovered "O.K." strip
 * from playing a chance. SetUp must open the window and show Form2 before any test calls board().
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "match/Form2.h"
#include "GuiSupport.h"

using namespace ks;

class MatchViewSmoke : public test::WindowFixture {
protected:
    void SetUp() override {
        openWindow(game);
        // The match day is played with the toolbar on view.
        showToolbar();
        window->act([&] { game.show(game.Form2()); });
    }
    // board() looks the view up again on each call through game.find<Form2>(), so it reflects
    // whatever view is current at that moment.
    QWidget* board() { return window->viewOf(game.find<Form2>()); }
    // text() dereferences the findChild result directly, so the named QLabel must exist under the
    // board.
    QString text(const char* name) { return board()->findChild<QLabel*>(name)->text(); }
    // A chance of the player's side waits for "O.K.".
    void offerChance() {
        // Puts the board in the state of a pending chance at minute 45 of 90: the player on the
        // field, label 12 and "O.K." shown, and the week button (Command1) hidden.
        window->act([&] {
            Form2& f = game.Form2();
            f.aufg.Caption = PlayerStatus::OnTheField;
            f.hze.Value = 45;
            f.Label2[12].Visible = true;
            f.cf.Caption = "FC Brenzbach 04";
            f.cok.Visible = true;
            f.Command1.Visible = false;
        });
    }
};

TEST_F(MatchViewSmoke, BoardShowsTheRecordAndFitsTheCentralArea) {
    window->act([&] {
        Form2& f = game.Form2();
        const char* captions[] = {"match day", "3", "FC Brenzbach 04", "SV Eichwalde", "home match", "67", "72"};
        // Writes captions 0 to 6 into Label2; each view label is named "Label2_" plus its index,
        // which is how Label2_0, Label2_2 and Label2_6 are read back below.
        for (size_t i = 0; i < std::size(captions); ++i) f.Label2[i].Caption = captions[i];
        f.aufg.Caption = PlayerStatus::OnTheField;
        f.tb.Caption = "3";
        f.ta.Caption = "1";
        f.hze.Value = 63;
        f.Label2[12].Visible = true;
        f.cf.Caption = "FC Brenzbach 04";
        f.toran.Caption = " GOAL ";
        f.cok.Visible = true;
        f.Command1.Visible = false;
    });
    QWidget* v = board();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(text("Label2_0"), "match day");
    EXPECT_EQ(text("Label2_2"), "FC Brenzbach 04");
    EXPECT_EQ(text("Label2_6"), "72");
    // The score shows as three labels, which join here as "3" + "-" + "1".
    EXPECT_EQ(text("tb") + text("minus") + text("ta"), "3-1");
    EXPECT_EQ(text("aufg"), "on the field");
    EXPECT_EQ(v->findChild<QProgressBar*>("hze")->value(), 63);
    // The bar runs from minute 0 to 90, so a value of 63 means minute 63.
    EXPECT_EQ(v->findChild<QProgressBar*>("hze")->maximum(), 90);
    EXPECT_TRUE(v->findChild<QLabel*>("Label2_12")->isVisible());
    EXPECT_FALSE(v->findChild<QLabel*>("Label1")->isVisible());
    // Only cok was set visible and Command1 was set hidden; start and weiter were not touched, so
    // "cok" alone must show.
    for (const char* b : {"start", "cok", "weiter", "Command1"})
        EXPECT_EQ(v->findChild<QPushButton*>(b)->isVisible(), std::string_view(b) == "cok") << b;
    // No image is set directly. Of Image1 to Image7, only Image6 is expected to show for this
    // state.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(v->findChild<QLabel*>(QString("Image%1").arg(i))->isVisible(), i == 6) << i;

    // The whole board lies inside the central area of the window.
    QRect area = window->centralArea()->rect();
    // On failure, the message prints the central area's size.
    EXPECT_TRUE(fitsCentralArea(v)) << area.width() << "x" << area.height();

    test::saveShot(*window, "form2");
}

// With no fields written, the first label shows its default "Match Day" and only the week button
// is on offer.
TEST_F(MatchViewSmoke, FreshBoardOffersOnlyTheWeekButton) {
    QWidget* v = board();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text("Label2_0"), "Match Day");
    EXPECT_FALSE(v->findChild<QLabel*>("Label2_12")->isVisible());
    for (const char* b : {"start", "cok", "weiter", "Command1"})
        EXPECT_EQ(v->findChild<QPushButton*>(b)->isVisible(), std::string_view(b) == "Command1") << b;
    EXPECT_EQ(v->findChild<QPushButton*>("Command1")->text(), "starting next week");
}

// The board has a single QTimer child. It runs at a 1 ms interval only while pauseArmed is
// nonzero, and it stops again when the flag returns to 0.
TEST_F(MatchViewSmoke, ThePauseTimerRunsOnlyWhileAPauseIsArmed) {
    auto* pause = board()->findChild<QTimer*>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->isActive()) << "a board waiting for the player keeps the processor idle";
    window->act([&] { game.Form2().pauseArmed = 1; });
    EXPECT_TRUE(pause->isActive());
    EXPECT_EQ(pause->interval(), 1);
    window->act([&] { game.Form2().pauseArmed = 0; });
    EXPECT_FALSE(pause->isActive());
}

// The screen between parts is smaller than the board: a strip of "O.K."
// shows beside it. A click there must not play a chance behind the pause.
TEST_F(MatchViewSmoke, TheOKStripCannotBeClickedUnderTheScreenBetweenParts) {
    // The chance is set up before the half-time screen is shown, so the HZ view opens on top of a
    // board that is waiting for "O.K.".
    offerChance();
    window->act([&] {
        HZ& hz = game.HZ();
        hz.Label5.Caption = BreakTitle::Halftime;
        game.show(hz);
    });
    QWidget* area = window->centralArea();
    auto* cok = board()->findChild<QPushButton*>("cok");
    QWidget* pause = window->viewOf(&game.HZ());
    ASSERT_TRUE(pause->isVisible());
    // Takes a point horizontally centred on cok and 4 px above its bottom edge, in the central
    // area's coordinates. The next line asserts that the pause screen does not cover this point.
    QPoint strip = cok->mapTo(area, QPoint(cok->width() / 2, cok->height() - 4));
    ASSERT_FALSE(pause->geometry().contains(strip)) << "the strip is in the open";
    // childAt returns the topmost widget at that point. It must be cok or part of the board, so
    // the click below really lands on the strip.
    QWidget* hit = area->childAt(strip);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == cok || board()->isAncestorOf(hit));
    test::saveShot(*window, "form2_under_halftime");

    // Fifty draws are queued. Playing a chance would consume some of them, so an unchanged size of
    // 50 proves that nothing was drawn.
    rnd.script.assign(50, 0.5);
    // The click position is converted into hit's own coordinates, as QTest expects.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(area, strip));
    Form2& f = game.Form2();
    EXPECT_EQ(rnd.script.size(), 50u) << "no chance was played";
    EXPECT_TRUE(f.cok.Visible);
    EXPECT_EQ(f.toran.Caption, "");
    EXPECT_EQ(f.hze.Value, 45);
    EXPECT_TRUE(game.HZ().Visible);
    EXPECT_TRUE(pause->isVisible());

    // Once the pause is gone, the board's buttons are in play again.
    window->act([&] { game.hide(game.HZ()); });
    EXPECT_TRUE(cok->isEnabled());
}
