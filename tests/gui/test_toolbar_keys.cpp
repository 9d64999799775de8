// The toolbar's lit key is the screen on view, or none, whatever came before.

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "life/Tor.h"
#include "support/autoplay/AutoPlayer.h"
#include "GuiSupport.h"

using namespace ks;

class ToolbarKeys : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        openWindow(game);
        rnd.script.assign(64, 0.5); // screens opened on the way draw a few
        window->act([&] { autoplay::startCareer(game); });
    }
    QToolBar* toolbar() const { return window->findChild<QToolBar*>("tlbMDI"); }
    QWidget* key(const char* k) const {
        return toolbar()->widgetForAction(window->findChild<QAction*>(QString("tlb_") + k));
    }
    // The keys drawn in another colour than the toolbar's own.
    std::string lit() const {
        const QImage bar = toolbar()->grab().toImage();
        const QColor ground = bar.pixelColor(key("Statistik")->geometry().left() - 3, bar.height() / 2);
        std::string keys;
        for (const char* k : {"Statistik", "highscore", "Privat", "Zeitung", "presse", "National", "Tabelle",
                              "Training", "Spiel"}) {
            const QRect r = key(k)->geometry();
            if (bar.pixelColor(r.left() + 3, r.center().y()) != ground) keys += std::string(keys.empty() ? "" : " ") + k;
        }
        return keys;
    }
    void press(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

TEST_F(ToolbarKeys, TheLitKeyIsTheScreenOnViewOrNone) {
    EXPECT_EQ(lit(), "Tabelle") << "the career starts on the ranking";
    press(key("Statistik"));
    EXPECT_EQ(lit(), "Statistik");

    window->findChild<QAction*>("mnutor")->trigger();
    EXPECT_EQ(lit(), "") << "the practice game has no key";
    // Qt may miss the pointer leaving a key, as when a box took the mouse
    // while the pointer lay on it; the key still does not stay lit.
    key("Statistik")->setAttribute(Qt::WA_UnderMouse, true);
    press(window->viewOf(&game.Tor())->findChild<QPushButton*>("Command1"));
    EXPECT_EQ(lit(), "Tabelle") << "the practice game ends on the ranking";

    const std::string path = folder.file("Auto Player.qvl");
    ui.files = {path, path};
    press(key("Zeitung"));
    window->findChild<QAction*>("mnuSpeichern")->trigger();
    window->findChild<QAction*>("mnuOeffnen")->trigger();
    ASSERT_EQ(ui.boxes.back().title, "Loaded.");
    EXPECT_EQ(lit(), "Zeitung") << "a load leaves the screen on view";
    shot("toolbar_lit");
}
