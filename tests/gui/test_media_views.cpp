// The high-score update, an interview and a whole TV show, clicked through
// the window.

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "life/Form6.h"
#include "life/Form7.h"
#include "life/ferns.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "GuiSupport.h"

using namespace ks;

// SetUp copies the pictures, opens the window with its toolbar and hides the start screen. It then
// fills the frame's labels with a player name and a club, and enables mnuNeu. Form4's fabo starts
// at "0" so that the interview test can see it rise.
class MediaViews : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        openWindow(game);
        showToolbar();
        window->act([&] {
            game.hide(game.Formstart());
            auto& mdi = game.frmMDI();
            mdi.Label2.Caption = "Kai Kestrel";
            mdi.Label3.Caption = "23";
            mdi.Label10.Caption = "FC Brenzbach 04";
            mdi.mnuNeu.Enabled = true;
            auto& f4 = game.Form4();
            f4.prbo.Caption = "6";
            f4.Tor[0].Caption = "12";
            f4.fabo.Caption = "0";
        });
    }
    // Returns null when the screen has no view, so callers can assert instead of dereferencing.
    template <class W = QWidget> W* child(const Screen& s, const char* name) {
        auto* v = view(s);
        return v ? v->findChild<W*>(name) : nullptr;
    }
    // A disabled or hidden button would silently ignore the click, so both states are asserted
    // first and the failure names the button.
    void click(const Screen& s, const char* name) {
        auto* b = child<QPushButton>(s, name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

// A score of 120 is placed in scbu[0]. Command1 enters it beside the player's name, and after one
// entry Command1 is disabled.
TEST_F(MediaViews, HighscoreUpdateEntersThePlayer) {
    window->act([&] {
        game.Form6().scbu[0].Caption = "120";
        game.frmMDI().tlbMDI_ButtonClick("highscore");
    });
    const Form6& f6 = game.Form6();
    ASSERT_TRUE(view(f6)->isVisible());
    EXPECT_EQ(text(f6, "score"), "120");
    click(f6, "Command1");
    EXPECT_EQ(text(f6, "label2_0"), "Kai Kestrel");
    EXPECT_EQ(text(f6, "label2_1"), "120");
    EXPECT_FALSE(child<QPushButton>(f6, "Command1")->isEnabled());
    shot("highscore_update");
}

// A name of forty letters enters the table elided, as the scorer list shows
// one, and the panels keep their widths through the update.
TEST_F(MediaViews, ALongNameEntersTheHighscoreElidedAndThePanelsStayPut) {
    // The assertion on the size guards the premise of the test: a 40-letter name.
    const std::string name = "Maximilian-Alexander Wolfgang Bernhardtt";
    ASSERT_EQ(name.size(), 40u);
    std::string table;
    // Writes ten entries with CRLF line ends, each a name line and a score line: "Ed 1" with 100,
    // down to "Ed 10" with 10 (110 - 10 * k). A score of 120 therefore beats every one of them.
    for (int k = 1; k <= 10; ++k) table += "Ed " + std::to_string(k) + "\r\n" + std::to_string(110 - 10 * k) + "\r\n";
    folder.write("score.high", table);
    window->act([&] {
        game.frmMDI().Label2.Caption = name;
        game.Form6().scbu[0].Caption = "120";
        game.frmMDI().tlbMDI_ButtonClick("highscore");
    });
    const Form6& f6 = game.Form6();
    // Processes pending events and activates the layout so that geometries are current, then
    // collects the rectangles of the QFrames whose "role" property is "panel".
    auto panels = [&] {
        QCoreApplication::processEvents(); // the layouts settle
        view(f6)->layout()->activate();
        std::vector<QRect> at;
        for (const QFrame* f : view(f6)->findChildren<QFrame*>())
            if (f->property("role").toString() == "panel") at.push_back(f->geometry());
        return at;
    };
    const std::vector<QRect> before = panels();
    ASSERT_EQ(before.size(), 3u);
    click(f6, "Command1");
    // The model keeps the full name; only the widget shows it shortened.
    ASSERT_EQ(f6.label2[0].Caption, name);
    EXPECT_EQ(panels(), before);
    const QString shown = text(f6, "label2_0");
    // Elision means the text ends in U+2026 (the ellipsis) and everything before it is a prefix of
    // the full name.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(QString::fromStdString(name).startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_EQ(test::cutCaptions(*view(f6)), std::vector<std::string>{});
    shot("highscore_long_name");
}

TEST_F(MediaViews, AnInterviewAndATvShowFromPublicRelations) {
    window->act([&] { game.frmMDI().tlbMDI_ButtonClick("presse"); });
    const Form7& f7 = game.Form7();
    ASSERT_TRUE(view(f7)->isVisible());
    // Queues one draw of 0.9 for the interview. It yields the headline story, raises fabo from "0"
    // to "2" and disables the interview button.
    rnd.push({0.9});
    click(f7, "Command1_3");
    EXPECT_TRUE(text(f7, "Label1").contains("headline story"));
    EXPECT_FALSE(child<QPushButton>(f7, "Command1_3")->isEnabled());
    EXPECT_EQ(game.Form4().fabo.Caption, "2");

    // A draw of 0.0 is queued for Command1_5, which opens the TV show.
    rnd.push({0.0});
    click(f7, "Command1_5");
    const ferns& show = game.ferns();
    QWidget* v = view(show);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(fitsCentralArea(v));
    EXPECT_TRUE(v->geometry().contains(view(f7)->geometry())) << "the show covers the screen it came from";
    EXPECT_EQ(text(show, "Label1"), "Today we'd like to welcome Mr. Kai Kestrel from FC Brenzbach 04.");
    EXPECT_EQ(text(show, "Command1_0_text"), "FC Brenzbach 04 is currently definitely the best team for me!");
    EXPECT_FALSE(child(show, "Frame1")->isVisible());
    EXPECT_FALSE(child<QLabel>(show, "Image1_5")->pixmap().isNull());
    shot("tv_interview");

    // Queues five draws for the next three answer clicks. They lead to the "Beat the Goalie" game,
    // with Frame1 shown and Command1_2 disabled.
    rnd.push({0.0, 0.5, 0.0, 0.99, 0.0});
    click(show, "Command1_1");
    click(show, "Command1_0");
    click(show, "Command1_1");
    EXPECT_EQ(text(show, "Label2"), "We go on, with our little game: \"Beat the Goalie\"");
    EXPECT_TRUE(child(show, "Frame1")->isVisible());
    EXPECT_FALSE(child<QPushButton>(show, "Command1_2")->isEnabled());
    EXPECT_EQ(text(show, "Label21_3"), "Hit");
    shot("tv_studio");

    // Six shots are taken: the first three at Image1_1, the last three at Image1_0. Between press
    // and release the fake clock advances 250 ms on even shots and 400 ms on odd ones. The result
    // is 6 attempts and 3 hits.
    for (int shotNo = 0; shotNo < 6; ++shotNo) {
        QWidget* ring = child(show, shotNo < 3 ? "Image1_1" : "Image1_0");
        QTest::mousePress(ring, Qt::LeftButton);
        clock.ms += shotNo % 2 ? 400 : 250;
        QTest::mouseRelease(ring, Qt::LeftButton);
    }
    EXPECT_EQ(text(show, "Versuche"), "6");
    EXPECT_EQ(text(show, "treffer"), "3");
    EXPECT_EQ(text(show, "ere"), "Thank you very much - for the great performance.");
    shot("tv_studio_done");
    // Toolbar button 2 stays disabled while the show runs. Closing the show with Command1_2
    // re-enables it, returns to Form7 and leaves Command1_5 disabled.
    ASSERT_FALSE(game.frmMDI().tlbMDI.Buttons[2].Enabled);
    click(show, "Command1_2");
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(view(f7)->isVisible());
    EXPECT_TRUE(game.frmMDI().tlbMDI.Buttons[2].Enabled);
    EXPECT_FALSE(child<QPushButton>(f7, "Command1_5")->isEnabled());
}
