// The status panel over the screens shows a career's longest values whole.

#include <QToolBar>
#include <gtest/gtest.h>

#include "GuiSupport.h"

using namespace ks;

class StatusPanel : public test::WindowFixture {};

TEST_F(StatusPanel, ItsCaptionsFitAtTheirLongestValues) {
    copyPictures();
    openWindow(game);
    showToolbar();
    QWidget* panel = window->findChild<QWidget*>("statusPanel");
    ASSERT_NE(panel, nullptr);
    const int usual = panel->height();
    struct Case {
        const char* name; // the new-game screen takes up to 40 letters
        const char* club; // the longest of the shipped league files
        const char* nation;
    } cases[] = {
        {"Ana Tester", "FC Kaltenried 04", "Germany"},
        {"Maximilian Oberhauser-Weiss", "Racing Club de Pontmarais", "Netherlands"},
        {"Maximilian Alexander Oberhauser-Weissen", "Racing Club de Pontmarais", "Netherlands"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->act([&] {
            frmMDI& m = game.frmMDI();
            m.Label2.Caption = c.name;
            m.Label3.Caption = "35";
            m.Label8.Caption = c.nation;
            m.Picture3.number = 1;
            m.Label10.Caption = c.club;
            m.Label4.Caption = "9999";
        });
        QCoreApplication::processEvents();
        EXPECT_EQ(test::cutCaptions(*panel), std::vector<std::string>{});
        // The panel keeps its one line, so no screen below moves.
        EXPECT_EQ(panel->height(), usual);
        // A name that does not fit ends in "…" and shows whole as the tooltip.
        auto* name = panel->findChild<QLabel*>("status_0");
        ASSERT_NE(name, nullptr);
        if (name->text() != QString::fromUtf8(c.name)) {
            EXPECT_TRUE(name->text().endsWith(QString::fromUtf8("…"))) << name->text().toStdString();
            EXPECT_EQ(name->toolTip(), QString::fromUtf8(c.name));
        }
    }
    shot("status_panel_longest");
}
