// The button that has the keys is plain to see on every screen, whatever its
// colour, and taking the keys changes no button's size.

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "gui/ViewStyle.h"
#include "life/Form5.h"
#include "life/Form7.h"
#include "life/frmcasino.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "season/saison.h"
#include "shell/Formstart.h"
#include "shell/start.h"
#include "support/autoplay/AutoPlayer.h"
#include "GuiSupport.h"

using namespace ks;

// Before each test, the fixture opens the game's window, waits until it is really active so that
// setFocus takes effect, and starts a career through autoplay.
class FocusRing : public test::WindowFixture {
protected:
    void SetUp() override {
        copyPictures();
        openWindow(game);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        rnd.script.assign(256, 0.5); // screens opened on the way draw a few
        window->act([&] { autoplay::startCareer(game); });
    }
    // The colours differ plainly: more than a shade of the same.
    static bool far(QColor a, QColor b) {
        // This is the sum of the absolute channel differences; for example, black against white
        // gives 765, far over 120.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 120;
    }
};

TEST_F(FocusRing, EveryButtonThatHasTheKeysShowsItPlainly) {
    const QColor ring(gui::kFocusColour);
    // Each entry opens one screen, first setting the fields that make more of its buttons appear
    // or take their usual captions.
    const std::function<Screen&()> screens[] = {
        [&]() -> Screen& { return game.start(); },
        [&]() -> Screen& { return game.Formstart(); },
        [&]() -> Screen& { return game.Form1(); },
        [&]() -> Screen& { Form2& f = game.Form2(); f.cok.Visible = true; return f; },
        [&]() -> Screen& { HZ& h = game.HZ(); h.Label5.Caption = "halftime"; return h; },
        [&]() -> Screen& { erg& e = game.erg(); e.Command1.Visible = true; return e; },
        [&]() -> Screen& { saison& s = game.saison(); s.Command1.Caption = SeasonButton::WinterBreak; return s; },
        [&]() -> Screen& { return game.national(); },
        [&]() -> Screen& { game.Form5().Label1[7].Caption = "100000000"; return game.Form5(); },
        [&]() -> Screen& { return game.Form7(); },
        [&]() -> Screen& { game.frmcasino().Text1.Text = "100"; return game.frmcasino(); },
    };
    int checked = 0;
    for (const auto& open : screens) {
        Screen* s = nullptr;
        // The screen is opened and shown inside window->act, and s is captured by reference so
        // that the view can be looked up after the call.
        window->act([&] {
            s = &open();
            game.show(*s);
        });
        QWidget* v = view(*s);
        ASSERT_NE(v, nullptr) << s->name();
        // Pending events are processed so the view's layout and button visibility are settled
        // before the buttons are filtered.
        QCoreApplication::processEvents();
        for (QAbstractButton* b : v->findChildren<QAbstractButton*>()) {
            // Only buttons that a Tab press could reach are checked.
            if (!b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus)) continue;
            SCOPED_TRACE(std::string(s->name()) + " " + b->objectName().toStdString() + " \"" +
                         b->text().toStdString() + "\"");
            // Focus moves to the view first, so the plain grab shows the button without a ring,
            // whatever held focus before.
            v->setFocus();
            const QSize size = b->sizeHint();
            const QImage plain = b->grab().toImage();
            b->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(b->hasFocus());
            const QImage lit = b->grab().toImage();
            // An unchanged size hint shows that the ring does not grow the button.
            EXPECT_EQ(b->sizeHint(), size);
            if (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) {
                // The top edge, beside the rounded corners, takes the ring's colour.
                const QPoint edge(b->width() / 2, 1);
                // The lit edge must be close to the ring colour and the plain edge far from it, so
                // a button already drawn in the ring's colour fails.
                EXPECT_TRUE(!far(lit.pixelColor(edge), ring)) << lit.pixelColor(edge).name().toStdString();
                EXPECT_TRUE(far(plain.pixelColor(edge), ring)) << plain.pixelColor(edge).name().toStdString();
            } else {
                // An option or a box: its ground lightens behind the caption's end.
                const QPoint ground(b->width() - 2, b->height() / 2);
                EXPECT_NE(lit.pixelColor(ground), plain.pixelColor(ground));
            }
            ++checked;
        }
        shot((std::string("focus_") + s->name()).c_str()); // the last button keeps the keys
    }
    // A floor above 40 makes sure the filters above have not silently skipped nearly every button.
    EXPECT_GT(checked, 40);
}
