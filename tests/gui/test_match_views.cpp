#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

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
    QWidget* board() { return window->viewOf(game.find<Form2>()); }
    QString text(const char* name) { return board()->findChild<QLabel*>(name)->text(); }
};

TEST_F(MatchViewSmoke, BoardShowsTheRecordAndFitsTheCentralArea) {
    window->act([&] {
        Form2& f = game.Form2();
        const char* captions[] = {"match day", "3", "FC Brenzbach 04", "SV Eichwalde", "home match", "67", "72"};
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
    EXPECT_EQ(text("tb") + text("minus") + text("ta"), "3-1");
    EXPECT_EQ(text("aufg"), "on the field");
    EXPECT_EQ(v->findChild<QProgressBar*>("hze")->value(), 63);
    EXPECT_EQ(v->findChild<QProgressBar*>("hze")->maximum(), 90);
    EXPECT_TRUE(v->findChild<QLabel*>("Label2_12")->isVisible());
    EXPECT_FALSE(v->findChild<QLabel*>("Label1")->isVisible());
    for (const char* b : {"start", "cok", "weiter", "Command1"})
        EXPECT_EQ(v->findChild<QPushButton*>(b)->isVisible(), std::string_view(b) == "cok") << b;
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(v->findChild<QLabel*>(QString("Image%1").arg(i))->isVisible(), i == 6) << i;

    // The whole board lies inside the central area of the window.
    QRect area = window->centralArea()->rect();
    EXPECT_TRUE(fitsCentralArea(v)) << area.width() << "x" << area.height();

    test::saveShot(*window, "form2");
}

TEST_F(MatchViewSmoke, FreshBoardOffersOnlyTheWeekButton) {
    QWidget* v = board();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text("Label2_0"), "Match Day");
    EXPECT_FALSE(v->findChild<QLabel*>("Label2_12")->isVisible());
    for (const char* b : {"start", "cok", "weiter", "Command1"})
        EXPECT_EQ(v->findChild<QPushButton*>(b)->isVisible(), std::string_view(b) == "Command1") << b;
    EXPECT_EQ(v->findChild<QPushButton*>("Command1")->text(), "starting next week");
}
