// The launcher's rows stand where they stood, whether the toolbar of a
// career shows above the screens or not: a player who presses a row by habit
// presses the same row.

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "shell/start.h"
#include "support/autoplay/AutoPlayer.h"
#include "GuiSupport.h"

using namespace ks;

class LauncherView : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        openWindow(game);
        window->act([&] { game.show(game.start()); });
    }
    // Each visible button's place in the window, by row from the top.
    std::map<int, std::string> rows(std::string* captions = nullptr) {
        QCoreApplication::processEvents(); // the card settles to its buttons
        std::map<int, std::string> at;
        QWidget* v = view(game.start());
        // Row of each button, two buttons sharing a row.
        const std::pair<const char*, int> rowOf[] = {{"Command1", 1}, {"Command6", 1}, {"Command3", 2}, {"Command5", 2},
                                                     {"Command2", 3}, {"Command4", 4}, {"Command7", 5}};
        for (auto [name, row] : rowOf) {
            auto* b = v->findChild<QPushButton*>(name);
            if (!b->isVisible()) continue;
            const QPoint p = b->mapTo(window.get(), QPoint(0, 0));
            at[row] = QString("%1,%2 %3x%4").arg(p.x()).arg(p.y()).arg(b->width()).arg(b->height()).toStdString();
            if (captions) *captions += b->text().toStdString() + "|";
        }
        return at;
    }
    void endGame() { window->findChild<QAction*>("mnuDEnde")->trigger(); }
};

TEST_F(LauncherView, EachRowStandsInOnePlaceBeforeAndDuringACareer) {
    const std::map<int, std::string> first = rows();
    ASSERT_EQ(first.size(), 2u);
    shot("launcher_first");

    endGame();
    std::string before;
    const std::map<int, std::string> ended = rows(&before);
    ASSERT_EQ(ended.size(), 5u);
    EXPECT_EQ(ended.at(1), first.at(1));
    EXPECT_EQ(ended.at(2), first.at(2));
    shot("launcher_end_before_career");

    QTest::mouseClick(view(game.start())->findChild<QPushButton*>("Command7"), Qt::LeftButton);
    rnd.script.assign(64, 0.5); // screens opened on the way draw a few
    window->act([&] { autoplay::startCareer(game); });
    ASSERT_TRUE(game.frmMDI().tlbMDI.Visible);
    endGame();
    std::string during;
    EXPECT_EQ(rows(&during), ended);
    EXPECT_EQ(during, before);
    EXPECT_TRUE(fitsCentralArea(view(game.start())));
    shot("launcher_end_in_career");
}
