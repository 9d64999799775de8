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
        // The screens below still fit a 1024 x 768 desktop.
        EXPECT_LE(panel->height(), usual + 30);
    }
    shot("status_panel_longest");
}
