#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "support/autoplay/AutoPlayer.h"
#include "GuiSupport.h"

using namespace ks;

class LifeViews : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        std::string table;
        for (int k = 1; k <= 10; ++k) table += "Legend " + std::to_string(k) + "\r\n" + std::to_string(1100 - 100 * k) + "\r\n";
        folder.write("score.high", table);
        openWindow(game);
        showToolbar();
        window->act([&] { game.hide(game.Formstart()); });
    }
};

TEST_F(LifeViews, TheThreeScreensShowTheirRecords) {
    window->act([&] {
        Form5& f = game.Form5();
        f.Label1[11].Caption = "married to";
        f.Label1[16].Caption = "Sandra Superstar";
        f.Label1[12].Caption = "24";
        f.Label1[15].Caption = "1";
        f.Label1[9].Caption = "1265000";
        f.Picture1[3].number = PrivatePicture::Child;
        f.Picture1[0].number = PrivatePicture::SportsCar;
        f.Picture1[1].number = PrivatePicture::Villa;
        f.Command1[3].Enabled = false;
        f.injured[0].Caption = "injured";
        f.injured[1].Caption = "3";
        int16_t happy = 5;
        f.frau(happy);
        ScreenSwitch(game, f);
    });
    const Form5& f5 = game.Form5();
    ASSERT_NE(view(f5), nullptr);
    EXPECT_TRUE(view(f5)->isVisible());
    EXPECT_EQ(text(f5, "Label1_9"), "1265000");
    EXPECT_EQ(text(f5, "Label1_16"), "Sandra Superstar");
    EXPECT_EQ(text(f5, "zuf"), "happy");
    EXPECT_EQ(text(f5, "injured_0"), "injured");
    EXPECT_FALSE(view(f5)->findChild<QPushButton*>("Command1_3")->isEnabled());
    EXPECT_FALSE(view(f5)->findChild<QLabel*>("Picture1_2")->pixmap().isNull());
    EXPECT_TRUE(fitsCentralArea(view(f5)));
    shot("form5");

    // A click on the coach box reaches the record and its handler.
    view(f5)->findChild<QCheckBox*>("Check1")->click();
    EXPECT_EQ(game.Form5().fit, 1);
    EXPECT_EQ(text(f5, "Label1_18"), "-700");

    window->act([&] {
        Form6& f = game.Form6();
        f.score.Caption = "415";
        f.totalscore();
        f.staver.Caption = "* FC Brenzbach 04 * SV Eichwalde * ";
        f.meis[0].Caption = "60";
        f.meis[1].Caption = "2";
        f.endb.Caption = "Game over - you end your career in the second league.";
        ScreenSwitch(game, f);
    });
    const Form6& f6 = game.Form6();
    EXPECT_FALSE(view(f5)->isVisible());
    EXPECT_EQ(text(f6, "Label1_20"), "Average professional");
    EXPECT_EQ(text(f6, "scve"), "126");
    EXPECT_EQ(text(f6, "label2_0"), "Legend 1");
    EXPECT_EQ(text(f6, "label2_19"), "100");
    EXPECT_EQ(text(f6, "meis_1"), "2");
    EXPECT_TRUE(text(f6, "endb").startsWith("Game over"));
    EXPECT_TRUE(fitsCentralArea(view(f6)));
    shot("form6");

    window->act([&] {
        Form7& f = game.Form7();
        f.Command1[2].Enabled = false;
        f.Label1.Caption = " The coach doesn't like crawlers. Your popularity with the coach sinks, but increases with the press.";
        ScreenSwitch(game, f);
    });
    const Form7& f7 = game.Form7();
    EXPECT_EQ(view(f7)->findChild<QPushButton*>("Command1_5")->text(), "TV appearance");
    EXPECT_FALSE(view(f7)->findChild<QPushButton*>("Command1_2")->isEnabled());
    EXPECT_TRUE(text(f7, "Label1").contains("crawlers"));
    EXPECT_TRUE(fitsCentralArea(view(f7)));
    shot("form7");
}

