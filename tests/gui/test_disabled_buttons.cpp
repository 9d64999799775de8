// Every button of every screen looks different while it cannot be pressed.

#include <QAbstractButton>
#include <QImage>
#include <QLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "chance/HZ.h"
#include "chance/action.h"
#include "chance/erg.h"
#include "core/RealPorts.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "life/Tor.h"
#include "life/depot.h"
#include "life/ferns.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/Form8.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"
#include "season/wm.h"
#include "shell/Formstart.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "GuiSupport.h"

using namespace ks;

namespace {

int distance(QRgb p, QRgb q) {
    return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
}

// How much of what a button draws changes between two looks: the pixels that
// change visibly, against the pixels of the first look that stand out from
// its most common colour (its text, icon, frame or indicator).
double changed(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1.0;
    std::map<QRgb, int> count;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) ++count[a.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto [c, n] : count)
        if (n > most) most = n, ground = c;
    int ink = 0, moved = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (distance(a.pixel(x, y), ground) > 30) ++ink;
            if (distance(a.pixel(x, y), b.pixel(x, y)) > 30) ++moved;
        }
    return double(moved) / std::max(1, ink);
}

QImage look(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

class DisabledButtons : public test::WindowFixture {
protected:
    // The screens' start values draw from a real random source.
    MixingRandom random{clock, 11};
    Game all{ui, random, clock, snd, display, KS_PROGRAM_DIR};
    ~DisabledButtons() override { window.reset(); }
};

TEST_F(DisabledButtons, EveryButtonOfEveryScreenLooksDifferentWhileItCannotBePressed) {
    openWindow(all);
    window->act([&] {
        all.start(); all.Formstart(); all.Form1(); all.Form2(); all.Form3(); all.Form4(); all.Form5();
        all.Form6(); all.Form7(); all.national(); all.erg(); all.saison(); all.HZ(); all.action();
        all.depot(); all.titel(); all.wm(); all.Form8(); all.frmcasino(); all.geldpunkt(); all.ferns(); all.Tor();
    });
    int checked = 0;
    for (Screen* s : all.zOrder()) {
        gui::ScreenView* v = window->viewOf(s);
        if (!v) continue;
        // Shown by hand, so brought up to date by hand, as the window does
        // with a screen that comes on view.
        v->refresh();
        v->show();
        for (QAbstractButton* b : v->findChildren<QAbstractButton*>()) {
            if (b->objectName().isEmpty()) continue; // Qt's own, like a table's corner
            b->show();
            if (QWidget* p = b->parentWidget(); p && p->layout()) p->layout()->activate();
            if (b->size().isEmpty()) b->resize(b->sizeHint());
            const QString name = QString("%1/%2").arg(s->name(), b->objectName());
            b->setEnabled(true);
            const QImage live = look(b);
            b->setEnabled(false);
            const QImage dead = look(b);
            EXPECT_GE(changed(live, dead), 0.4) << name.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}
