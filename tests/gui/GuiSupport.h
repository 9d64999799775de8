#pragma once
// What the window tests share: a main window on one of the fixture's games,
// ways to read its views, and pictures of it for looking at a screen after a
// change.

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/MainWindow.h"
#include "shell/frmMDI.h"
#include "support/Fakes.h"

namespace ks::test {

// Turns the event loop until `done` holds, for what the platform does in its
// own time (a window's first paint). No bound on the clock: a busy machine
// only makes it slower, and one that never gets there ends at the test
// run's own timeout.
template <class Done> void turnUntil(Done done) {
    while (!done()) QTest::qWait(5);
}

// Saves a picture of a window when KS_SHOT names a folder; otherwise does nothing.
inline void saveShot(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("KS_SHOT")) {
        QCoreApplication::processEvents(); // let the layouts settle first
        w.grab().save(QString(dir) + "/" + name + ".png");
    }
}

// The captions under `root` that do not show whole: a label on one line
// narrower than its text, a wrapping one shorter than its lines or narrower
// than its longest word. Hidden and empty labels are left out.
inline std::vector<std::string> cutCaptions(const QWidget& root) {
    std::vector<std::string> cut;
    for (const QLabel* l : root.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QRect room = l->contentsRect();
        bool fits = true;
        if (l->wordWrap()) {
            // The height a width needs counts the label's own margins and padding.
            fits = l->heightForWidth(l->width()) <= l->height();
            for (const QString& word : l->text().split(' '))
                fits = fits && l->fontMetrics().horizontalAdvance(word) <= room.width();
        } else {
            fits = l->fontMetrics().horizontalAdvance(l->text()) <= room.width();
        }
        if (!fits) cut.push_back(l->objectName().toStdString() + " \"" + l->text().toStdString() + "\"");
    }
    return cut;
}

// A point of `covered`'s view, in its own coordinates, that no view of a
// screen in front of it lies over: what shows of it beside them; with `bare`,
// one on nothing the player works with, so that a click there is aimed at the
// screen, not at one of its controls. Null when nothing shows.
inline QPoint stripOf(gui::MainWindow& window, Game& game, const Screen& covered, bool bare = false) {
    QWidget* v = window.viewOf(&covered);
    if (!v) return {};
    const auto& z = game.zOrder();
    std::vector<QRect> over;
    bool behind = false;
    for (const Screen* s : z) {
        if (s == &covered) behind = true;
        else if (behind && s->Visible)
            if (QWidget* f = window.viewOf(s)) over.push_back(f->geometry());
    }
    for (int y = 5; y < v->height(); y += 10)
        for (int x = 5; x < v->width(); x += 10) {
            const QPoint at = v->mapTo(window.centralArea(), QPoint(x, y));
            if (std::any_of(over.begin(), over.end(), [&](const QRect& r) { return r.contains(at); })) continue;
            bool onNothing = true;
            for (QWidget* w = v->childAt(x, y); bare && w && w != v; w = w->parentWidget())
                onNothing = onNothing && w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w);
            if (onNothing) return {x, y};
        }
    return {};
}

// Chooses a menu item as a player does: a click on its menu in the menu bar,
// and one on the item in the menu that opens.
inline ::testing::AssertionResult chooseFromMenu(gui::MainWindow& window, const char* item) {
    auto* a = window.findChild<QAction*>(item);
    if (!a) return ::testing::AssertionFailure() << "no menu item " << item;
    if (!a->isEnabled()) return ::testing::AssertionFailure() << item << " is disabled";
    QMenu* menu = nullptr;
    for (QObject* o : a->associatedObjects())
        if ((menu = qobject_cast<QMenu*>(o))) break;
    if (!menu) return ::testing::AssertionFailure() << item << " is in no menu";
    QMenuBar* bar = window.menuBar();
    // The player clicks on the bar as it shows, laid out anew after the last event.
    QCoreApplication::processEvents();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(menu)) return ::testing::AssertionFailure() << "the menu of " << item << " stays shut";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    QCoreApplication::processEvents();
    return ::testing::AssertionSuccess();
}

class WindowFixture : public GameFixture {
protected:
    // At the size the screens are laid out for: the work area of a 1024 x 768 desktop.
    void openWindow(Game& g) {
        window = std::make_unique<gui::MainWindow>(g);
        window->resize(1024, 740);
        window->show();
    }
    // A career runs with the toolbar on view, and it narrows the central area.
    void showToolbar() {
        window->act([w = window.get()] { w->game().frmMDI().tlbMDI.Visible = true; });
    }
    // Views of `game` take their pictures from its temporary folder.
    void copyPictures() {
        std::filesystem::copy(std::string(KS_PROGRAM_DIR) + "/assets", folder.file("assets"),
                              std::filesystem::copy_options::recursive);
    }
    QWidget* view(const Screen& s) const { return window->viewOf(&s); }
    // The toolbar's button for a key ("Spiel", "Tabelle"...), to press as a player does.
    QWidget* toolbarButton(const std::string& key) const {
        auto* bar = window->findChild<QToolBar*>("tlbMDI");
        return bar->widgetForAction(window->findChild<QAction*>(QString::fromStdString("tlb_" + key)));
    }
    // A missing label reads as such in the failure, rather than ending the run.
    static QString text(QWidget* v, const char* name) {
        auto* l = v->findChild<QLabel*>(name);
        return l ? l->text() : QString("<no %1>").arg(name);
    }
    QString text(const Screen& s, const char* name) const { return text(view(s), name); }
    bool fitsCentralArea(const QWidget* v) const { return window->centralArea()->rect().contains(v->geometry()); }
    void shot(const char* name) { saveShot(*window, name); }
    std::unique_ptr<gui::MainWindow> window;
};

// On the build's program folder, where the pictures are; nothing here writes to it.
class ShippedWindow : public WindowFixture {
protected:
    // The views go before the records they show.
    ~ShippedWindow() override { window.reset(); }
    Game shipped{ui, rnd, clock, snd, display, KS_PROGRAM_DIR};
};

} // namespace ks::test
