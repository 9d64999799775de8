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
#include "life/Form6.h"
#include "life/Tor.h"
#include "life/ferns.h"
#include "season/Form8.h"
#include "season/national.h"
#include "season/titel.h"
#include "season/wm.h"
#include "shell/Formstart.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "shell/start.h"
#include "state/Form4.h"
#include "state/SaveGame.h"
#include "support/autoplay/Career.h"
#include "GuiSupport.h"

using namespace ks;

class KeysOnTheFront : public test::ShippedWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOn(shipped));
        window->act([&] {
            auto& fs = shipped.Formstart();
            fs.Text1_Change("Ana Duarte");
            fs.Command1_Click();
            // Money for every deal on offer, and a bride at the paper.
            shipped.Form5().Label1[7].Caption = "100000000";
        });
    }
    void openOn(Game& g) {
        g_ = &g;
        rnd.script.assign(20000, 0.5); // quiet weeks
        openWindow(g);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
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
    QWidget* key(const char* k) { return toolbarButton(k); }
    QWidget* button(const Screen& s, const char* name) { return view(s)->findChild<QPushButton*>(name); }

    // The career as a saved game holds it, the screens on view and the locks,
    // the high-score table;
    // and the launcher's ends: the program's, and a change of display mode.
    std::string career() {
        Game& g = *g_;
        std::ostringstream o;
        if (CareerStarted(g))
            for (const std::string& line : SaveGameLines(g)) o << line << "\n";
        for (const Screen* s : g.zOrder())
            if (s->Visible) o << s->name() << " ";
        const frmMDI& mdi = g.frmMDI();
        o << mdi.tlbMDI.Visible;
        for (const auto& b : mdi.tlbMDI.Buttons) o << b.Enabled;
        for (const MenuItem* m : {&mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnuNeu, &mdi.mnutor}) o << m->Enabled;
        o << " ended " << ui.endProgramCalls << " modes " << display.changes.size();
        // The high-score table the career entered, and whether it may still.
        if (const Form6* f6 = g.find<Form6>()) {
            o << "\nhigh scores " << f6->Command1.Enabled;
            for (const Label& row : f6->label2) o << " " << row.Caption.str();
        }
        return o.str();
    }
    // A menu item chosen in the menu bar: nothing left to press.
    QWidget* menu(const char* item) {
        EXPECT_TRUE(test::chooseFromMenu(*window, item));
        return nullptr;
    }
    // Brings a screen up as the case says, then types the keys.
    struct Case {
        const char* screen;
        std::function<QWidget*()> press; // what the player clicks to bring it up, or null for a menu item
        std::function<QWidget*()> back;  // and to leave it, if not the toolbar
    };
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.screen);
            if (QWidget* w = c.press()) {
                ASSERT_NO_FATAL_FAILURE(press(w));
            }
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_NO_FATAL_FAILURE(keysChangeNothing(c.screen));
            if (c.back) {
                ASSERT_NO_FATAL_FAILURE(press(c.back()));
            }
        }
    }
    Game* g_ = nullptr;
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
    run({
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
        // The launcher's rows end the program or change the display mode:
        // the keys reach them only where the player himself puts the focus.
        {"the launcher of \"End game\"", [&] { return menu("mnuDEnde"); }, nullptr},
        {"the statistics after \"Playing on\"", [&] { return button(shipped.start(), "Command7"); }, nullptr},
        {"the launcher of \"End game\" again", [&] { return menu("mnuDEnde"); }, nullptr},
        {"the private screen, leaving the launcher", [&] { return key("Privat"); }, nullptr},
        {"the practice game", [&] { return menu("mnutor"); }, [&] { return button(shipped.Tor(), "Command1"); }},
        {"the ranking after the practice game", [&] { return nullptr; }, nullptr},
        {"the training", [&] { return key("Training"); }, nullptr},
        {"the match day", [&] { return key("Spiel"); }, nullptr},
    });
}

// Before a career: the launcher as the program starts, the new-game screen,
// "End game" and the practice game over them.
class KeysBeforeACareer : public KeysOnTheFront {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOn(shipped));
        window->act([&] { shipped.show(shipped.start()); }); // as the program starts
    }
};

