// A screen that comes to the front by a press of the mouse takes the keys
// itself, or on a button whose press changes nothing lasting: a Space or
// Return typed by habit afterwards never marries, buys, sells, spends or ends
// anything. Each screen is brought up as a player does, and then the keys go
// to whatever has the focus.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

#include "chance/HZ.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/depot.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/saison.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/SaveGame.h"
#include "GuiSupport.h"

using namespace ks;

class KeysOnTheFront : public test::ShippedWindow {
protected:
    void SetUp() override {
        rnd.script.assign(20000, 0.5); // quiet weeks
        openWindow(shipped);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->act([&] {
            auto& fs = shipped.Formstart();
            fs.Text1_Change("Ana Duarte");
            fs.Command1_Click();
            // Money for every deal on offer, and a bride at the paper.
            shipped.Form5().Label1[7].Caption = "100000000";
        });
    }
    // The week's paper offers a marriage, as the private-life week writes it.
    void offerABride() {
        shipped.erg().frau.Caption = "Susi Sonnenschein";
        shipped.erg().Command1.Visible = true;
    }
    void press(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QWidget* key(const char* k) {
        return window->findChild<QToolBar*>("tlbMDI")->widgetForAction(window->findChild<QAction*>(QString("tlb_") + k));
    }
    QWidget* button(const Screen& s, const char* name) { return view(s)->findChild<QPushButton*>(name); }

    // The career as a saved game holds it, the screens on view and the locks.
    std::string career() {
        std::ostringstream o;
        for (const std::string& line : SaveGameLines(shipped)) o << line << "\n";
        for (const Screen* s : shipped.zOrder())
            if (s->Visible) o << s->name() << " ";
        const frmMDI& mdi = shipped.frmMDI();
        for (const auto& b : mdi.tlbMDI.Buttons) o << b.Enabled;
        for (const MenuItem* m : {&mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnuNeu, &mdi.mnutor}) o << m->Enabled;
        return o.str();
    }
    // Space, Return and Enter on whatever has the keys change nothing.
    void keysChangeNothing(const char* screen) {
        const std::string before = career();
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr) << screen;
            QTest::keyClick(f, k);
            auto* b = qobject_cast<QAbstractButton*>(f);
            EXPECT_EQ(career(), before) << screen << ": key " << k << " on " << f->objectName().toStdString()
                                        << (b ? " \"" + b->text().toStdString() + "\"" : std::string());
        }
    }
};

TEST_F(KeysOnTheFront, EveryScreenAPressBringsUpTakesTheKeysHarmlessly) {
    struct Case {
        const char* screen;
        std::function<QWidget*()> press; // what the player clicks to bring it up
        std::function<QWidget*()> back;  // and to leave it, if not the toolbar
    };
    const Case cases[] = {
        {"the private screen", [&] { return key("Privat"); }, nullptr},
        {"the depot", [&] { return button(shipped.Form5(), "Command2"); }, [&] { return button(shipped.depot(), "Command3"); }},
        {"the casino", [&] { return button(shipped.Form5(), "Command1_0"); }, [&] { return button(shipped.frmcasino(), "end"); }},
        {"public-relations spending", [&] { return button(shipped.Form5(), "Command3"); },
         [&] { return button(shipped.geldpunkt(), "Command1"); }},
        {"the paper with a bride", [&] {
             window->act([&] { offerABride(); });
             return key("Zeitung");
         }, nullptr},
        {"public relations", [&] { return key("presse"); }, nullptr},
        {"the national team", [&] { return key("National"); }, nullptr},
        {"the career score", [&] { return key("highscore"); }, nullptr},
        {"the ranking", [&] { return key("Tabelle"); }, nullptr},
        {"the statistics", [&] { return key("Statistik"); }, nullptr},
        {"the training", [&] { return key("Training"); }, nullptr},
        {"the match day", [&] { return key("Spiel"); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_NO_FATAL_FAILURE(press(c.press()));
        ASSERT_NO_FATAL_FAILURE(keysChangeNothing(c.screen));
        if (c.back) {
            ASSERT_NO_FATAL_FAILURE(press(c.back()));
        }
    }
}

// The winter break's button hides the season screen under the pressing
// mouse, and the paper beneath comes to the front with its "get married".
TEST_F(KeysOnTheFront, AfterTheWinterBreakThePaperTakesTheKeysNotTheMarriage) {
    window->act([&] {
        Form2& f2 = shipped.Form2();
        f2.Spieltag = shipped.LeagueLastIndex; // the last match day of the first half
        f2.gewp = 0;
        shipped.Form1().Command1.Enabled = false; // trained enough
        f2.aufg.Caption = PlayerStatus::OnTheStand;
    });
    ASSERT_NO_FATAL_FAILURE(press(key("Spiel")));
    ASSERT_NO_FATAL_FAILURE(press(button(shipped.Form2(), "start")));
    for (int pause = 0; pause < 6 && shipped.HZ().Visible; ++pause) press(button(shipped.HZ(), "Command1"));
    ASSERT_NO_FATAL_FAILURE(press(button(shipped.Form2(), "Command1"))); // "starting next week"
    ASSERT_TRUE(shipped.isLoaded<saison>() && shipped.inFront(shipped.saison())) << "the winter break";
    ASSERT_NO_FATAL_FAILURE(keysChangeNothing("the winter break"));
    window->act([&] { offerABride(); });
    ASSERT_NO_FATAL_FAILURE(press(button(shipped.saison(), "Command1"))); // "Starting with back season"
    ASSERT_TRUE(shipped.inFront(shipped.erg()));
    ASSERT_TRUE(button(shipped.erg(), "Command1")->isVisible()) << "\"get married\" on offer";
    keysChangeNothing("the paper after the winter break");
    EXPECT_EQ(shipped.erg().Command1.Visible, true) << "still unmarried";
}