// A loaded game shows the private screen's property boxes as the saved one
// did: the loader's picture for "nothing owned" leaves the box as empty as a
// new career's.
TEST_F(LifeViews, TheEmptyPropertyBoxesLookTheSameAfterASaveAndALoad) {
    rnd.script.assign(16, 0.5); // screens opened on the way draw a few
    window->act([&] { autoplay::startCareer(game); });
    auto toPrivate = [&] { window->findChild<QAction*>("tlb_Privat")->trigger(); };
    const char* boxes[] = {"Picture1_0", "Picture1_1", "Picture1_3", "Picture1_4", "Picture2_0", "Picture2_1"};
    auto look = [&] {
        std::vector<QImage> seen;
        for (const char* name : boxes) seen.push_back(view(game.Form5())->findChild<QLabel*>(name)->grab().toImage());
        return seen;
    };
    toPrivate();
    const std::vector<QImage> saved = look();

    const std::string path = folder.file("Auto Player.qvl");
    ui.files = {path, path};
    window->findChild<QAction*>("mnuSpeichern")->trigger();
    window->findChild<QAction*>("mnuOeffnen")->trigger();
    ASSERT_EQ(ui.boxes.size(), 2u);
    ASSERT_EQ(ui.boxes[1].title, "Loaded.") << ui.boxes[1].text;
    toPrivate();
    ASSERT_TRUE(view(game.Form5())->isVisible());
    const std::vector<QImage> loaded = look();
    for (size_t i = 0; i < saved.size(); ++i) EXPECT_TRUE(loaded[i] == saved[i]) << boxes[i];
    shot("form5_loaded");
}

// Every caption of the private screen shows whole while the ones that change
// with the career hold their longest values: a label that keeps to one line
// is as wide as its text, one that wraps is tall enough for its lines.
TEST_F(LifeViews, ThePrivateScreensCaptionsFitAtTheirLongestValues) {
    struct Case {
        const char* label;
        Label Form5::*single;     // a single label of the record, or
        size_t line;              // this line of Label1
        const char* value;
    } cases[] = {
        {"zuf", &Form5::zuf, 0, "dissatisfied"},
        {"zuf", &Form5::zuf, 0, "absolutely happy"},
        {"zuf", &Form5::zuf, 0, "very content"},
        {"Label1_16", nullptr, 16, "Susi Sonnenschein"},
        {"Label1_11", nullptr, 11, "married to"},
        {"injured_0", nullptr, 0, "injured"},
        {"Label1_7", nullptr, 7, "-2147483648"},
        {"Label1_9", nullptr, 9, "4294967296"},
        {"vakt", &Form5::vakt, 0, "2147483647"},
    };
    window->act([&] { ScreenSwitch(game, game.Form5()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " = " + c.value);
        window->act([&] {
            Form5& f = game.Form5();
            if (std::string(c.label) == "injured_0") f.injured[0].Caption = c.value;
            else if (c.single) (f.*c.single).Caption = c.value;
            else f.Label1[c.line].Caption = c.value;
        });
        QCoreApplication::processEvents();
        auto* shown = view(game.Form5())->findChild<QLabel*>(c.label);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->text().toStdString(), c.value);
        // The value fits, and takes no room from any other caption.
        EXPECT_EQ(test::cutCaptions(*view(game.Form5())), std::vector<std::string>{});
    }
    shot("form5_longest");
}

// A purchase greys its button out. The keys go to the screen itself, not to
// the next purchase, where a stray Space would buy it; a press that buys
// nothing leaves them on the button pressed.
TEST_F(LifeViews, APurchaseLeavesTheKeysOffTheOtherPurchases) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->act([&] {
        game.Form5().Label1[7].Caption = "1000";
        ScreenSwitch(game, game.Form5());
    });
    QWidget* screen = view(game.Form5());
    auto press = [&](const char* name) {
        auto* b = screen->findChild<QPushButton*>(name);
        QTest::mouseClick(b, Qt::LeftButton);
        return b;
    };
    auto enabled = [&] {
        std::string on;
        for (size_t i = 1; i <= 10; ++i) on += game.Form5().Command1[i].Enabled ? '1' : '0';
        return on;
    };

    // Too dear: nothing is bought and the button keeps the keys.
    QPushButton* dear = press("Command1_10");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), dear);

    window->act([&] { game.Form5().Label1[7].Caption = "100000000"; });
    press("Command1_1");
    ASSERT_EQ(enabled(), "0111111111");
    EXPECT_EQ(QApplication::focusWidget(), screen);
    const std::string money = game.Form5().Label1[7].Caption;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(enabled(), "0111111111");
    EXPECT_EQ(game.Form5().Label1[7].Caption, money);
}