TEST_F(KeysBeforeACareer, TheLauncherAndTheNewGameScreenTakeTheKeysHarmlessly) {
    run({
        {"the launcher at the program start", [&] { return nullptr; }, nullptr},
        {"the new-game screen", [&] { return button(shipped.start(), "Command3"); }, nullptr},
        {"the launcher of \"End game\" before a career", [&] { return menu("mnuDEnde"); }, nullptr},
        {"the new-game screen after \"Playing on\"", [&] { return button(shipped.start(), "Command7"); }, nullptr},
        {"the practice game", [&] { return menu("mnutor"); }, [&] { return button(shipped.Tor(), "Command1"); }},
        {"the new-game screen after the practice game", [&] { return nullptr; }, nullptr},
    });
    EXPECT_FALSE(shipped.frmMDI().tlbMDI.Visible) << "no career started";
}

// The high score's "Highscore update" writes the table beside the program,
// so this career plays in a folder of its own.
class KeysInAFolderOfItsOwn : public KeysOnTheFront {
protected:
    void SetUp() override {
        copyPictures();
        ASSERT_NO_FATAL_FAILURE(openOn(game));
        window->act([&] {
            game.Formstart().Text1_Change("Ana Duarte");
            game.Formstart().Command1_Click();
        });
    }
};

