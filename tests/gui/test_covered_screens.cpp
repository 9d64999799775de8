// Only the screen in front takes the player's presses. After "starting next
// week" the newspaper, and at a break the season screen over it, lie on the
// match day: its buttons stay where they were, with the keyboard focus the
// click left on them, and nothing pressed there may reach them.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <sstream>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Tor.h"
#include "life/depot.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/saison.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "GuiSupport.h"

using namespace ks;

class CoveredMatchDay : public test::ShippedWindow {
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
        });
    }

    // The toolbar's "start match" key, clicked.
    void openMatchDay() {
        QWidget* key = toolbarButton("Spiel");
        ASSERT_NE(key, nullptr);
        QTest::mouseClick(key, Qt::LeftButton);
        ASSERT_TRUE(shipped.Form2().Visible);
    }
    // Kick-off, and "continue" at every pause, up to full time.
    void playToFullTime() {
        QTest::mouseClick(board()->findChild<QPushButton*>("start"), Qt::LeftButton);
        for (int pause = 0; pause < 6 && shipped.HZ().Visible; ++pause)
            QTest::mouseClick(view(shipped.HZ())->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        ASSERT_TRUE(weekButton()->isVisible()) << "full time";
    }
    QWidget* board() { return view(shipped.Form2()); }
    QPushButton* weekButton() { return board()->findChild<QPushButton*>("Command1"); }

    // What a second week advance or a kick-off would change: the match day,
    // the table, the training and fitness, and the locks of the toolbar and menus.
    std::string week() {
        std::ostringstream o;
        const Form2& f2 = shipped.Form2();
        o << "match day " << f2.Spieltag << " offset " << f2.a << " kind " << f2.Spielart << " round " << f2.Runde
          << " minute " << f2.hze.Value << "/" << f2.abc.text() << " kick-off " << f2.kickoffCount << " score "
          << f2.tb.Caption.str() << ":" << f2.ta.Caption.str() << " opponent " << f2.Label2[3].Caption.str()
          << " status " << f2.aufg.Caption.str() << " buttons " << f2.start.Visible << f2.Command1.Visible
          << f2.cok.Visible << f2.weiter.Visible << "\ntable";
        const Form3& f3 = shipped.Form3();
        for (int i = 0; i < f3.tabver.ListCount(); ++i) o << " " << f3.tabver.List(i) << "=" << f3.punkteso.List(i);
        o << "\npoints";
        for (int i = 0; i < f3.punkte.ListCount(); ++i) o << " " << f3.punkte.List(i);
        const Form1& f1 = shipped.Form1();
        o << "\nfitness " << f1.Label3[5].Caption.str() << " training " << f1.Command1.Enabled << "\nlocks ";
        const frmMDI& mdi = shipped.frmMDI();
        for (const auto& b : mdi.tlbMDI.Buttons) o << b.Enabled;
        for (const MenuItem* m : {&mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnuNeu, &mdi.mnutor}) o << " " << m->Enabled;
        return o.str();
    }

    // A point of a screen's view that no view in front of it covers.
    QPoint stripOf(const Screen& covered) { return test::stripOf(*window, shipped, covered); }

    // Where the keys go: the focus as the player's last press left it.
    static QWidget* focus() { return QApplication::focusWidget(); }

    // Every way to press "starting next week" or the kick-off under `front`.
    void pressUnder(const Screen& front) {
        QWidget* cover = view(front);
        ASSERT_NE(cover, nullptr);
        ASSERT_TRUE(cover->isVisible());
        ASSERT_TRUE(cover->geometry().contains(weekButton()->geometry().translated(board()->pos())))
            << "the week button lies under the screen in front";
        const std::string before = week();
        auto unchanged = [&](const char* press) {
            EXPECT_EQ(week(), before) << press;
            EXPECT_TRUE(cover->isVisible()) << press;
            ASSERT_NE(focus(), nullptr) << press;
            EXPECT_TRUE(focus() == cover || cover->isAncestorOf(focus()))
                << press << ": the screen in front holds the keys, not " << focus()->objectName().toStdString();
        };
        // The keys first, with the focus where the click of the advance left it.
        QTest::keyClick(focus(), Qt::Key_Space);
        unchanged("space");
        QTest::keyClick(focus(), Qt::Key_Return);
        unchanged("return");
        QTest::keyClick(focus(), Qt::Key_Enter);
        unchanged("enter");
        QTest::keyClick(focus(), Qt::Key_Tab);
        QTest::keyClick(focus(), Qt::Key_Space);
        unchanged("tab and space");
        QTest::mouseClick(weekButton(), Qt::LeftButton);
        unchanged("a click on the week button");
        QTest::keyClick(focus(), Qt::Key_Space);
        unchanged("space after the click");
        QWidget* go = board()->findChild<QPushButton*>("start");
        ASSERT_TRUE(go->isVisible()) << "next week's kick-off waits on the board";
        QTest::mouseClick(go, Qt::LeftButton);
        unchanged("a click on the kick-off");
    }
};

