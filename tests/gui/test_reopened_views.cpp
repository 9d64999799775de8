// Screens that close and open again: each shows its record at its first
// paint once it is back on view, whatever its view kept from the last time.
// The window refreshes only the views on view, so whatever a view keeps of
// its own must be derived from the record in the very refresh that shows it.

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form7.h"
#include "life/Tor.h"
#include "life/depot.h"
#include "life/ferns.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "shell/start.h"
#include "state/Form4.h"
#include "GuiSupport.h"

using namespace ks;

class ReopenedViews : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        openWindow(game);
        // Every draw of these rounds is an even one; the tests look at pictures, not outcomes.
        rnd.script.assign(4000, 0.5);
        window->act([&] {
            game.show(game.start());
            game.start().Command3_Click();
            game.Formstart().Text1_Change("Ana");
            game.Formstart().Command1_Click();
        });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    template <class W = QWidget> W* child(const Screen& s, const char* name) {
        QWidget* v = view(s);
        return v ? v->findChild<W*>(name) : nullptr;
    }
    void press(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void press(const Screen& s, const char* name) { press(child(s, name)); }
    void toolbar(const char* key) { press(toolbarButton(key)); }
    void type(const Screen& s, const char* name, const char* text) {
        auto* e = child<QLineEdit>(s, name);
        ASSERT_NE(e, nullptr) << name;
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // One shot on a ring of the practice game or the studio, held `ms`:
    // 250 is a hit, anything far from it a miss.
    void shoot(const Screen& s, const char* ring, int ms) {
        QWidget* r = child(s, ring);
        ASSERT_NE(r, nullptr) << ring;
        QTest::mousePress(r, Qt::LeftButton);
        clock.ms += ms;
        QTest::mouseRelease(r, Qt::LeftButton);
    }

    // The screen is back on view: its first paint, taken before any other
    // event (the layouts settled, as they are before a paint), and the paint
    // after a second refresh from its unchanged record agree. A view that
    // drew anything but its record the first time shows it here, and so does
    // one whose refresh shows or hides a widget when nothing changed.
    void expectFirstPaintIsTheRecords(const Screen& s, const char* name) {
        auto* v = static_cast<gui::ScreenView*>(view(s));
        ASSERT_NE(v, nullptr) << name;
        ASSERT_TRUE(s.Visible && v->isVisible()) << name << " is not on view";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage first = v->grab().toImage();
        test::saveShot(*v, (std::string(name) + "_reopened").c_str());
        Flips flips(v);
        v->refresh();
        EXPECT_EQ(flips.names.join(", ").toStdString(), "")
            << name << ": widgets shown or hidden by a refresh that changed nothing";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage again = v->grab().toImage();
        if (const char* dir = std::getenv("KS_SHOT"); dir && first != again) {
            first.save(QString("%1/%2_first.png").arg(dir, name));
            again.save(QString("%1/%2_again.png").arg(dir, name));
        }
        EXPECT_TRUE(first == again) << name << " painted something else than its record when it came back on view";
    }
    // The widgets of a view that are shown or hidden while it lives.
    struct Flips : QObject {
        explicit Flips(QWidget* v) : view(v) { qApp->installEventFilter(this); }
        ~Flips() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* o, QEvent* e) override {
            auto* w = qobject_cast<QWidget*>(o);
            if ((e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) && w && view->isAncestorOf(w))
                names << w->objectName() + (e->type() == QEvent::ShowToParent ? " shown" : " hidden");
            return false;
        }
        QWidget* view;
        QStringList names;
    };
    QImage picture(const char* list, int number, QSize size) {
        return gui::assetPixmap(list, number, size).toImage();
    }
};

// The practice game shows the keeper ready when it opens again, after a
// round that ended on a goal or on a save.
TEST_F(ReopenedViews, ThePracticeGameOpensAgainWithTheKeeperReady) {
    for (int held : {250, 450}) {
        SCOPED_TRACE(held == 250 ? "after a hit" : "after a miss");
        ASSERT_TRUE(test::chooseFromMenu(*window, "mnutor"));
        const Tor& tor = game.Tor();
        ASSERT_TRUE(tor.Visible);
        shoot(tor, "Image1_0", held);
        ASSERT_EQ(tor.ere.Caption.str(), held == 250 ? "Hit!" : "Past!");
        auto* keeper = child<QLabel>(tor, "keeper");
        ASSERT_NE(keeper, nullptr);
        EXPECT_FALSE(keeper->pixmap().toImage() == picture("action", 13, keeper->size())) << "the shot's outcome shows";
        press(tor, "Command1"); // "Finish training"
        ASSERT_FALSE(tor.Visible);

        ASSERT_TRUE(test::chooseFromMenu(*window, "mnutor"));
        ASSERT_EQ(tor.Versuche.Caption.str(), "0");
        EXPECT_TRUE(keeper->pixmap().toImage() == picture("action", 13, keeper->size()))
            << "the keeper of the last round's shot";
        expectFirstPaintIsTheRecords(tor, "tor");
        press(tor, "Command1");
    }
}

