#include "gui/MainWindow.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/ElidedLabel.h"
#include "gui/ViewStyle.h"
#include "shell/frmMDI.h"

namespace ks::gui {

ScreenView::ScreenView(MainWindow& m, Screen& screen, QWidget* parent)
    : QFrame(parent), mw(m), binds(m), screen_(screen) {
    setObjectName(QString("screen_") + screen.name());
    setAutoFillBackground(true);
}

ScreenView::~ScreenView() = default;

void ScreenView::buildNextPart() {
    // Taken off first: a part may queue parts of its own behind the others.
    std::function<void()> part = std::move(parts_.front());
    parts_.pop_front();
    part();
    polishLater();
}

void ScreenView::polishLater() {
    QCoreApplication::removePostedEvents(this, QEvent::PolishRequest);
    for (QWidget* w : findChildren<QWidget*>()) QCoreApplication::removePostedEvents(w, QEvent::PolishRequest);
}

bool ScreenView::polishSome() {
    QElapsedTimer spent;
    spent.start();
    const QList<QWidget*> all = findChildren<QWidget*>();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        QWidget* w = *it;
        if (w->testAttribute(Qt::WA_WState_Polished)) continue;
        w->ensurePolished();
        w->sizeHint();
        if (spent.nsecsElapsed() > 2'000'000) return false;
    }
    polished_ = true;
    return true;
}

QLabel* ScreenView::boundLabel(QWidget* parent, const QString& name, const char* role, const Label& l, bool wrap) {
    QLabel* w = makeLabel(parent, role);
    w->setObjectName(name);
    if (wrap) w->setWordWrap(true);
    binds.label(w, ref(l));
    return w;
}

QLabel* ScreenView::boundElided(QWidget* parent, const QString& name, const char* role, const Label& l, int room) {
    auto* w = new ElidedLabel(parent, room);
    w->setProperty("role", role);
    w->setObjectName(name);
    binds.elided(w, ref(l));
    return w;
}

QCheckBox* ScreenView::boundCheck(const QString& name, CheckBox& c) {
    auto* w = new QCheckBox(this);
    w->setObjectName(name);
    connect(w, &QCheckBox::clicked, this, [this, p = &c](bool on) { mw.act([p, on] { p->Value = on ? 1 : 0; }); });
    binds.custom([w, p = &c] {
        QString t = QString::fromStdString(p->Caption);
        if (w->text() != t) w->setText(t);
        if (w->isChecked() != (p->Value == 1)) w->setChecked(p->Value == 1);
        w->setVisible(p->Visible);
        w->setEnabled(p->Enabled);
    });
    return w;
}

QPushButton* ScreenView::boundButton(const QString& name, const Button& b, std::function<void()> click,
                                     const char* role) {
    auto* w = new QPushButton(this);
    w->setObjectName(name);
    if (role) w->setProperty("role", role);
    binds.button(w, ref(b), std::move(click));
    return w;
}

