/*
 * Checks the break screens that lie over the match board: the shoot-out and half-time boards of
 * HZ, and the chance scene of action. Each test fills a screen's record inside window->act, shows
 * it, and then reads the view's labels by object name. The fixture's board stands at 2:2 in minute
 * 30, so the score the shoot-out's continue writes onto it shows as a change.
 */
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "chance/action.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "GuiSupport.h"

using namespace ks;

class BreakViews : public test::WindowFixture {
protected:
    // The assets are copied before the window opens, so the views find their pictures in the
    // game's folder.
    void SetUp() override {
        copyPictures();
        openWindow(game);
        showToolbar();
        // A cup tie after extra time: the match board under the break screen.
        window->act([&] {
            game.hide(game.Formstart());
            Form2& f = game.Form2();
            const char* board[7] = {"Cup", "4", "FC Brenzbach 04", "SV Eichwalde", "home match", "67", "72"};
            for (size_t i = 0; i < 7; ++i) f.Label2[i].Caption = board[i];
            f.aufg.Caption = PlayerStatus::OnTheField;
            f.tb.Caption = "2";
            f.ta.Caption = "2";
            f.hze.Value = 30;
            game.show(f);
        });
    }
    // Looks a child up by object name in the screen's view; W defaults to QLabel, and an unknown
    // name gives null.
    template <class W = QLabel> W* child(const Screen& s, const char* name) { return view(s)->findChild<W*>(name); }
};

TEST_F(BreakViews, ShootOutBoardLiesOverTheMatchAndItsContinueEndsTheMatch) {
    window->act([&] {
        HZ& h = game.HZ();
        h.Label5.Caption = "Penalty kick";
        h.hb[0].Caption = "FC Brenzbach 04";
        h.hb[1].Caption = "SV Eichwalde";
        h.tb.Caption = "6";
        h.ta.Caption = "5";
        h.ab.Caption = "6";
        h.aa.Caption = "5";
        h.Label2[2].Caption = "FC Brenzbach 04";
        h.Label2[3].Caption = "SV Eichwalde";
        h.Label3.Caption = "Been lucky - you won!";
        // Making the result labels visible is what shows the resultBox frame; the half-time test
        // skips this step and expects the frame to stay hidden.
        for (Label* l : h.resultBox()) l->Visible = true;
        game.show(h);
    });
    const HZ& h = game.HZ();
    QWidget* v = view(h);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(text(h, "Label5"), "Penalty kick");
    // st_2 is a caption of the view itself: nothing in the record above sets it.
    EXPECT_EQ(text(h, "st_2"), "Score");
    EXPECT_EQ(text(h, "hb_0") + " " + text(h, "ab") + ":" + text(h, "aa") + " " + text(h, "hb_1"),
              "FC Brenzbach 04 6:5 SV Eichwalde");
    EXPECT_EQ(text(h, "Label3"), "Been lucky - you won!");
    EXPECT_EQ(text(h, "tb") + text(h, "minus") + text(h, "ta"), "6-5");
    EXPECT_TRUE(child<QFrame>(h, "resultBox")->isVisible());
    // At the corner, in front of the match board, inside the central area.
    QWidget* board = view(game.Form2());
    EXPECT_EQ(v->pos(), QPoint(0, 0));
    // A later place in the parent's list of children stacks a sibling in front, so this checks
    // that the shoot-out lies over the board.
    EXPECT_GT(v->parentWidget()->children().indexOf(v), v->parentWidget()->children().indexOf(board));
    EXPECT_TRUE(fitsCentralArea(v));
    EXPECT_LE(v->width(), 1000);
    EXPECT_LE(v->height(), 600);
    test::saveShot(*window, "hz_shootout");

    auto* go = child<QPushButton>(h, "Command1");
    EXPECT_EQ(go->text(), "continue");
    // Continue closes the shoot-out and leaves its 6:5 on the board in place of the fixture's 2:2;
    // the board's Command1 then shows.
    go->click();
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(text(game.Form2(), "tb") + ":" + text(game.Form2(), "ta"), "6:5");
    EXPECT_TRUE(view(game.Form2())->findChild<QPushButton*>("Command1")->isVisible());
}

TEST_F(BreakViews, HalfTimeBoardHidesTheEmptyResultBox) {
    window->act([&] {
        HZ& h = game.HZ();
        h.Label5.Caption = "halftime";
        h.hb[0].Caption = "FC Brenzbach 04";
        h.hb[1].Caption = "SV Eichwalde";
        h.ab.Caption = "1";
        h.aa.Caption = "0";
        h.Label1.Caption = "The fans demand your substitution. The coach doesn't react! ";
        game.show(h);
    });
    const HZ& h = game.HZ();
    EXPECT_EQ(text(h, "Label5"), "halftime");
    EXPECT_EQ(text(h, "Label1"), "The fans demand your substitution. The coach doesn't react! ");
    EXPECT_FALSE(child<QFrame>(h, "resultBox")->isVisible());
    test::saveShot(*window, "hz_halftime");
}

TEST_F(BreakViews, ChanceSceneShowsItsHeadlineOverTheGoal) {
    window->act([&] {
        action& a = game.action();
        a.was.Caption = "Penalty kick (after dive)";
        a.erg.Caption = "The audience waits for the penalty shot.";
        game.show(a);
    });
    const action& a = game.action();
    QWidget* v = view(a);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(text(a, "was"), "Penalty kick (after dive)");
    EXPECT_EQ(text(a, "erg"), "The audience waits for the penalty shot.");
    // A null pixmap would mean that the goal picture was not found among the copied assets.
    EXPECT_FALSE(child(a, "goal")->pixmap().isNull());
    EXPECT_EQ(child<QPushButton>(a, "Command1")->text(), "continue");
    EXPECT_TRUE(fitsCentralArea(v));
    test::saveShot(*window, "action");
}