// A ring still held when the player ends the round with the keyboard is
// never let go on the screen: the round ends with the shot unshot, and the
// game opened again takes shots on both rings.
TEST_F(ReopenedViews, ThePracticeGameEndedWithARingHeldOpensAgainReadyToShoot) {
    ASSERT_TRUE(test::chooseFromMenu(*window, "mnutor"));
    const Tor& tor = game.Tor();
    QWidget* ring = child(tor, "Image1_0");
    auto* finish = child<QPushButton>(tor, "Command1");
    ASSERT_TRUE(ring && finish);
    QTest::mousePress(ring, Qt::LeftButton);
    clock.ms += 250;
    finish->setFocus(Qt::TabFocusReason); // as a player who tabbed there
    QTest::keyClick(finish, Qt::Key_Space);
    ASSERT_FALSE(tor.Visible);
    QTest::mouseRelease(ring, Qt::LeftButton);

    ASSERT_TRUE(test::chooseFromMenu(*window, "mnutor"));
    EXPECT_EQ(tor.shotcharging, 0);
    EXPECT_TRUE(tor.Image1[0].Enabled && tor.Image1[1].Enabled);
    expectFirstPaintIsTheRecords(tor, "tor_held");
    EXPECT_TRUE(ring->grab().toImage() == child(tor, "Image1_1")->grab().toImage()) << "the ring still drawn held";
    shoot(tor, "Image1_0", 250);
    EXPECT_EQ(tor.Versuche.Caption.str(), "1");
    EXPECT_EQ(tor.ere.Caption.str(), "Hit!");
    press(tor, "Command1");
}

// The TV studio shows every shot's outcome, the sixth too, whose result
// text is the closing line; left and entered again at the next appearance, it
// shows its keeper ready and the interview anew. Its goal stays hidden until
// the interview is over, so a paint of the reopened screen cannot show a
// stale keeper: the keeper's own picture is checked as the screen comes back.
TEST_F(ReopenedViews, TheTvStudioOpensAgainAsItsRecordStands) {
    // Known to the press and the audience, so the studio invites him.
    window->act([&] {
        game.Form4().prbo.Caption = "6";
        game.Form4().Tor[0].Caption = "12";
    });
    toolbar("presse");
    const Form7& f7 = game.Form7();
    // The first visit ends on a save at the upper ring, the second on a goal.
    struct Visit { int firstHeld; const char* list; int number; } visits[] = {{250, "keeper", 1}, {450, "action", 2}};
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        press(f7, "Command1_5"); // "TV appearance"
        const ferns& show = game.ferns();
        ASSERT_TRUE(show.Visible);
        auto* keeper = child<QLabel>(show, "keeper");
        ASSERT_NE(keeper, nullptr);
        if (visit == 1) {
            EXPECT_TRUE(keeper->pixmap().toImage() == picture("action", 13, keeper->size()))
                << "the keeper of the last visit's sixth shot";
            expectFirstPaintIsTheRecords(show, "ferns");
        }
        for (int answer = 0; answer < 3; ++answer) press(show, "Command1_0");
        ASSERT_TRUE(show.Frame1.Visible);
        if (visit == 1) {
            EXPECT_TRUE(keeper->pixmap().toImage() == picture("action", 13, keeper->size()));
            expectFirstPaintIsTheRecords(show, "ferns_studio");
        }
        const Visit& v = visits[visit];
        for (int shot = 0; shot < 6; ++shot)
            shoot(show, shot < 3 ? "Image1_1" : "Image1_0", shot % 2 ? 700 - v.firstHeld : v.firstHeld);
        ASSERT_TRUE(show.Command1[2].Enabled) << "the six shots are done";
        EXPECT_TRUE(keeper->pixmap().toImage() == picture(v.list, v.number, keeper->size()))
            << "the sixth shot's outcome";
        press(show, "Command1_2"); // "Leaving the studio"
        ASSERT_FALSE(show.Visible);
        // The next half season offers the appearance again, to a player the press still likes.
        window->act([&] {
            game.Form7().Command1[5].Enabled = true;
            game.Form4().prbo.Caption = "6";
        });
    }
}

