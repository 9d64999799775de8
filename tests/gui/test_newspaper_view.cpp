/*
 * Plays the first week of a career by hand in the shipped window, with every scripted draw at 0.5.
 * It names the player, advances the week before match day 1 with the board's week button, and
 * plays the first match through the board and the HZ screen. It then advances a week so the paper
 * comes up, and checks the paper's labels. Finally it writes a marriage offer into the paper's
 * record, takes it with the paper's button, and reads the spouse on the private screen.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "GuiSupport.h"

using namespace ks;

// Adds nothing to the shipped-window fixture; it only gives these tests their own name.
class NewspaperView : public test::ShippedWindow {};

TEST_F(NewspaperView, AWeekAdvancedByHandShowsThePaperAndAnOfferCanBeTaken) {
    rnd.script.assign(6000, 0.5); // quiet minutes; a single week's news about the fans
    openWindow(shipped);
    window->act([&] {
        auto& fs = shipped.Formstart();
        fs.Text1_Change("Ana Duarte");
        fs.Command1_Click();
    });
    // The week before the first match day offers only the week button; it
    // sets up match day 1.
    auto* spiel = window->findChild<QAction*>("tlb_Spiel");
    spiel->trigger();
    QWidget* board = window->viewOf(&shipped.Form2());
    ASSERT_NE(board, nullptr);
    board->findChild<QPushButton*>("Command1")->click();
    // Disabling the training button in the record is what lets the next trigger reach the match
    // instead of the training screen.
    window->act([&] { shipped.Form1().Command1.Enabled = false; }); // trained enough
    spiel->trigger();
    board->findChild<QPushButton*>("start")->click();
    window->viewOf(&shipped.HZ())->findChild<QPushButton*>("Command1")->click();
    auto* week = board->findChild<QPushButton*>("Command1");
    // After the match the board's Command1 is the week button again, and it must be on view before
    // it is clicked.
    ASSERT_TRUE(week->isVisible());
    week->click();

    QWidget* paper = window->viewOf(&shipped.erg());
    ASSERT_NE(paper, nullptr);
    EXPECT_TRUE(paper->isVisible());
    auto text = [&](const char* name) { return paper->findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(text("Label2_0"), "Dori - Sports Magazine");
    // With every draw even, no goals are scored, so the result line holds " 0 : 0"; the message
    // prints the line if it does not.
    EXPECT_TRUE(text("ueber").contains(" 0 : 0")) << text("ueber").toStdString();
    // Whether he played or not, the page tells of him.
    EXPECT_TRUE(text("spaz").startsWith("Ana Duarte") || text("spa").startsWith("Ana Duarte"))
        << text("spaz").toStdString();
    EXPECT_EQ(text("frau"), "Your fans see you hit bars every night,");
    EXPECT_EQ(text("sportl"), "no news");
    EXPECT_EQ(text("fin"), "no news");
    test::saveShot(*window, "erg_week");

    // Next week a bride proposes; the button marries the player.
    window->act([&] {
        auto& e = shipped.erg();
        // Writing the captions and showing the button stands in for the next week's draw of an
        // offer.
        e.frau.Caption = "Zari Ruvor";
        e.priv.Caption = "would like to marry you !";
        e.Command1.Visible = true;
    });
    auto* marry = paper->findChild<QPushButton*>("Command1");
    ASSERT_TRUE(marry->isVisible());
    test::saveShot(*window, "erg_offer");
    marry->click();
    // The button hides itself once the offer is taken, so it cannot be taken twice.
    EXPECT_FALSE(marry->isVisible());
    window->findChild<QAction*>("tlb_Privat")->trigger();
    QWidget* life = window->viewOf(&shipped.Form5());
    ASSERT_NE(life, nullptr);
    EXPECT_TRUE(life->isVisible());
    // Label1_11 and Label1_16 on the private screen only read as married after the click on the
    // paper.
    EXPECT_EQ(life->findChild<QLabel*>("Label1_11")->text(), "married to");
    EXPECT_EQ(life->findChild<QLabel*>("Label1_16")->text(), "Zari Ruvor");
    EXPECT_EQ(life->findChild<QLabel*>("zuf")->text(), "content");
    test::saveShot(*window, "private_married");
}