namespace {
const char* kStyle = R"(
QMainWindow { background: #1d3557; }
QMenuBar { background: #f1faee; }
QToolBar { background: #1d3557; border: none; spacing: 2px; padding: 2px; }
QToolBar QToolButton { color: #f1faee; font-weight: bold; padding: 2px 6px; min-width: 76px;
                       border: none; border-bottom: 3px solid transparent; }
QToolBar QToolButton:hover { background: #2c4a70; }
QToolBar QToolButton:checked { background: #457b9d; border-bottom-color: #e9c46a; }
QToolBar QToolButton:disabled { color: #8aa0b8; }
#statusPanel { background: #a8dadc; border-bottom: 2px solid #457b9d; }
#statusPanel QLabel[role="caption"] { color: #1d3557; font-size: 9pt; }
#statusPanel QLabel[role="value"] { color: #222222; font-weight: bold; font-size: 11pt; min-width: 90px; }
#productName { color: #1d3557; font-size: 20pt; font-weight: bold; }
#centralArea { background: #457b9d; }
#centralArea[desktop="true"] { background: #2b6f77; }
)";

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

MainWindow::MainWindow(Game& game) : game_(game), binds_(*this) {
    prepareSystemAhead();
    work_ = new WorkAhead(*this);
    setWindowTitle("Kestrano");
    setStyleSheet(kStyle);
    setMinimumSize(800, 600);
    resize(1024, 740);
    setAssetRoot(q(game.programFolder()));

    auto* central = new QWidget(this);
    auto* col = new QVBoxLayout(central);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* panel = new QFrame(central);
    panel->setObjectName("statusPanel");
    buildStatusPanel(panel);
    col->addWidget(panel);
    area_ = new QWidget(central);
    area_->setObjectName("centralArea");
    area_->setAttribute(Qt::WA_StyledBackground, true);
    col->addWidget(area_, 1);
    setCentralWidget(central);
    // First, so that the first screen's pictures are drawn on the pool
    // while the menus and the toolbar are built.
    registerAllViews(*this);
    // "start game" turns the area behind the screens to the desktop's colour.
    binds_.custom([this] {
        auto* m = game_.find<frmMDI>();
        bool desktop = m && m->desktopBackColor;
        if (area_->property("desktop").toBool() == desktop) return;
        area_->setProperty("desktop", desktop);
        area_->style()->unpolish(area_);
        area_->style()->polish(area_);
        area_->update();
    });

    buildMenus();
    buildToolbar();
    // Every press of the player passes here first, whatever widget it is
    // sent to, so the one rule below holds for every screen.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::act(const std::function<void()>& handler) {
    bool outer = !acting_;
    if (outer && probe_) probe_->eventStarts();
    acting_ = true;
    handler();
    if (outer) {
        acting_ = false;
        refreshAll();
        game_.collectGarbage();
        if (probe_) probe_->eventEnds();
    }
}

ScreenView* MainWindow::viewOf(const Screen* s) {
    auto it = views_.find(s);
    if (it != views_.end()) return it->second;
    if (generation_ != game_.generation()) return nullptr;
    for (Screen* loaded : game_.zOrder())
        if (loaded == s) {
            ScreenView* v = buildView(loaded);
            if (v) {
                place(loaded, v);
                restack();
            }
            return v;
        }
    return nullptr;
}

ScreenView* MainWindow::makeView(Screen& s) {
    auto f = factories_.find(typeid(s));
    return f == factories_.end() ? nullptr : f->second(*this, s, area_);
}

ScreenView* MainWindow::buildView(Screen* s) {
    if (!factories_.count(typeid(*s))) return nullptr; // screens without a face, like the sound player
    ScreenView* v = work_->take(s);
    if (!v) v = makeView(*s);
    // A view made ready ahead may not be whole or laid out yet; for one that is, this costs nothing.
    v->buildWhole();
    v->adjustSize();
    views_[s] = v;
    return v;
}

void MainWindow::adopt(Screen* s, ScreenView* v) {
    views_[s] = v;
    place(s, v);
    restack();
}

// Only a view on view is brought up to date: rewriting the hidden ones'
// tables and labels after every event cost more than all the rest. A hidden
// view catches up here when its screen comes on view, before it shows, so
// no stale value is ever painted; meanwhile its timers follow their records.
void MainWindow::place(Screen* s, ScreenView* v) {
    if (s->Visible) v->refresh();
    else v->followTimers();
    v->move(s->Left, s->Top);
    v->setVisible(s->Visible);
}

// The views on view lie in the Game's z-order. Raising a view that is not
// the area's last child moves it and repaints it, even where nothing covers
// it, so the views are raised only when their order is wrong: otherwise two
// screens on view (the newspaper over the match day) would both be painted
// again after every event.
void MainWindow::restack() {
    const QObjectList& children = area_->children();
    std::vector<ScreenView*> shown;
    qsizetype last = -1;
    bool ordered = true;
    for (Screen* s : game_.zOrder()) {
        auto it = views_.find(s);
        if (it == views_.end() || !s->Visible) continue;
        shown.push_back(it->second);
        const qsizetype at = children.indexOf(it->second);
        ordered = ordered && at > last;
        last = at;
    }
    if (!ordered)
        for (ScreenView* v : shown) v->raise();
}

// A view costs some milliseconds to build, and a handler may load several
// screens out of sight at once (the first match day reads half the game).
// Only the screens on view get theirs within the event; the others are made
// ready ahead, so no single event waits for them all.
void MainWindow::syncViews() {
    if (generation_ != game_.generation()) {
        // Records were discarded: their views go with them. The others keep
        // theirs (closing the launcher keeps the new-game screen's), which
        // stay bound to a live record: the discarded ones are not freed
        // before this refresh is done, so no new record can have an old one's
        // address yet.
        generation_ = game_.generation();
        front_ = nullptr;
        work_->dropGone(game_.zOrder());
        // A screen whose view was kept ahead and whose record went: the next
        // career's first use finds a view ready again.
        for (const auto& [record, pictures] : kept_) work_->queue(WorkAhead::Kind::Kept, record, pictures);
        const auto& live = game_.zOrder();
        for (auto it = views_.begin(); it != views_.end();) {
            if (std::find(live.begin(), live.end(), it->first) != live.end()) {
                ++it;
                continue;
            }
            it->second->detach();
            it->second->hide();
            it->second->deleteLater();
            it = views_.erase(it);
        }
    }
    for (Screen* s : game_.zOrder()) {
        if (views_.count(s) || !factories_.count(typeid(*s))) continue;
        if (s->Visible) buildView(s);
        else if (ScreenView* v = work_->takeKept(s)) adopt(s, v);
        else if (!work_->has(s)) work_->queue(WorkAhead::Kind::Waiting, [s] { return s; });
    }
}

bool MainWindow::event(QEvent* e) {
    const bool first = e->type() == QEvent::UpdateRequest && !painted_;
    const bool result = QMainWindow::event(e);
    // Nothing made ready ahead stands between the first screen and the display.
    if (first) {
        painted_ = true;
        drawToolbarIcons(false);
        work_->start();
    }
    return result;
}

void MainWindow::refreshAll() {
    const QPointer<QWidget> had = focusWidget();
    binds_.refresh();
    syncViews();
    for (Screen* s : game_.zOrder()) {
        auto it = views_.find(s);
        if (it != views_.end()) place(s, it->second);
    }
    restack();
    // A screen that comes to the front takes the keys, and so does the front
    // when the focus was left on a control now covered or gone.
    ScreenView* front = frontView();
    const QWidget* f = focusWidget();
    const bool strayed = f && area_->isAncestorOf(f) && !reaches(f);
    // A control that greys out or goes while it has the keys (a purchase
    // just made) hands them to its own screen: Qt would pass them on to its
    // neighbour, which a stray Space then presses.
    const bool gone = had && area_->isAncestorOf(had) && !(had->isVisible() && had->isEnabled());
    if (front != front_ || strayed || gone) {
        const bool sameFront = front == front_;
        front_ = front;
        if (gone && sameFront && front && front->isAncestorOf(had)) front->setFocus(Qt::OtherFocusReason);
        // Qt hands the keys of a control that hid on to the next one in
        // the chain, which may be the new front's "get married": only the
        // control the player himself left them on keeps them.
        else focusFront(had);
    }
}

} // namespace ks::gui