TEST_F(KeysInAFolderOfItsOwn, TheHighScoreAfterItsUpdateAndNewGameTakeTheKeysHarmlessly) {
    run({
        {"the career score", [&] { return key("highscore"); }, nullptr},
        {"the career score after \"Highscore update\"", [&] {
             window->act([&] { game.Form6().score.Caption = "1000"; }); // a score that enters the table
             return button(game.Form6(), "Command1");
         }, nullptr},
    });
    EXPECT_EQ(game.Form6().label2[0].Caption, "Ana Duarte") << "the update entered the career";
    run({{"the new-game screen after \"New game\"", [&] { return menu("mnuNeu"); }, nullptr}});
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

// The season end of a career the automatic player has played up to its last
// match day: the season screen, the summer's tournament of a qualified
// nation, the titles, the award of the footballer of the year and the paper
// of the new season each take the keys as they come up, never on the press
// that changes team, starts the season or marries.
class KeysAtTheSeasonEnd : public KeysOnTheFront {
protected:
    void SetUp() override {
        checks.onFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        autoplay::CareerSetup setup;
        setup.seed = 3;
        career = std::make_unique<autoplay::Career>(setup, checks);
        Game& g = career->game();
        while (g.Form2().Spieltag < 2 * g.LeagueLastIndex && career->playWeek()) {
        }
        ASSERT_EQ(g.Form2().Spieltag, 2 * g.LeagueLastIndex) << "the last match day of the season";
        ASSERT_NO_FATAL_FAILURE(openOn(g));
    }
    ~KeysAtTheSeasonEnd() override { window.reset(); }
    autoplay::Checks checks;
    std::unique_ptr<autoplay::Career> career;
};

TEST_F(KeysAtTheSeasonEnd, EachScreenOfTheSeasonEndTakesTheKeysHarmlessly) {
    Game& g = career->game();
    window->act([&] {
        career->player().train();
        g.frmMDI().tlbMDI_ButtonClick("Spiel");
        ASSERT_TRUE(career->player().playMatch());
    });
    ASSERT_NO_FATAL_FAILURE(press(button(g.Form2(), "Command1"))); // "starting next week"
    ASSERT_TRUE(g.inFront(g.saison()));
    ASSERT_EQ(g.saison().Command1.Caption, SeasonButton::SeasonEnd);
    ASSERT_NO_FATAL_FAILURE(keysChangeNothing("the season end"));
    // A nation qualified for the summer's tournament, in a season before one.
    window->act([&] {
        g.national().qual.Caption = "qualified";
        g.Form4().saison.Caption = "2";
    });
    ASSERT_NO_FATAL_FAILURE(press(button(g.saison(), "Command1"))); // "Starting the new season."
    ASSERT_TRUE(g.isLoaded<wm>() && g.inFront(g.wm())) << "the tournament summer";
    ASSERT_NO_FATAL_FAILURE(keysChangeNothing("the tournament"));
    window->act([&] { autoplay::playTournamentSummer(g, career->player(), checks); });
    ASSERT_TRUE(g.inFront(g.titel()));
    ASSERT_NO_FATAL_FAILURE(keysChangeNothing("the titles after the tournament"));
    // The player is the footballer of the year, and a bride waits in the paper.
    window->act([&] {
        g.titel().tfu.Caption = g.frmMDI().Label2.Caption;
        g.erg().frau.Caption = "Susi Sonnenschein";
        g.erg().Command1.Visible = true;
    });
    ASSERT_NO_FATAL_FAILURE(press(button(g.titel(), "Command1"))); // "Starting with season"
    ASSERT_TRUE(g.inFront(g.Form8()));
    ASSERT_NO_FATAL_FAILURE(keysChangeNothing("the award"));
    ASSERT_NO_FATAL_FAILURE(press(button(g.Form8(), "Command1"))); // "continue"
    ASSERT_TRUE(g.inFront(g.erg()));
    ASSERT_TRUE(button(g.erg(), "Command1")->isVisible()) << "\"get married\" on offer";
    ASSERT_NO_FATAL_FAILURE(keysChangeNothing("the paper of the new season"));
    EXPECT_EQ(g.erg().Command1.Visible, true) << "still unmarried";
}

// Every screen that can be in front, with the launcher of "End game" over it
// and then with the statistics screen of "Playing on": a click on what shows
// of each screen beneath brings it forward only where the rule lets it (the
// career's screen that was in front, never one beneath a navigation lock),
// leaves no launcher open behind, takes and escapes no lock, and the keys
// typed after it change nothing.
class EveryScreenUnderTheLauncher : public KeysOnTheFront {
protected:
    // What the toolbar and the File menu let the player do.
    std::string navigation() {
        const frmMDI& mdi = shipped.frmMDI();
        std::ostringstream o;
        for (const auto& b : mdi.tlbMDI.Buttons) o << b.Enabled;
        for (const MenuItem* m : {&mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnuNeu, &mdi.mnutor}) o << m->Enabled;
        return o.str();
    }
    // A point of what shows of `s` beside the screens in front of it, on
    // nothing the player works with: the click is aimed at the screen, not
    // at one of its buttons. Null where no such point shows.
    QPoint bareStripOf(const Screen& s) {
        QWidget* v = view(s);
        std::vector<QRect> over;
        bool above = false;
        for (const Screen* t : shipped.zOrder()) {
            if (t == &s) above = true;
            else if (above && t->Visible)
                if (QWidget* f = view(*t)) over.push_back(f->geometry());
        }
        for (int y = 3; y < v->height(); y += 7)
            for (int x = 3; x < v->width(); x += 7) {
                const QPoint at = v->mapTo(window->centralArea(), QPoint(x, y));
                if (std::any_of(over.begin(), over.end(), [&](const QRect& r) { return r.contains(at); })) continue;
                bool bare = true;
                for (QWidget* w = v->childAt(x, y); w && w != v; w = w->parentWidget())
                    bare = bare && w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w);
                if (bare) return {x, y};
            }
        return {};
    }
    // Lays the launcher, or the statistics screen by "Playing on", over the career.
    void cover(bool statistics) {
        ASSERT_NO_FATAL_FAILURE(menu("mnuDEnde"));
        ASSERT_TRUE(EndGameLauncherInFront(shipped));
        if (statistics) {
            ASSERT_NO_FATAL_FAILURE(press(button(shipped.start(), "Command7")));
        }
    }
    // Back to the career as it was: the cover gone, its screen in front again.
    void uncover(Screen* front, bool statisticsShown) {
        window->act([&] {
            LeaveEndGameLauncher(shipped);
            if (!statisticsShown && shipped.isLoaded<Form4>()) shipped.hide(shipped.Form4());
            shipped.show(*front);
        });
    }
    void walk(const char* what) {
        Screen* front = shipped.zOrder().back();
        ASSERT_TRUE(front->Visible && shipped.inFront(*front)) << what;
        const bool statisticsShown = shipped.isLoaded<Form4>() && shipped.Form4().Visible;
        const std::string locks = navigation();
        std::vector<Screen*> shown;
        for (Screen* s : shipped.zOrder())
            if (s->Visible) shown.push_back(s);
        for (bool statistics : {false, true}) {
            for (Screen* s : shown) {
                if (statistics && s == shipped.find<Form4>()) continue;
                SCOPED_TRACE(std::string(what) + ": " + s->name() + (statistics ? " under the statistics" : " under the launcher"));
                ASSERT_NO_FATAL_FAILURE(cover(statistics));
                const QPoint at = bareStripOf(*s);
                if (!at.isNull()) {
                    const bool may = MayBringForward(shipped, *s);
                    // Only the screen the career had in front comes back:
                    // nothing comes over a lock, nor from beneath one.
                    EXPECT_EQ(may, s == front);
                    QTest::mouseClick(view(*s), Qt::LeftButton, {}, at);
                    EXPECT_EQ(shipped.inFront(*s), s == front);
                    ++clicks;
                    broughtForward += may;
                    EXPECT_EQ(navigation(), locks) << "a lock taken or escaped";
                    const start* launcher = shipped.find<start>();
                    EXPECT_TRUE(!launcher || !launcher->Visible || shipped.inFront(*launcher)) << "a launcher left open behind";
                    ASSERT_NO_FATAL_FAILURE(keysChangeNothing(s->name()));
                }
                uncover(front, statisticsShown);
                ASSERT_TRUE(shipped.inFront(*front));
            }
        }
        EXPECT_EQ(navigation(), locks);
    }
    int clicks = 0, broughtForward = 0;
    void newCareer() {
        rnd.script.assign(20000, 0.5);
        window->act([&] {
            shipped.frmMDI().mnuNeu_Click();
            shipped.Formstart().Text1_Change("Ana Duarte");
            shipped.Formstart().Command1_Click();
            shipped.Form5().Label1[7].Caption = "100000000";
        });
    }
    // The match day of the last week before the winter break, the player in the stand.
    void lastWeekOfTheFirstHalf() {
        window->act([&] {
            Form2& f2 = shipped.Form2();
            f2.Spieltag = shipped.LeagueLastIndex;
            f2.gewp = 0;
            shipped.Form1().Command1.Enabled = false;
            f2.aufg.Caption = PlayerStatus::OnTheStand;
        });
        press(key("Spiel"));
    }
};