TEST_F(CoveredMatchDay, NothingPressedUnderTheNewspaperReachesTheMatchDay) {
    // The week before the first match day, then match day 1 played.
    openMatchDay();
    QTest::mouseClick(weekButton(), Qt::LeftButton);
    window->act([&] { shipped.Form1().Command1.Enabled = false; }); // trained enough
    openMatchDay();
    playToFullTime();
    QTest::mouseClick(weekButton(), Qt::LeftButton);
    ASSERT_EQ(shipped.Form2().Spieltag, 2) << "the click advanced the week";
    ASSERT_NE(shipped.Form3().punkte.List(0), "0") << "the table holds the first results";
    pressUnder(shipped.erg());
}

TEST_F(CoveredMatchDay, NothingPressedUnderTheSeasonScreenReachesTheMatchDay) {
    // The last match day of the first half, out of the cup: the advance
    // opens the winter break over the paper.
    window->act([&] {
        Form2& f2 = shipped.Form2();
        f2.Spieltag = shipped.LeagueLastIndex;
        f2.gewp = 0;
        shipped.Form1().Command1.Enabled = false; // trained enough
    });
    openMatchDay();
    playToFullTime();
    QTest::mouseClick(weekButton(), Qt::LeftButton);
    ASSERT_TRUE(shipped.isLoaded<saison>() && shipped.saison().Visible) << "the winter break opened";
    ASSERT_TRUE(shipped.erg().Visible);
    pressUnder(shipped.saison());
    test::saveShot(*window, "saison_over_match_day");
}

