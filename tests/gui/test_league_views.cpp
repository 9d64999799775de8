#include <QTableWidget>
#include <gtest/gtest.h>

#include "shell/Navigation.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/League.h"
#include "GuiSupport.h"

using namespace ks;

class LeagueViews : public test::ShippedWindow {};

TEST_F(LeagueViews, RankingAndStatisticsShowALoadedLeague) {
    openWindow(shipped);
    window->act([&] { ASSERT_TRUE(LoadLeague(shipped, "England")); ScreenSwitch(shipped, shipped.Form3()); });
    auto* table = window->viewOf(&shipped.Form3())->findChild<QTableWidget*>("table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 20);
    EXPECT_EQ(table->item(19, 1)->text().toStdString(), shipped.Form3().tabver.List(19));
    shot("form3");

    window->act([&] { ScreenSwitch(shipped, shipped.Form4()); });
    EXPECT_FALSE(window->viewOf(&shipped.Form3())->isVisible());
    auto* scorers = window->viewOf(&shipped.Form4())->findChild<QTableWidget*>("scorers");
    ASSERT_NE(scorers, nullptr);
    EXPECT_EQ(scorers->item(0, 0)->text().toStdString(), shipped.Form4().List1[3].List(0));
    shot("form4");
}
