/*
 * Checks that the ranking and statistics screens show a loaded league's records in their tables,
 * and that the ranking table's own delegate paints each cell as a plain QStyledItemDelegate would.
 * Each test opens the window, loads a league inside window->act and switches screens there. It
 * then reads the views' QTableWidgets, found by object name, against the screens' record lists.
 */
#include <QImage>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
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
    // Row 19 is the last of the 20 rows, so this checks the table is filled to the end from
    // tabver.
    EXPECT_EQ(table->item(19, 1)->text().toStdString(), shipped.Form3().tabver.List(19));
    shot("form3");

    window->act([&] { ScreenSwitch(shipped, shipped.Form4()); });
    // Switching to the statistics screen hides the ranking view rather than leaving both on show.
    EXPECT_FALSE(window->viewOf(&shipped.Form3())->isVisible());
    auto* scorers = window->viewOf(&shipped.Form4())->findChild<QTableWidget*>("scorers");
    ASSERT_NE(scorers, nullptr);
    EXPECT_EQ(scorers->item(0, 0)->text().toStdString(), shipped.Form4().List1[3].List(0));
    shot("form4");
}

// The ranking's tables draw their cells' texts laid out once; what they show
// is what the style draws, at every change of the table, names cut short with
// "…" included.
TEST_F(LeagueViews, TheRankingsCellsLookAsTheStyleDrawsThemThroughChanges) {
    openWindow(shipped);
    window->act([&] { ASSERT_TRUE(LoadLeague(shipped, "England")); ScreenSwitch(shipped, shipped.Form3()); });
    auto* table = window->viewOf(&shipped.Form3())->findChild<QTableWidget*>("table");
    ASSERT_NE(table, nullptr);
    // The same table drawn by the style's own delegate.
    auto styled = [&] {
        // Our delegate is put back before the stack-held plain one goes out of scope, so the table
        // never keeps a pointer to a destroyed delegate.
        QAbstractItemDelegate* ours = table->itemDelegate();
        QStyledItemDelegate plain;
        table->setItemDelegate(&plain);
        QImage img = table->grab().toImage();
        table->setItemDelegate(ours);
        return img;
    };
    // Only the overlapping area is compared; the sizes are asserted equal before this is used.
    auto differing = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    const struct {
        int row;
        const char* name;
        const char* points;
    } changes[] = {{0, "Kestrano Athletic", "3"},
                   {0, "Marlcaster City", "99"},
                   {7, "Borough of Much-Longer-Than-Any-Club-Name-Wanderers Football Club", "102"},
                   {19, "", ""}};
    for (const auto& c : changes) {
        window->act([&] {
            shipped.Form3().tabver.items[static_cast<size_t>(c.row)] = c.name;
            shipped.Form3().punkteso.items[static_cast<size_t>(c.row)] = c.points;
        });
        const QImage ours = table->grab().toImage();
        const QImage theirs = styled();
        ASSERT_EQ(ours.size(), theirs.size());
        // A glyph may land a fraction of a pixel apart.
        EXPECT_LE(differing(ours, theirs), 12) << c.name;
    }
    shot("form3_changed");
}
