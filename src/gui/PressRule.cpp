#include "gui/MainWindow.h"

// The press rule: only what the player can see and reach acts, whatever
// widget a press is sent to, and the screen in front takes the keys.

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>

#include "shell/Navigation.h"

namespace ks::gui {

namespace {
// The widget of the central area that holds `w`: the view of its screen.
const QWidget* viewHolding(const QWidget* w, const QWidget* area) {
    for (; w; w = w->parentWidget())
        if (w->parentWidget() == area) return w;
    return nullptr;
}
} // namespace

ScreenView* MainWindow::frontView() const {
    if (generation_ != game_.generation()) return nullptr;
    const auto& z = game_.zOrder();
    for (auto s = z.rbegin(); s != z.rend(); ++s) {
        if (!(*s)->Visible) continue;
        auto it = views_.find(*s);
        if (it != views_.end() && !it->second->isHidden()) return it->second;
    }
    return nullptr;
}

const Screen* MainWindow::screenOf(const QWidget* w, const ScreenView** view) const {
    *view = nullptr;
    const QWidget* holder = viewHolding(w, area_);
    if (!holder || generation_ != game_.generation()) return nullptr;
    for (const auto& [s, v] : views_)
        if (v == holder) {
            *view = v;
            return s;
        }
    return nullptr;
}

bool MainWindow::coveredInFront(const Screen* s, const QRect& r) const {
    const auto& z = game_.zOrder();
    auto it = std::find(z.begin(), z.end(), s);
    if (it == z.end()) return true;
    for (++it; it != z.end(); ++it) {
        if (!(*it)->Visible) continue;
        auto v = views_.find(*it);
        if (v != views_.end() && !v->second->isHidden() && v->second->geometry().intersects(r)) return true;
    }
    return false;
}

bool MainWindow::reaches(const QWidget* w) const { return reaches(w, QRect(QPoint(0, 0), w->size()), false); }

bool MainWindow::reaches(const QWidget* w, QPoint at) const { return reaches(w, QRect(at, QSize(1, 1)), true); }

bool MainWindow::reaches(const QWidget* w, const QRect& part, bool pointer) const {
    if (!viewHolding(w, area_)) return true; // menus, toolbar, status panel
    const ScreenView* view = nullptr;
    const Screen* s = screenOf(w, &view);
    // A view whose record is gone, or whose screen is not on view or waits
    // for another screen, is out of play.
    if (!s || !s->Visible || view->isHidden() || !s->takesPresses()) return false;
    if (coveredInFront(s, part.translated(w->mapTo(area_, QPoint(0, 0))))) return false;
    // What shows of a screen behind the one in front takes no key, and a
    // press of the mouse only where the press brings that screen forward:
    // a strip beside the practice game or the depot is no way out of its lock.
    return game_.inFront(*s) || (pointer && MayBringForward(game_, *s));
}

void MainWindow::bringForward(const QWidget* w) {
    // A press on what shows of a screen behind the one in front brings it to
    // the front, as a child window comes forward, where the rule of
    // MayBringForward lets it: never out of a navigation lock.
    const ScreenView* view = nullptr;
    const Screen* s = screenOf(w, &view);
    if (!s || !MayBringForward(game_, *s)) return;
    Screen* pressed = const_cast<Screen*>(s);
    act([this, pressed] { BringForward(game_, *pressed); });
}

void MainWindow::focusFront(const QWidget* kept) {
    ScreenView* v = frontView();
    if (!v) return;
    const QWidget* f = focusWidget();
    if (f && f == kept && v->isAncestorOf(f) && f->isVisible() && f->isEnabled()) return;
    // A key meant for the screen just covered must not press a button of the
    // new one (the paper's "get married"), so the screen itself takes the
    // keys and Tab leads into it; only a box to type in, where a key presses
    // nothing, takes them at once.
    auto typable = [](const QWidget* w) { return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); };
    QList<QLineEdit*> boxes = v->findChildren<QLineEdit*>();
    boxes.removeIf([&](const QLineEdit* w) { return !typable(w); });
    // The first in the focus chain; the chain runs through every widget of
    // every view, so it is walked only where there is a choice to make.
    if (boxes.size() > 1)
        for (QWidget* w = v->nextInFocusChain(); w && w != v; w = w->nextInFocusChain())
            if (auto* box = qobject_cast<QLineEdit*>(w); box && boxes.contains(box)) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
    if (!boxes.isEmpty()) return boxes.front()->setFocus(Qt::OtherFocusReason);
    v->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
        break;
    default:
        return false;
    }
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->window() != this) return false;
    bool reach;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // Where the press lands, as the player aims: a strip of a screen
        // that shows beside the one in front is within reach.
        reach = reaches(w, static_cast<QSinglePointEvent*>(e)->position().toPoint());
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Tab and Backtab only move the focus, and they lead it out of reach's way.
        const int key = static_cast<QKeyEvent*>(e)->key();
        reach = key == Qt::Key_Tab || key == Qt::Key_Backtab || reaches(w);
        break;
    }
    default:
        reach = reaches(w);
    }
    if (reach) {
        if (e->type() == QEvent::MouseButtonPress) bringForward(w);
        return false;
    }
    // Qt hands the focus to a pressed widget before anyone sees the press.
    if (e->type() == QEvent::MouseButtonPress) focusFront(nullptr);
    return true;
}

bool MainWindow::focusNextPrevChild(bool next) {
    QWidget* from = focusWidget();
    const QWidget* first = nullptr;
    for (int guard = 0; guard < 1000 && QMainWindow::focusNextPrevChild(next); ++guard) {
        QWidget* now = focusWidget();
        if (!now || reaches(now)) return true;
        if (now == first || now == from) break;
        if (!first) first = now;
    }
    // Nothing else within reach: the focus stays.
    if (from && focusWidget() != from) from->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace ks::gui
