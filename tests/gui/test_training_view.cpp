#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "state/Form4.h"
#include "GuiSupport.h"

using namespace ks;

class TrainingViewSmoke : public test::ShippedWindow {
protected:
    void SetUp() override {
        openWindow(shipped);
        showToolbar();
        window->act([&] {
            Formstart& fs = shipped.Formstart();
            fs.eschuss = 30, fs.eschnell = 40, fs.eGOAL = 25, fs.eclever = 35, fs.estandart = 20, fs.efit = 45;
            fs.etotal = 195;
            rnd.push({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
            Form1& f = shipped.Form1();
            shipped.hide(fs);
            shipped.show(f);
            // The next week, opened as the week advance opens it, with 3 points to give.
            f.punkte[7].Caption = "3";
            f.bonus[0].Caption = "0";
            f.train.Caption = "3";
            f.Label5[5].Caption = "3";
            for (UpDown& u : f.UpDown1) u.Enabled = true;
            f.Command1.Enabled = true;
            f.Picture1.Visible = false;
            f.nTb.Visible = false;
            for (Label& l : f.nT) l.Visible = false;
            f.Label4.Caption = CoachComment::Waiting;
        });
    }
    QWidget* screen() { return window->viewOf(shipped.find<Form1>()); }
    template <class W> W* child(const QString& name) { return screen()->findChild<W*>(name); }
};

TEST_F(TrainingViewSmoke, CountersAndTheStartButtonReachTheRecord) {
    QWidget* v = screen();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(fitsCentralArea(v));
    EXPECT_EQ(child<QLabel>("Label3_6")->text(), "195");
    EXPECT_TRUE(child<QRadioButton>("schalb_0")->isChecked());

    auto* up = child<QPushButton>("UpDown1_up_1");
    ASSERT_NE(up, nullptr);
    up->click();
    up->click();
    child<QPushButton>("UpDown1_up_3")->click();
    EXPECT_EQ(shipped.Form1().tschnell, 2);
    EXPECT_EQ(child<QLabel>("Label5_1")->text(), "2");
    EXPECT_EQ(child<QLabel>("Label5_5")->text(), "0");
    // Every point given: no counter can rise, each can still fall.
    EXPECT_FALSE(up->isEnabled());
    EXPECT_FALSE(child<QPushButton>("UpDown1_up_0")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("UpDown1_down_1")->isEnabled());

    child<QRadioButton>("schalb_1")->click();
    EXPECT_TRUE(shipped.Form1().schalb[1].Value);
    EXPECT_FALSE(child<QRadioButton>("schalb_0")->isChecked());

    EXPECT_FALSE(child<QLabel>("nT_1")->isVisible());
    EXPECT_FALSE(child<QLabel>("Picture1")->isVisible());
    shot("form1_open");

    auto* start = child<QPushButton>("Command1");
    EXPECT_EQ(start->text(), "Start the training week");
    rnd.push({0.99, 0.99, 0.99, 0.99, 0.99, 0.5}); // +2 speed, +1 cleverness, fitness +2
    start->click();
    EXPECT_FALSE(shipped.Form1().Command1.Enabled);
    EXPECT_FALSE(start->isEnabled());
    EXPECT_EQ(child<QLabel>("nT_1")->text(), "42");
    EXPECT_TRUE(child<QLabel>("nT_1")->isVisible());
    // Green where the week raised a skill, the plain blue where it did not.
    auto ink = [&](const char* name) { return child<QLabel>(name)->palette().color(QPalette::WindowText).name(); };
    EXPECT_EQ(ink("nT_1"), "#2a9d3f");
    EXPECT_EQ(ink("nT_0"), "#457b9d");
    EXPECT_EQ(child<QLabel>("Label4")->text(), "Good training, go on like this!");
    EXPECT_TRUE(child<QLabel>("Picture1")->isVisible());
    EXPECT_FALSE(child<QPushButton>("UpDown1_down_1")->isEnabled());
    shot("form1_trained");
}

// A load over a week whose points were all given: the loaded week is open,
// and every counter's "+" takes the player's press, up to the week's budget.
class TrainingAfterALoad : public test::WindowFixture {};

TEST_F(TrainingAfterALoad, EveryCounterTakesItsPointsUpToTheBudgetOverAWeekWhosePointsWereGiven) {
    game.Formstart().Text1_Change("Tom");
    pressStartGame();
    // The next week, opened by the week advance, saved before its training.
    rnd.script.assign(400, 0.5);
    game.frmMDI().tlbMDI_ButtonClick("Spiel");
    game.Form2().Command1_Click();
    game.frmMDI().tlbMDI_ButtonClick("Training");
    game.collectGarbage();
    rnd.script.clear();
    Form1& f1 = game.Form1();
    const int budget = CInt(f1.Label5[5].Caption.num());
    ASSERT_GE(budget, 2);
    const std::string saved = folder.file("open.qvl");
    ui.files.push_back(saved);
    game.frmMDI().mnuSpeichern_Click();
    // Every point on the first skill, and the week trained.
    while (f1.Label5[5].Caption.num() > 0) f1.UpDown1_UpClick(0);
    rnd.script.assign(32, 0.5);
    f1.Command1_Click();
    rnd.script.clear();

    openWindow(game);
    ui.files.push_back(saved);
    ASSERT_TRUE(test::chooseFromMenu(*window, "mnuOeffnen"));
    ASSERT_EQ(ui.boxes.back().title, "Loaded.");
    QWidget* v = view(game.Form1());
    ASSERT_TRUE(v && v->isVisible());
    ASSERT_EQ(text(v, "Label5_5").toStdString(), std::to_string(budget));
    auto up = [&](int i) { QTest::mouseClick(v->findChild<QPushButton*>(QString("UpDown1_up_%1").arg(i)), Qt::LeftButton); };
    // A point on each of the other skills in turn, as far as the budget goes.
    const int others = std::min(budget, 4);
    for (int i = 1; i <= others; ++i) {
        up(i);
        EXPECT_EQ(text(v, QString("Label5_%1").arg(i).toUtf8().constData()).toStdString(), "1") << "the + of skill " << i;
    }
    EXPECT_EQ(text(v, "Label5_5").toStdString(), std::to_string(budget - others));
    // The budget spent, no counter rises past it.
    if (others == budget) {
        up(1);
        EXPECT_EQ(text(v, "Label5_1").toStdString(), "1");
        EXPECT_EQ(text(v, "Label5_5").toStdString(), "0");
    }
}
