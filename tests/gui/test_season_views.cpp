/*
 * Puts the season screens of the shipped window on view and checks that each shows its record: the
 * national team, the season break and end, the paper, the titles and the award screen. Most tests
 * write a screen's record inside window->act, show it through ScreenSwitch or ShowAtCorner, and
 * then read the widgets its view built. The check helper confirms that the card is visible and
 * fits the central area, and saves a shot. The other tests press buttons instead. They follow
 * control from the season screen to the paper, from the titles screen through the award screen,
 * and through a move abroad to the ranking of the new league.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "chance/erg.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "season/Form8.h"
#include "season/Breaks.h"
#include "shell/Formstart.h"
#include "state/Form3.h"
#include "match/Form2.h"
#include "shell/Navigation.h"
#include "state/Form4.h"
#include "GuiSupport.h"

using namespace ks;

class SeasonViews : public test::ShippedWindow {
protected:
    // The toolbar is shown before any card, so the central area that check measures is the one
    // left beside it.
    void SetUp() override {
        openWindow(shipped);
        showToolbar();
    }
    // Each card lies inside the central area.
    void check(QWidget* v, const char* shot) {
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isVisible());
        QRect area = window->centralArea()->rect();
        // On failure the message gives the shot's name and the central area's size, so a card that
        // spills over can be matched to its picture.
        EXPECT_TRUE(fitsCentralArea(v)) << shot << " " << area.width() << "x" << area.height();
        test::saveShot(*window, shot);
    }
};

TEST_F(SeasonViews, NationalSeasonAndNewspaperShowTheirRecords) {
    window->act([&] {
        national& n = shipped.national();
        n.nation.Caption = "Netherlands";
        n.Picture1.number = 7;
        n.team.Caption = "in the extended team";
        n.wmem.Caption = "World Cup Qualification";
        n.punktena.Caption = "7";
        n.freund.Caption = "Qualifying match";
        n.nagegner[0].Caption = "Portugal";
        n.nagegner[1].Caption = "81";
        n.tel.Caption = "The national coach accepts the advice of your coach and keeps an eye on you.";
        // The third button is disabled in the record only; the loop below expects exactly that one
        // disabled in the view.
        n.Command1[2].Enabled = false;
        shipped.Form4().nabo.Caption = "7";
        CoachViewLadder(shipped);
        ScreenSwitch(shipped, n);
    });
    QWidget* v = view(shipped.national());
    check(v, "national");
    EXPECT_EQ(text(v, "nation"), "Netherlands");
    EXPECT_EQ(text(v, "team"), "in the extended team");
    // butrainer is not assigned above, so its line comes from the calls run within act, with
    // Form4's nabo set to 7.
    EXPECT_EQ(text(v, "butrainer"), "The coach likes the way you play football.");
    EXPECT_EQ(text(v, "nagegner_1"), "81");
    EXPECT_FALSE(v->findChild<QLabel*>("Picture1")->pixmap().isNull());
    // Picture2 is not set by the test, yet it must still carry a picture once the screen is
    // switched in.
    EXPECT_FALSE(v->findChild<QLabel*>("Picture2")->pixmap().isNull());
    for (int i = 0; i < 3; ++i) {
        auto* b = v->findChild<QPushButton*>(QString("Command1_%1").arg(i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isEnabled(), i != 2) << i;
    }

    // The winter break as the screen starts: no final table, no offer.
    window->act([&] { ShowAtCorner(shipped, shipped.saison()); });
    v = view(shipped.saison());
    check(v, "saison_winter");
    for (const char* hidden : {"Shape1_0", "Shape1_1"}) EXPECT_FALSE(v->findChild<QFrame*>(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(v->findChild<QPushButton*>("wechsel")->isVisible());
    EXPECT_TRUE(v->findChild<QRadioButton*>("Option1_1")->isChecked());

    // The season end with an offer and the final table.
    window->act([&] {
        saison& s = shipped.saison();
        s.Label2[4].Caption = "End of season";
        s.ueber.Caption = "FC Brenzbach 04 is champion!";
        s.we[0].Caption = "Olympique Lavaux wants to sign you.";
        s.we[1].Caption = "Olympique Lavaux";
        s.we[2].Caption = "78";
        s.wechsel.Visible = true;
        for (auto& f : s.Image1) f.Visible = true;
        s.Command1.Caption = "Starting the new season.";
        // Points fall by three per place, so club 1 has 70 and club 18 has 70 - 3 * 17 = 19.
        for (int i = 0; i < 18; ++i) {
            s.tabver.AddItem("Club " + std::to_string(i + 1));
            s.punkteso.AddItem(std::to_string(70 - 3 * i));
        }
        // Five scorers with goals falling by one, from 25 down to 21.
        for (int i = 0; i < 5; ++i) {
            s.List1[3].AddItem("Scorer " + std::to_string(i + 1));
            s.List1[2].AddItem(std::to_string(25 - i));
        }
        // The lists and their labels start hidden, so each is made visible, or the table check
        // below would fail on isVisible.
        for (ListBox* l : {&s.tabver, &s.punkteso, &s.List1[2], &s.List1[3]}) l->Visible = true;
        for (Label* l : {&s.Label1[1], &s.Torl[0]}) l->Visible = true;
        for (auto& f : s.Shape1) f.Visible = true;
        ShowAtCorner(shipped, s);
    });
    v = view(shipped.saison());
    check(v, "saison");
    EXPECT_EQ(text(v, "Label2_4"), "End of season");
    auto* table = v->findChild<QTableWidget*>("tabver");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    // The ListBox tabver becomes a QTableWidget with one row per added item, so 18 items give rows
    // 0 to 17.
    EXPECT_EQ(table->rowCount(), 18);
    EXPECT_EQ(table->item(17, 0)->text(), "Club 18");
    auto* flag = v->findChild<QToolButton*>("Image1_5");
    ASSERT_NE(flag, nullptr);
    // The Image1 entries were made visible in the record above; flag 5 is drawn as a QToolButton
    // with its own tooltip.
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->toolTip(), "in die Niederlande wechseln");
    EXPECT_TRUE(v->findChild<QPushButton*>("wechsel")->isVisible());

    // A week with a marriage offer in the paper.
    window->act([&] {
        shipped.frmMDI().Label10.Caption = "FC Brenzbach 04";
        erg& e = shipped.erg();
        e.Label2[0].Caption = "World Football";
        e.ueber.Caption = "Netherlands - Portugal 2:1";
        e.spaz.Caption = "Jan Petersen played from the start and is third in the scorer list.";
        e.frau.Caption = "Susi Sonnenschein";
        e.priv.Caption = "would like to marry you !";
        e.sportl.Caption = "Your teammates likes you, that helps you perform in training. (Training Bonus +1)";
        e.Command1.Visible = true;
        ScreenSwitch(shipped, e);
    });
    v = view(shipped.erg());
    check(v, "erg");
    // ScreenSwitch to the paper leaves only the paper on view, so the national card shown earlier
    // is hidden.
    EXPECT_FALSE(view(shipped.national())->isVisible()); // the paper replaces the national screen
    EXPECT_EQ(text(v, "Label2_0"), "World Football");
    EXPECT_EQ(text(v, "frau"), "Susi Sonnenschein");
    // fin is not written in this week's record, so it shows the paper's default text.
    EXPECT_EQ(text(v, "fin"), "no news");
    auto* marry = v->findChild<QPushButton*>("Command1");
    ASSERT_NE(marry, nullptr);
    EXPECT_TRUE(marry->isVisible());
    // The button is only shown in the record; its caption comes from the paper's own layout.
    EXPECT_EQ(marry->text(), "get married");
}

TEST_F(SeasonViews, BreakButtonAndTitlesScreenReachTheirRecords) {
    // The winter break in front of the paper: the training choice and the
    // button reach the season screen's handlers.
    rnd.script.assign(64, 0.5); // the training screen's first week, opened by the break training
    window->act([&] {
        // The accessor's result is dropped: the paper is reached before the break, and the end of
        // this part expects its view to be on view.
        shipped.erg();
        ShowAtCorner(shipped, shipped.saison());
        shipped.saison().Command1.Caption = SeasonButton::WinterBreak;
        NavigationLock(shipped, 1, 18, LockAllItems);
    });
    QWidget* v = view(shipped.saison());
    ASSERT_NE(v, nullptr);
    v->findChild<QRadioButton*>("Option1_0")->click();
    // Each radio button writes its own index to breakTraining, and checking one clears the other.
    EXPECT_EQ(shipped.saison().breakTraining, 0);
    EXPECT_TRUE(v->findChild<QRadioButton*>("Option1_0")->isChecked());
    EXPECT_FALSE(v->findChild<QRadioButton*>("Option1_1")->isChecked());
    v->findChild<QRadioButton*>("Option1_1")->click();
    EXPECT_EQ(shipped.saison().breakTraining, 1);
    v->findChild<QPushButton*>("Command1")->click();
    // Pressing the button with the winter-break caption hides the season screen, brings the paper
    // up and enables saving.
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(view(shipped.erg())->isVisible());
    EXPECT_TRUE(shipped.frmMDI().mnuSpeichern.Enabled);

    // The titles screen of a season end.
    window->act([&] {
        titel& t = shipped.titel();
        t.tme.Caption = "FC Brenzbach 04";
        t.tpo.Caption = "SV Kaltenfeld";
        t.tch.Caption = "Olympique Lavaux";
        t.tue.Caption = "Real Montedor";
        t.ttor.Caption = "Jan Petersen";
        t.tfu.Caption = "Milo Varga";
        const char* down[3] = {"TSV Ohrbach", "SC Weidenau", "VfR Lindtal"};
        const char* up[3] = {"SpVgg Grafenstein", "FC Auenwald", "Eintracht Moorfeld"};
        for (size_t i = 0; i < 3; ++i) {
            t.tab[i].Caption = down[i];
            t.tauf[i].Caption = up[i];
        }
        ShowAtCorner(shipped, t);
    });
    v = view(shipped.titel());
    check(v, "titel");
    // Label2_6, tab_2 and tauf_0 come from the view's layout and from index 2 of down and index 0
    // of up, which shows each array mapping to its own numbered label.
    EXPECT_EQ(text(v, "Label2_6"), "Champions league winner");
    EXPECT_EQ(text(v, "tch"), "Olympique Lavaux");
    EXPECT_EQ(text(v, "tab_2"), "VfR Lindtal");
    EXPECT_EQ(text(v, "tauf_0"), "SpVgg Grafenstein");
    // The tournament frame stays hidden, since nothing in this record shows it.
    EXPECT_FALSE(v->findChild<QFrame*>("tournament")->isVisible());
    EXPECT_EQ(v->findChild<QPushButton*>("Command1")->text(), "Starting with season");
}

TEST_F(SeasonViews, AwardAndTitlesButtonsStartTheSeason) {
    rnd.script.assign(64, 0.5);
    window->act([&] {
        // The main window's player name is the same as the titles record's tfu, and the titles
        // screen's button then opens Form8.
        shipped.frmMDI().Label2.Caption = "Jan Petersen";
        titel& t = shipped.titel();
        t.tfu.Caption = "Jan Petersen";
        t.tme.Caption = "FC Brenzbach 04";
        t.tpo.Caption = "SV Kaltenfeld";
        shipped.erg();
        ShowAtCorner(shipped, t);
    });
    view(shipped.titel())->findChild<QPushButton*>("Command1")->click();
    QWidget* v = view(shipped.Form8());
    check(v, "form8");
    // Form8 shows the player's name, a fixed award line, the titles record's tpo and a picture.
    EXPECT_EQ(text(v, "Label1"), "Jan Petersen");
    EXPECT_EQ(text(v, "Label5"), "footballer of the year");
    EXPECT_EQ(text(v, "Label3"), "SV Kaltenfeld");
    EXPECT_FALSE(v->findChild<QLabel*>("Image1")->pixmap().isNull());
    v->findChild<QPushButton*>("Command1")->click();
    // Form8's button closes it and, as the break button does, brings the paper back and enables
    // saving.
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(view(shipped.erg())->isVisible());
    EXPECT_TRUE(shipped.frmMDI().mnuSpeichern.Enabled);
}

// A move abroad made with the mouse: a flag, "Change Team", the season
// screen's button and the titles screen's; the ranking then shows the new league.
TEST_F(SeasonViews, TransferAbroadByHand) {
    rnd.script.assign(600, 0.5);
    window->act([&] {
        auto& fs = shipped.Formstart();
        fs.Text1_Change("Hans");
        fs.Command1_Click();
        // These values, with SeasonEndBreak, must bring a season end whose change button is on
        // view, which the asserts below require.
        shipped.Form2().gesu = 5;
        shipped.Form4().Tor[0].Caption = "30";
        SeasonEndBreak(shipped);
    });
    QWidget* s = view(shipped.saison());
    ASSERT_TRUE(s->isVisible());
    ASSERT_TRUE(s->findChild<QPushButton*>("wechsel")->isVisible());
    s->findChild<QToolButton*>("Image1_3")->click(); // Spain
    s->findChild<QPushButton*>("wechsel")->click();
    // Taking the offer hides the change button, so a second click cannot take it again.
    EXPECT_FALSE(s->findChild<QPushButton*>("wechsel")->isVisible());
    // The club name in veralt is read while the season screen still shows it, before its button
    // moves on to the titles.
    const std::string club = shipped.saison().veralt.text();
    s->findChild<QPushButton*>("Command1")->click();
    QWidget* t = view(shipped.titel());
    ASSERT_TRUE(t->isVisible());
    check(t, "titel_season_end");
    t->findChild<QPushButton*>("Command1")->click();
    // Form8 is not on view after every season end, so its button is pressed only when it is loaded
    // and visible; isLoaded is tested first, so the accessor is not called for a screen that was
    // never loaded.
    if (shipped.isLoaded<Form8>() && shipped.Form8().Visible) view(shipped.Form8())->findChild<QPushButton*>("Command1")->click();

    EXPECT_EQ(shipped.Formstart().land, "Spain");
    // After the move, the main window names the club from the offer and the country is Spain.
    EXPECT_EQ(shipped.frmMDI().Label10.Caption, club);
    window->act([&] { shipped.frmMDI().tlbMDI_ButtonClick("Tabelle"); });
    QWidget* ranking = view(shipped.Form3());
    check(ranking, "ranking_abroad");
    auto* table = ranking->findChild<QTableWidget*>("strengths");
    ASSERT_NE(table, nullptr);
    // The ranking of the new league is expected with 20 rows, and with the player's club in the
    // row at Formstart's nr.
    EXPECT_EQ(table->rowCount(), 20);
    EXPECT_EQ(table->item(shipped.Formstart().nr, 0)->text().toStdString(), club);
}