// The casino, the depot and the public-relations spending open from the
// private screen, once a week each; after a round they open again as
// their records stand.
TEST_F(ReopenedViews, TheMoneyScreensOpenAgainAsTheirRecordsStand) {
    window->act([&] {
        game.Form5().Label1[7].Caption = "100000";
        game.Form5().Label1[9].Caption = "100000";
    });
    toolbar("Privat");
    const Form5& f5 = game.Form5();
    ASSERT_TRUE(f5.Visible);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        press(f5, "Command1_0");
        const frmcasino& casino = game.frmcasino();
        if (round == 1) expectFirstPaintIsTheRecords(casino, "casino");
        type(casino, "Text1", "500");
        press(casino, "Command1_0");
        press(casino, "end");

        press(f5, "Command2");
        const depot& d = game.depot();
        if (round == 1) expectFirstPaintIsTheRecords(d, "depot");
        type(d, "Text1_1", "10");
        press(d, "Command1_1");
        press(d, "Command3");

        press(f5, "Command3");
        const geldpunkt& spend = game.geldpunkt();
        if (round == 1) expectFirstPaintIsTheRecords(spend, "geldpunkt");
        press(spend, "Command2_0");
        press(spend, "Command1");
        ASSERT_TRUE(f5.Visible);
        // The next match day opens the casino and the spending again.
        window->act([&] {
            game.Form5().Command1[0].Enabled = true;
            game.Form5().Command3.Enabled = true;
        });
    }
}

// The paper, left for another screen and a week later shown again.
TEST_F(ReopenedViews, ThePaperOpensAgainWithTheWeeksNews) {
    toolbar("Zeitung");
    ASSERT_TRUE(game.erg().Visible);
    toolbar("Tabelle");
    window->act([&] {
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        game.Form2().Command1_Click();
    });
    toolbar("Tabelle");
    toolbar("Zeitung");
    expectFirstPaintIsTheRecords(game.erg(), "erg");
}

// Saved in a trained week and loaded a week later, or the other way round:
// the training screen shows the coach's face exactly when the loaded week
// is trained.
TEST_F(ReopenedViews, TheTrainingScreenAfterALoadShowsTheCoachExactlyForATrainedWeek) {
    const std::string trained = folder.file("trained.qvl"), open = folder.file("open.qvl");
    ui.files.push_back(trained);
    ASSERT_TRUE(test::chooseFromMenu(*window, "mnuSpeichern"));
    window->act([&] {
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        game.Form2().Command1_Click();
    });
    ui.files.push_back(open);
    ASSERT_TRUE(test::chooseFromMenu(*window, "mnuSpeichern"));
    toolbar("Training");
    const Form1& f1 = game.Form1();
    ASSERT_TRUE(f1.Command1.Enabled) << "a week not yet trained";
    press(f1, "Command1");
    ASSERT_TRUE(child<QLabel>(f1, "Picture1")->isVisible());
    toolbar("Tabelle");

    struct Case { const std::string* file; bool face; } cases[] = {{&open, false}, {&trained, true}, {&open, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.file);
        ui.files.push_back(*c.file);
        ASSERT_TRUE(test::chooseFromMenu(*window, "mnuOeffnen"));
        ASSERT_EQ(ui.boxes.back().title, "Loaded.");
        toolbar("Training");
        ASSERT_TRUE(f1.Visible);
        ASSERT_EQ(f1.nTb.Visible, c.face);
        auto* face = child<QLabel>(f1, "Picture1");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->isVisible(), c.face);
        if (c.face) {
            const QPixmap shown = face->pixmap();
            ASSERT_FALSE(shown.isNull());
            EXPECT_TRUE(shown.toImage() == picture("coach", TrainingVerdict(f1.dif).picture, shown.size()));
        }
        expectFirstPaintIsTheRecords(f1, c.face ? "training_loaded_trained" : "training_loaded_open");
        toolbar("Tabelle");
    }
}