TEST_F(EveryScreenUnderTheLauncher, APressBringsForwardOnlyTheCareersScreen) {
    struct Case {
        const char* screen;
        std::function<void()> bringUp; // by the player's presses, in a new career
    };
    const Case cases[] = {
        {"the training", [&] { press(key("Training")); }},
        {"the statistics", [&] { press(key("Statistik")); }},
        {"the private screen", [&] { press(key("Privat")); }},
        {"the depot", [&] { press(key("Privat")); press(button(shipped.Form5(), "Command2")); }},
        {"the casino", [&] { press(key("Privat")); press(button(shipped.Form5(), "Command1_0")); }},
        {"public-relations spending", [&] { press(key("Privat")); press(button(shipped.Form5(), "Command3")); }},
        {"the paper", [&] { press(key("Zeitung")); }},
        {"public relations", [&] { press(key("presse")); }},
        {"the TV show", [&] {
             press(key("presse"));
             window->act([&] { shipped.ferns().OpenShow(); }); // the invitation accepted
         }},
        {"the national team", [&] { press(key("National")); }},
        {"the career score", [&] { press(key("highscore")); }},
        {"the ranking", [&] { press(key("Tabelle")); }},
        {"the match day", [&] { press(key("Spiel")); }},
        {"half time", [&] {
             lastWeekOfTheFirstHalf();
             press(button(shipped.Form2(), "start"));
         }},
        {"the practice game over the training", [&] { press(key("Training")); menu("mnutor"); }},
        {"the practice game over the private screen", [&] { press(key("Privat")); menu("mnutor"); }},
        {"the winter break", [&] {
             lastWeekOfTheFirstHalf();
             press(button(shipped.Form2(), "start"));
             for (int pause = 0; pause < 6 && shipped.HZ().Visible; ++pause) press(button(shipped.HZ(), "Command1"));
             press(button(shipped.Form2(), "Command1")); // "starting next week"
         }},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        if (!first) newCareer();
        first = false;
        ASSERT_NO_FATAL_FAILURE(c.bringUp());
        ASSERT_NO_FATAL_FAILURE(walk(c.screen));
    }
    // Each case's own screen came back from under both covers, and the
    // screens beneath half time and the practice games stayed where they were.
    EXPECT_GE(broughtForward, 2 * 17 - 1);
    EXPECT_GE(clicks - broughtForward, 3 * 2);
}
