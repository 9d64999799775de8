// The money of the private screen through the window: a purchase, a spin, a
// trade and a press party, each by its buttons.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "life/Form5.h"
#include "life/depot.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "shell/Formstart.h"
#include "state/Form4.h"
#include "GuiSupport.h"

using namespace ks;

// SetUp queues 40 draws of 0.5 for the training screen that opens on the way. It clears them
// afterwards so leftovers cannot feed the tests. Both bank labels are set to 100000 before
// tlb_Privat opens the private screen.
class MoneyViews : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        openWindow(game);
        showToolbar();
        rnd.script.assign(40, 0.5); // the training screen opens on the way
        window->act([&] {
            game.hide(game.Formstart());
            game.Form1();
            auto& f5 = game.Form5();
            f5.Label1[7].Caption = "100000";
            f5.Label1[9].Caption = "100000";
        });
        rnd.script.clear();
        toolbar("tlb_Privat");
    }
    void toolbar(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    // Returns null when the screen has no view. The widget type defaults to QPushButton.
    template <class W = QPushButton> W* child(const Screen& s, const char* name) {
        QWidget* v = view(s);
        return v ? v->findChild<W*>(name) : nullptr;
    }
    // Only the enabled state is asserted. QAbstractButton::click() fires without the button having
    // to be visible.
    void click(const Screen& s, const char* name) {
        auto* b = child(s, name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    // Selects all the text first, so the typed keys replace the field's contents instead of adding
    // to them.
    void type(const Screen& s, const char* name, const char* text) {
        auto* e = child<QLineEdit>(s, name);
        ASSERT_NE(e, nullptr) << name;
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // This reference is bound when the fixture is constructed, before SetUp runs.
    Form5& f5 = game.Form5();
};

// The purchase takes 10000 off the bank: 100000 becomes 90000. Label1_8 shows the 10000 spent, and
// Label1_9 stays at 100000.
TEST_F(MoneyViews, APurchaseAndACasinoSpinMoveTheBankAsShown) {
    ASSERT_TRUE(view(f5)->isVisible());
    click(f5, "Command1_1");
    EXPECT_EQ(text(f5, "Label1_7"), "90000");
    EXPECT_EQ(text(f5, "Label1_8"), "10000");
    EXPECT_EQ(text(f5, "Label1_9"), "100000");
    EXPECT_FALSE(view(f5)->findChild<QLabel*>("Picture1_0")->pixmap().isNull());
    EXPECT_FALSE(child(f5, "Command1_1")->isEnabled());

    click(f5, "Command1_0");
    const frmcasino& c = game.frmcasino();
    ASSERT_NE(view(c), nullptr);
    EXPECT_TRUE(view(c)->isVisible());
    EXPECT_FALSE(view(f5)->isVisible());
    EXPECT_TRUE(fitsCentralArea(view(c)));
    type(c, "Text1", "500");
    // The draws 0.2 and 0.1 land on red. A stake of 500 shows 1000 in the casino, and back on the
    // private screen the bank gains 500 net: 90000 becomes 90500 and 100000 becomes 100500.
    rnd.push({0.2, 0.1}); // red
    click(c, "Command1_0");
    EXPECT_EQ(text(c, "Label1_7"), "1000");
    EXPECT_TRUE(child(c, "Command2")->isVisible());
    EXPECT_FALSE(child(c, "Command1_1")->isEnabled());
    shot("casino");
    click(c, "end");
    EXPECT_TRUE(view(f5)->isVisible());
    EXPECT_EQ(text(f5, "Label1_7"), "90500");
    EXPECT_EQ(text(f5, "Label1_9"), "100500");
    // After one visit, the casino button stays disabled.
    EXPECT_FALSE(child(f5, "Command1_0")->isEnabled()) << "until the next match day";
    shot("form5_money");
}

TEST_F(MoneyViews, ATradeInTheDepotShowsOnThePrivateScreenAfterBack) {
    click(f5, "Command2");
    const depot& d = game.depot();
    ASSERT_TRUE(view(d)->isVisible());
    EXPECT_FALSE(child(f5, "Command1_1")->isEnabled()) << "the private screen rests under the depot";
    // Buying 100 shares at 40 costs 4000, so the cash in lq falls from 100000 to 96000.
    type(d, "Text1_1", "100"); // RU Zivade at 40
    click(d, "Command1_1");
    EXPECT_EQ(text(d, "lq"), "96000");
    EXPECT_EQ(text(d, "stuck_1"), "100");
    // A negative amount is refused. One box is recorded in ui.boxes, and the field is reset to
    // "0".
    type(d, "Text1_1", "-3");
    click(d, "Command2_1");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Please enter an amount.");
    EXPECT_EQ(child<QLineEdit>(d, "Text1_1")->text(), "0");
    shot("depot");
    click(d, "Command3");
    EXPECT_FALSE(view(d)->isVisible());
    // After returning, the bank shows 96000 and vakt 4000; Label1_9 is their sum, 100000.
    EXPECT_EQ(text(f5, "Label1_7"), "96000");
    EXPECT_EQ(text(f5, "vakt"), "4000");
    EXPECT_EQ(text(f5, "Label1_9"), "100000");
    EXPECT_TRUE(child(f5, "Command1_1")->isEnabled());
}

// The press party costs 20000 (lq falls from 100000 to 80000). Label1_9 is 80000 plus vakt 700,
// which gives 80700. Form4's prbo rises from 3 to 5, which the statistics screen shows.
TEST_F(MoneyViews, APressPartyRaisesThePressValueAndEndSumsTheFortune) {
    window->act([&] { game.Form4().prbo.Caption = "3"; f5.vakt.Caption = "700"; });
    click(f5, "Command3");
    const geldpunkt& g = game.geldpunkt();
    ASSERT_TRUE(view(g)->isVisible());
    EXPECT_TRUE(fitsCentralArea(view(g)));
    // The private screen's buttons stay disabled while geldpunkt is open.
    EXPECT_FALSE(child(f5, "Command2")->isEnabled());
    rnd.push({0.9});
    click(g, "Command2_0");
    EXPECT_EQ(text(g, "lq"), "80000");
    EXPECT_TRUE(text(g, "Label2").startsWith("The press reception was a complete success."));
    EXPECT_FALSE(child(g, "Command2_0")->isEnabled());
    shot("geldpunkt");
    click(g, "Command1");
    EXPECT_EQ(text(f5, "Label1_7"), "80000");
    EXPECT_EQ(text(f5, "Label1_9"), "80700");
    toolbar("tlb_Statistik");
    EXPECT_EQ(game.Form4().prbo.Caption, "5");
    EXPECT_TRUE(view(game.Form4())->isVisible());
}

// The spending screen gives each button its place once: a result showing
// below the purchases, one line long or two, moves and resizes nothing.
TEST_F(MoneyViews, TheSpendingButtonsKeepTheirPlacesWhenAResultShows) {
    // Waits until the window is exposed, so that mouse clicks hit real geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(child(f5, "Command3"), Qt::LeftButton);
    const geldpunkt& g = game.geldpunkt();
    QWidget* v = view(g);
    ASSERT_TRUE(v && v->isVisible());
    // The buttons by name and the two panels that hold them by their order.
    auto places = [v] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::map<std::string, std::string> at;
        int panel = 0;
        for (const QWidget* w : v->findChildren<QWidget*>()) {
            QString name = w->objectName();
            if (w->property("role") == "panel") name = QString("panel %1").arg(panel++);
            else if (!qobject_cast<const QPushButton*>(w)) continue;
            const QRect r(w->mapTo(v, QPoint()), w->size());
            at[name.toStdString()] =
                QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        }
        return at;
    };
    const auto before = places();
    // The thirteen entries are the purchase, adviser and "End" buttons plus the two panels.
    ASSERT_EQ(before.size(), 13u) << "the purchases, the advisers, \"End\" and two panels";
    ASSERT_FALSE(child<QLabel>(g, "Label2")->isVisible());
    test::saveShot(*v, "geldpunkt_before_result");

    // A press party's success takes a line, the big present's failure two.
    struct Case { const char* button; double draw; } cases[] = {{"Command2_0", 0.9}, {"Command2_2", 0.1}};
    // Draw 0.9 on Command2_0 gives a one-line result; draw 0.1 on Command2_2 gives a two-line one.
    // The second case runs with the first case's result already shown. after.at throws if a
    // recorded name has disappeared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        rnd.push({c.draw});
        QTest::mouseClick(child(g, c.button), Qt::LeftButton);
        ASSERT_TRUE(child<QLabel>(g, "Label2")->isVisible()) << "the result shows";
        const auto after = places();
        test::saveShot(*v, (std::string("geldpunkt_result_") + c.button).c_str());
        for (const auto& [name, at] : before) EXPECT_EQ(after.at(name), at) << name;
    }
}