// "End game" and "Playing on" in the middle of a match: the statistics screen
// then stands over the board, and the match still goes on to its end with
// the player's mouse on what shows of the board, and by itself where the
// game goes on alone.
class EndGameInAMatch : public CoveredMatchDay {
protected:
    // The week before the first match day passed: the board of match day 1.
    void openMatchDayOne() {
        openMatchDay();
        QTest::mouseClick(weekButton(), Qt::LeftButton);
        window->act([&] { shipped.Form1().Command1.Enabled = false; }); // trained enough
        openMatchDay();
        ASSERT_TRUE(shipped.Form2().start.Visible);
    }
    // Match day 1 kicked off; minute 0 brings an attack of the opponent's,
    // whose chance plays itself once "O.K." is pressed.
    void kickOffIntoAnOpponentsChance() {
        openMatchDayOne();
        rnd.script.insert(rnd.script.begin(), {0.5, 0.95, 0.9, 0.0});
        QTest::mouseClick(board()->findChild<QPushButton*>("start"), Qt::LeftButton);
        ASSERT_TRUE(shipped.Form2().cok.Visible);
    }
    void endAndPlayOn() {
        window->findChild<QAction*>("mnuDEnde")->trigger();
        ASSERT_TRUE(shipped.isLoaded<start>() && shipped.start().Visible);
        QTest::mouseClick(view(shipped.start())->findChild<QPushButton*>("Command7"), Qt::LeftButton);
        ASSERT_FALSE(shipped.isLoaded<start>()) << "\"Playing on\" closes the launcher";
        ASSERT_TRUE(shipped.Form4().Visible);
    }
    // Clicks a button of the board where it shows beside the screens in front.
    void clickOnBoard(const char* name) {
        auto* b = board()->findChild<QPushButton*>(name);
        ASSERT_TRUE(b->isVisible()) << name;
        QRect shows;
        for (int y = 2; y < b->height() - 2 && shows.isNull(); y += 2)
            for (int x = 2; x < b->width() - 2 && shows.isNull(); x += 2)
                if (window->reaches(b, QPoint(x, y))) shows = QRect(x, y, 1, 1);
        ASSERT_FALSE(shows.isNull()) << name << " lies wholly under the screens in front";
        QTest::mouseClick(b, Qt::LeftButton, {}, shows.topLeft());
    }
    // "O.K." pressed on an opponent's chance, "End game" during the pause
    // after it, and the pause running out into half time: the player chose
    // the launcher, and sees it still.
    void endGameInThePauseUntilHalfTime() {
        ASSERT_NO_FATAL_FAILURE(kickOffIntoAnOpponentsChance());
        QTest::mouseClick(board()->findChild<QPushButton*>("cok"), Qt::LeftButton);
        ASSERT_EQ(shipped.Form2().pauseArmed.num(), 1) << "the board pauses after the chance";
        window->findChild<QAction*>("mnuDEnde")->trigger();
        // The pause ends while the launcher is in front: the match goes on.
        clock.ms += 5000;
        window->act([&] { shipped.Form2().Timer1_Timer(); });
        ASSERT_EQ(shipped.Form2().pauseArmed.num(), 0);
        ASSERT_TRUE(shipped.HZ().Visible) << "played on to half time";
        ASSERT_TRUE(shipped.inFront(shipped.start())) << "half time came over the launcher";
    }
    // The rest of the match as a player plays it: "continue" at each pause.
    void playOnToFullTime() {
        for (int pause = 0; pause < 8 && !shipped.Form2().Command1.Visible; ++pause) {
            ASSERT_TRUE(shipped.HZ().Visible) << "the match waits for nothing the player can press";
            QTest::mouseClick(view(shipped.HZ())->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        }
        ASSERT_TRUE(shipped.Form2().Command1.Visible) << "full time";
    }
};

TEST_F(EndGameInAMatch, BeforeKickOffGoIsPressedWhereItShows) {
    openMatchDayOne();
    endAndPlayOn();
    shot("playing_on_before_kick_off");
    clickOnBoard("start");
    EXPECT_GT(shipped.Form2().hze.Value, 0) << "kicked off";
    playOnToFullTime();
}

TEST_F(EndGameInAMatch, ThePauseAfterAnAutomaticChanceEndsUnderTheLauncher) {
    ASSERT_NO_FATAL_FAILURE(endGameInThePauseUntilHalfTime());
    QTest::mouseClick(view(shipped.start())->findChild<QPushButton*>("Command7"), Qt::LeftButton);
    shot("playing_on_at_half_time");
    playOnToFullTime();
}

// Going back to the match by a press on what shows of it leaves the launcher,
// as "Playing on" does: no "Game over!" waits behind the career.
TEST_F(EndGameInAMatch, APressOnHalfTimeBesideTheLauncherLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(endGameInThePauseUntilHalfTime());
    QWidget* pause = view(shipped.HZ());
    const QPoint aside = stripOf(shipped.HZ());
    ASSERT_FALSE(aside.isNull()) << "half time shows beside the launcher";
    QTest::mouseClick(pause, Qt::LeftButton, {}, aside);
    EXPECT_TRUE(shipped.inFront(shipped.HZ()));
    EXPECT_FALSE(shipped.isLoaded<start>()) << "the launcher left open behind the match";
    playOnToFullTime();
}

TEST_F(EndGameInAMatch, WhileOKWaitsItIsPressedWhereItShows) {
    ASSERT_NO_FATAL_FAILURE(kickOffIntoAnOpponentsChance());
    endAndPlayOn();
    clickOnBoard("cok");
    EXPECT_FALSE(shipped.Form2().cok.Visible) << "the chance was played";
    clock.ms += 5000;
    window->act([&] { shipped.Form2().Timer1_Timer(); });
    playOnToFullTime();
}

TEST_F(EndGameInAMatch, InAChanceSceneAPressOnWhatShowsBringsTheSceneBack) {
    openMatchDayOne();
    // Minute 0: an attack of the own side's; "O.K." opens the scene of a goal kick.
    rnd.script.insert(rnd.script.begin(), {0.5, 0.95, 0.0, 0.9, 0.5, 0.0});
    window->act([&] { shipped.Form2().aufg.Caption = PlayerStatus::OnTheField; });
    QTest::mouseClick(board()->findChild<QPushButton*>("start"), Qt::LeftButton);
    QTest::mouseClick(board()->findChild<QPushButton*>("cok"), Qt::LeftButton);
    ASSERT_TRUE(shipped.action().Visible) << "the chance scene";
    endAndPlayOn();
    QWidget* scene = view(shipped.action());
    auto* zone = scene->findChild<QWidget*>("stage")->childAt(60, 60);
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(window->reaches(zone)) << "the goal lies under the statistics screen";
    // A click on what shows of the scene brings it to the front again.
    const QPoint aside(scene->width() - 20, scene->height() / 2);
    ASSERT_TRUE(window->reaches(scene, aside));
    QTest::mouseClick(scene, Qt::LeftButton, {}, aside);
    ASSERT_TRUE(shipped.inFront(shipped.action()));
    ASSERT_TRUE(window->reaches(zone));
    // The shot, then "continue" on the scene and on the board.
    QTest::mousePress(zone, Qt::LeftButton);
    clock.ms += 300;
    window->act([&] { shipped.action().Timer1_Timer(); });
    QTest::mouseRelease(zone, Qt::LeftButton);
    ASSERT_TRUE(shipped.action().Command1.Enabled) << "the shot was taken";
    QTest::mouseClick(scene->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(shipped.Form2().weiter.Visible);
    QTest::mouseClick(board()->findChild<QPushButton*>("weiter"), Qt::LeftButton);
    playOnToFullTime();
}

// A press on what shows of the board under the paper brings nothing forward:
// the week is closed, and the board waits for the paper.
TEST_F(EndGameInAMatch, UnderThePaperAPressOnTheBoardBringsItNotForward) {
    openMatchDayOne();
    window->act([&] { shipped.Form2().aufg.Caption = PlayerStatus::OnTheStand; });
    playToFullTime();
    QTest::mouseClick(weekButton(), Qt::LeftButton);
    ASSERT_TRUE(shipped.inFront(shipped.erg()));
    const std::string before = week();
    for (int y = 0; y < board()->height(); y += 10)
        for (int x = 0; x < board()->width(); x += 10) QTest::mouseClick(board(), Qt::LeftButton, {}, QPoint(x, y));
    EXPECT_TRUE(shipped.inFront(shipped.erg()));
    EXPECT_EQ(week(), before);
}

// The toolbar is the only navigation between the screens, and a navigation
// lock holds until the activity that took it ends: presses on what shows of a
// screen beside a smaller one in front bring nothing forward and reach
// nothing, before a career too.
class NoWayAround : public test::ShippedWindow {
protected:
    void SetUp() override {
        rnd.script.assign(20000, 0.5);
        openWindow(shipped);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->act([&] { shipped.show(shipped.start()); }); // as the program starts
    }
    void startCareer() {
        // From the program start by the launcher's play button; after "New
        // game" the new-game screen is in front already.
        if (shipped.isLoaded<start>())
            QTest::mouseClick(view(shipped.start())->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        window->act([&] {
            auto& fs = shipped.Formstart();
            fs.Text1_Change("Ana Duarte");
            fs.Command1_Click();
        });
        ASSERT_TRUE(shipped.frmMDI().tlbMDI.Visible);
    }
    void toolbarKey(const char* key) {
        QWidget* b = toolbarButton(key);
        ASSERT_TRUE(b && b->isEnabled()) << key;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void menu(const char* item) {
        QAction* a = window->findChild<QAction*>(item);
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
    }
    // What a way around would change: the screens on view from back to
    // front, the toolbar's keys and the four menu items a lock takes.
    std::string navigation() {
        std::ostringstream o;
        for (const Screen* s : shipped.zOrder())
            if (s->Visible) o << s->name() << " ";
        o << "| keys";
        for (QAction* a : window->findChild<QToolBar*>("tlbMDI")->actions())
            if (a->objectName().startsWith("tlb_")) o << " " << a->objectName().toStdString() << a->isEnabled();
        o << " | menu";
        for (const char* m : {"mnuOeffnen", "mnuSpeichern", "mnuNeu", "mnutor"})
            o << " " << m << window->findChild<QAction*>(m)->isEnabled();
        return o.str();
    }
    // Clicks on every point of what shows of `covered` beside the screen in front.
    int clickAllOver(const Screen& covered) {
        QWidget* v = view(covered);
        int clicks = 0;
        for (int y = 4; y < v->height(); y += 12)
            for (int x = 4; x < v->width(); x += 12) {
                const QPoint at = v->mapTo(window->centralArea(), QPoint(x, y));
                if (frontView()->geometry().contains(at)) continue;
                QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(x, y));
                ++clicks;
            }
        return clicks;
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    QWidget* frontView() {
        for (auto s = shipped.zOrder().rbegin(); s != shipped.zOrder().rend(); ++s)
            if ((*s)->Visible)
                if (QWidget* v = view(**s)) return v;
        return nullptr;
    }
};

TEST_F(NoWayAround, AtTheStartTheNewGameScreenBesideTheLauncherStaysBehindIt) {
    const std::string before = navigation();
    ASSERT_TRUE(shipped.inFront(shipped.start()));
    EXPECT_GT(clickAllOver(shipped.Formstart()), 20);
    EXPECT_EQ(navigation(), before);
    EXPECT_TRUE(shipped.inFront(shipped.start()));
    EXPECT_TRUE(view(shipped.start())->findChild<QPushButton*>("Command3")->isVisible()) << "the play buttons";
    EXPECT_FALSE(window->findChild<QAction*>("mnuOeffnen")->isEnabled());
    EXPECT_EQ(shipped.Formstart().Text1.Text, "") << "nothing typed into the new-game screen";
}

TEST_F(NoWayAround, TheTrainingScreenBesideThePracticeGameStaysBehindIt) {
    ASSERT_NO_FATAL_FAILURE(startCareer());
    toolbarKey("Training");
    menu("mnutor");
    ASSERT_TRUE(shipped.inFront(shipped.Tor()));
    const std::string before = navigation();
    EXPECT_GT(clickAllOver(shipped.Form1()), 20);
    EXPECT_EQ(navigation(), before);
    EXPECT_TRUE(shipped.inFront(shipped.Tor()));
    // The practice game's own way out unlocks.
    QTest::mouseClick(view(shipped.Tor())->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_TRUE(window->findChild<QAction*>("mnuSpeichern")->isEnabled());
}

// After "Finish training" the ranking lies over the training screen the
// practice game was opened from, and no lock holds any more: a press on what
// shows of the training brings it forward, as a child window comes forward,
// with the keys on the screen itself; the next press starts the training
// week. The same press changed nothing while the practice game held its lock.
TEST_F(NoWayAround, AfterThePracticeGameAPressOnTheTrainingBesideTheRankingBringsItForward) {
    ASSERT_NO_FATAL_FAILURE(startCareer());
    // The first week closed, so that the training of the next one is open.
    toolbarKey("Spiel");
    QTest::mouseClick(view(shipped.Form2())->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    toolbarKey("Training");
    const Form1& f1 = shipped.Form1();
    ASSERT_TRUE(f1.Command1.Enabled) << "the week's training is open";
    QWidget* training = view(f1);
    menu("mnutor");
    const QPoint besidePractice = test::stripOf(*window, shipped, f1, true);
    ASSERT_FALSE(besidePractice.isNull()) << "the training shows beside the practice game";
    QTest::mouseClick(training, Qt::LeftButton, {}, besidePractice);
    EXPECT_TRUE(shipped.inFront(shipped.Tor())) << "the practice game's lock holds";

    QTest::mouseClick(view(shipped.Tor())->findChild<QPushButton*>("Command1"), Qt::LeftButton); // "Finish training"
    ASSERT_TRUE(shipped.inFront(shipped.Form3()));
    ASSERT_TRUE(f1.Visible);
    const QPoint besideRanking = test::stripOf(*window, shipped, f1, true);
    ASSERT_FALSE(besideRanking.isNull()) << "the training shows beside the ranking";
    QTest::mouseClick(training, Qt::LeftButton, {}, besideRanking);
    ASSERT_TRUE(shipped.inFront(f1)) << "the training came forward";
    EXPECT_EQ(frontView(), training);
    EXPECT_TRUE(f1.Command1.Enabled) << "the press that brought it forward trained nothing";
    // A key typed now presses nothing that starts the week.
    EXPECT_TRUE(focus() == training) << "the keys on " << (focus() ? focus()->objectName().toStdString() : "nothing");
    QTest::keyClick(focus(), Qt::Key_Space);
    EXPECT_TRUE(f1.Command1.Enabled);
    // The dives choice and "Start the training week" take their presses.
    const int other = f1.schalb[0].Value ? 1 : 0;
    auto* dives = training->findChild<QAbstractButton*>(QString("schalb_%1").arg(other));
    ASSERT_TRUE(dives && dives->isVisible());
    QTest::mouseClick(dives, Qt::LeftButton);
    EXPECT_TRUE(f1.schalb[static_cast<size_t>(other)].Value) << "the dives choice";
    QTest::mouseClick(training->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(f1.Command1.Enabled) << "the training week started";
    EXPECT_TRUE(f1.nTb.Visible);
}

TEST_F(NoWayAround, ThePrivateScreenBesideThePracticeGameLeadsToNoDepot) {
    ASSERT_NO_FATAL_FAILURE(startCareer());
    toolbarKey("Privat");
    menu("mnutor");
    const std::string before = navigation();
    EXPECT_GT(clickAllOver(shipped.Form5()), 20);
    QTest::mouseClick(view(shipped.Form5())->findChild<QPushButton*>("Command2"), Qt::LeftButton); // "Depository"
    EXPECT_EQ(navigation(), before);
    EXPECT_FALSE(shipped.isLoaded<depot>() && shipped.depot().Visible);
    EXPECT_TRUE(shipped.inFront(shipped.Tor()));
}

// Going on with the toolbar after "End game" leaves the launcher: its rows
// never show again beside a smaller screen weeks later.
TEST_F(NoWayAround, TheToolbarLeavesTheLauncherOfEndGame) {
    ASSERT_NO_FATAL_FAILURE(startCareer());
    menu("mnuDEnde");
    ASSERT_TRUE(shipped.inFront(shipped.start()));
    toolbarKey("Statistik");
    EXPECT_FALSE(shipped.isLoaded<start>());
    EXPECT_TRUE(shipped.inFront(shipped.Form4()));
    EXPECT_EQ(frontView(), view(shipped.Form4()));
}

// The menu's ways out of the launcher of "End game": each chosen with the
// mouse in the menu bar while the launcher lies over the career.
class MenuOverTheLauncher : public NoWayAround {
protected:
    void choose(const char* item) { ASSERT_TRUE(test::chooseFromMenu(*window, item)); }
    // The launcher open behind the screen in front, by name; empty when none is.
    std::string launcherBehind() {
        const start* launcher = shipped.find<start>();
        return launcher && launcher->Visible && !shipped.inFront(*launcher) ? screens() : "";
    }
    std::string screens() {
        std::ostringstream o;
        for (const Screen* s : shipped.zOrder())
            if (s->Visible) o << s->name() << " ";
        return o.str();
    }
};

// Each way of the File menu and the practice game, taken while the launcher
// lies over the career: the launcher stays in front, where the player sees
// it, or closes; it never lies open behind a career, and the way back leaves
// nothing locked.
TEST_F(MenuOverTheLauncher, NoWayOfTheMenuLeavesTheLauncherBehindTheCareer) {
    ASSERT_NO_FATAL_FAILURE(startCareer());
    const std::string saved = folder.file("career.qvl");
    struct Case {
        const char* item;
        const char* front; // the screen in front afterwards
        const char* back;  // the press that leads back to the career
    };
    const Case cases[] = {
        {"mnuSpeichern", "start", "Command7"}, // "Playing on"
        {"mnuOeffnen", "start", "Command7"},
        {"mnutor", "Tor", "Command1"},         // the practice game's end
        {"mnuNeu", "Formstart", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_NO_FATAL_FAILURE(toolbarKey("Training"));
        ASSERT_NO_FATAL_FAILURE(choose("mnuDEnde"));
        ASSERT_TRUE(shipped.inFront(shipped.start()));
        ui.files.push_back(saved);
        ASSERT_NO_FATAL_FAILURE(choose(c.item));
        ui.files.clear();
        EXPECT_EQ(frontView(), view(*shipped.zOrder().back())) << screens();
        EXPECT_EQ(std::string(shipped.zOrder().back()->name()), c.front) << screens();
        EXPECT_EQ(launcherBehind(), "") << screens();
        if (c.back) {
            const Screen& front = *shipped.zOrder().back();
            QTest::mouseClick(view(front)->findChild<QPushButton*>(c.back), Qt::LeftButton);
            EXPECT_EQ(launcherBehind(), "") << screens();
            EXPECT_FALSE(shipped.isLoaded<start>()) << screens();
            EXPECT_TRUE(window->findChild<QAction*>("mnuSpeichern")->isEnabled()) << "a lock left after " << c.item;
            EXPECT_TRUE(window->findChild<QAction*>("tlb_Spiel")->isEnabled()) << "a lock left after " << c.item;
        }
        if (!shipped.frmMDI().tlbMDI.Visible) {
            ASSERT_NO_FATAL_FAILURE(startCareer());
        }
    }
}
