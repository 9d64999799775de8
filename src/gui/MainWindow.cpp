#include "gui/MainWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <future>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QCheckBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/ElidedLabel.h"
#include "gui/ViewStyle.h"
#include "shell/Navigation.h"
#include "shell/Toolbar.h"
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

// Qt falls back to a button's caption when it has no tooltip of its own; the
// keys without a tooltip show none at all.
class NoToolTip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip; }
};
} // namespace

// What the window waits for at its first use of each, done on a thread once
// a run while the window is built, so that the main thread finds it done:
// the font database, read from fontconfig, and the first font of a size
// looked up and opened (some ten milliseconds before the first box of text);
// the connection to the desktop's session bus, which the first button's
// caption asks for on behalf of accessibility (5 to 15 milliseconds where
// there is no bus to find); and the list of image readers, which the style's
// own pictures (the key for menus that find no room, the message boxes'
// signs) are read through.
// A window that closes waits for it: the application may go next.
namespace {
std::shared_future<void>& prepared() {
    static std::shared_future<void> underWay;
    return underWay;
}

void prepareSoon() {
    if (prepared().valid()) return;
    QFont usual = QApplication::font();
    usual.setPointSize(10); // the size of the screens' text and boxes
    prepared() = std::async(std::launch::async, [usual] {
                     QDBusConnection::sessionBus();
                     QFontDatabase::families();
                     QFontMetrics(usual).height();
                     QImageReader::supportedImageFormats();
                 }).share();
}
} // namespace

MainWindow::MainWindow(Game& game) : game_(game), binds_(*this) {
    prepareSoon();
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
    // First, so that the first screen's pictures are drawn on other threads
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

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    prepared() = {}; // the last hold on the thread's work: it waits for the thread to end
}

void MainWindow::buildStatusPanel(QWidget* panel) {
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(18);
    auto* logo = new QLabel(panel);
    logo->setPixmap(assetPixmap("main", 1, QSize(40, 40)));
    logo->setFixedSize(40, 40);
    row->addWidget(logo);
    auto* product = new QLabel(panel);
    product->setObjectName("productName");
    binds_.label(product, [this] { auto* m = game_.find<frmMDI>(); return m ? &m->Label1 : nullptr; });
    row->addWidget(product);
    row->addSpacing(12);

    using Pair = std::pair<Label frmMDI::*, Label frmMDI::*>;
    const Pair pairs[] = {{&frmMDI::Label5, &frmMDI::Label2}, {&frmMDI::Label6, &frmMDI::Label3},
                          {&frmMDI::Label7, &frmMDI::Label8}, {&frmMDI::Label9, &frmMDI::Label10},
                          {&frmMDI::Label11, &frmMDI::Label4}};
    int i = 0;
    for (auto [cap, value] : pairs) {
        auto* box = new QVBoxLayout;
        box->setSpacing(0);
        auto* c = new QLabel(panel);
        c->setProperty("role", "caption");
        // A player's name of up to 40 letters and the longest club names do
        // not fit the row beside the others: the two share what room the row
        // has and end in "…" where that is not enough, so the panel keeps
        // one line and the screens below never move.
        const bool name = value == &frmMDI::Label2 || value == &frmMDI::Label10;
        QLabel* v = name ? new ElidedLabel(panel) : new QLabel(panel);
        v->setProperty("role", "value");
        v->setObjectName(QString("status_%1").arg(i));
        binds_.label(c, [this, cap = cap] { auto* m = game_.find<frmMDI>(); return m ? &(m->*cap) : nullptr; });
        auto shown = [this, value = value] { auto* m = game_.find<frmMDI>(); return m ? &(m->*value) : nullptr; };
        if (name) binds_.elided(static_cast<ElidedLabel*>(v), shown);
        else binds_.label(v, shown);
        box->addWidget(c);
        if (value == &frmMDI::Label8) {
            // The nation's flag sits beside its name.
            auto* line = new QHBoxLayout;
            auto* flag = new QLabel(panel);
            binds_.picture(flag, [this] { auto* m = game_.find<frmMDI>(); return m ? &m->Picture3 : nullptr; }, QSize(27, 18));
            line->addWidget(flag);
            line->addWidget(v);
            box->addLayout(line);
        } else {
            box->addWidget(v);
        }
        row->addLayout(box, name ? 1 : 0);
        ++i;
    }
}

void MainWindow::buildMenus() {
    auto item = [this](MenuItem frmMDI::*m) {
        return [this, m]() -> const MenuItem* { auto* r = game_.find<frmMDI>(); return r ? &(r->*m) : nullptr; };
    };
    auto call = [this](void (frmMDI::*h)()) {
        return [this, h] { (game_.frmMDI().*h)(); };
    };
    auto addMenu = [&](QMenu* parent, MenuItem frmMDI::*m) {
        QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
        binds_.action(menu->menuAction(), item(m), nullptr, false);
        return menu;
    };
    auto addItem = [&](QMenu* menu, MenuItem frmMDI::*m, void (frmMDI::*h)(), bool checkable = false) {
        QAction* a = menu->addAction(QString());
        binds_.action(a, item(m), call(h), checkable);
        return a;
    };
    QMenu* file = addMenu(nullptr, &frmMDI::mnuDÖffnen);
    addItem(file, &frmMDI::mnuÖffnen, &frmMDI::mnuÖffnen_Click)->setObjectName("mnuOeffnen");
    addItem(file, &frmMDI::mnuSpeichern, &frmMDI::mnuSpeichern_Click)->setObjectName("mnuSpeichern");
    addItem(file, &frmMDI::mnuNeu, &frmMDI::mnuNeu_Click)->setObjectName("mnuNeu");
    addItem(file, &frmMDI::mnuDEnde, &frmMDI::mnuDEnde_Click)->setObjectName("mnuDEnde");
    QMenu* version = addMenu(nullptr, &frmMDI::mnuver);
    addItem(version, &frmMDI::mnuInfo, &frmMDI::mnuInfo_Click)->setObjectName("mnuInfo");
    QMenu* soundMenu = addMenu(nullptr, &frmMDI::mnuSound);
    addItem(soundMenu, &frmMDI::mnusein, &frmMDI::mnusein_Click, true)->setObjectName("mnusein");
    addItem(soundMenu, &frmMDI::mnusaus, &frmMDI::mnusaus_Click, true)->setObjectName("mnusaus");
    QMenu* settings = addMenu(nullptr, &frmMDI::mnuein);
    QMenu* delay = addMenu(settings, &frmMDI::mnumnu);
    addItem(delay, &frmMDI::mn0, &frmMDI::mn0_Click, true)->setObjectName("mn0");
    addItem(delay, &frmMDI::mn05, &frmMDI::mn05_Click, true)->setObjectName("mn05");
    addItem(delay, &frmMDI::mnu1, &frmMDI::mnu1_Click, true)->setObjectName("mnu1");
    addItem(delay, &frmMDI::mnu2, &frmMDI::mnu2_Click, true)->setObjectName("mnu2");
    addItem(delay, &frmMDI::mnu3, &frmMDI::mnu3_Click, true)->setObjectName("mnu3");
    QMenu* practice = addMenu(nullptr, &frmMDI::blabla);
    addItem(practice, &frmMDI::mnutor, &frmMDI::mnutor_Click)->setObjectName("mnutor");
    QMenu* help = addMenu(nullptr, &frmMDI::mnu0);
    addItem(help, &frmMDI::mnuhi, &frmMDI::mnuhi_Click)->setObjectName("mnuhi");
    addItem(help, &frmMDI::mnusc, &frmMDI::mnusc_Click)->setObjectName("mnusc");
    addItem(help, &frmMDI::mnupri, &frmMDI::mnupri_Click)->setObjectName("mnupri");
    addItem(help, &frmMDI::mnuze, &frmMDI::mnuze_Click)->setObjectName("mnuze");
    addItem(help, &frmMDI::mnupr, &frmMDI::mnupr_Click)->setObjectName("mnupr");
    addItem(help, &frmMDI::mnuna, &frmMDI::mnuna_Click)->setObjectName("mnuna");
    addItem(help, &frmMDI::mnuta, &frmMDI::mnuta_Click)->setObjectName("mnuta");
    addItem(help, &frmMDI::mnutr, &frmMDI::mnutr_Click)->setObjectName("mnutr");
    addItem(help, &frmMDI::mnusp, &frmMDI::mnusp_Click)->setObjectName("mnusp");
    addItem(help, &frmMDI::mnusz, &frmMDI::mnusz_Click)->setObjectName("mnusz");
    addItem(help, &frmMDI::mnuwinter, &frmMDI::mnuwinter_Click)->setObjectName("mnuwinter");
}

void MainWindow::buildToolbar() {
    toolbar_ = addToolBar("Navigation");
    toolbar_->setObjectName("tlbMDI");
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(32, 32));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->toggleViewAction()->setVisible(false);
    frmMDI& mdi = game_.frmMDI();
    QPixmap none(32, 32);
    none.fill(Qt::transparent);
    const QIcon blank(none);
    for (int pos = 1; pos <= 19; ++pos) {
        const ToolButton& b = mdi.tlbMDI.Buttons[static_cast<size_t>(pos)];
        if (b.Key.empty()) {
            // Placeholders keep the keyed buttons apart.
            auto* gap = new QWidget(toolbar_);
            gap->setFixedWidth(pos == 1 || pos == 19 ? 6 : 4);
            toolbar_->addWidget(gap);
            continue;
        }
        // The toolbar is hidden at the launcher: its pictures wait for the
        // first paint, and are drawn at the latest as it first shows. A blank
        // of their size holds their place, so the toolbar measures the same.
        QAction* a = toolbar_->addAction(blank, q(b.Caption));
        toolbarIcons_.push_back({a, b.Image});
        a->setObjectName(QString("tlb_") + q(b.Key));
        a->setToolTip(q(b.ToolTipText));
        if (b.ToolTipText.empty()) toolbar_->widgetForAction(a)->installEventFilter(new NoToolTip(a));
        std::string key = b.Key;
        connect(a, &QAction::triggered, this, [this, key] { act([this, key] { game_.frmMDI().tlbMDI_ButtonClick(key); }); });
        // The key of the screen on view is lit, and no other: what the window
        // shows decides it after every event, so no earlier click, hover or
        // lock can leave a key lit over another screen.
        a->setCheckable(true);
        QWidget* button = toolbar_->widgetForAction(a);
        binds_.custom([this, a, button, pos, key] {
            auto* m = game_.find<frmMDI>();
            if (!m) return;
            a->setEnabled(m->tlbMDI.Buttons[static_cast<size_t>(pos)].Enabled);
            a->setChecked(ToolbarKeyInFront(game_) == key);
            // The pointer's own highlight, where Qt missed the pointer leaving.
            if (button->underMouse() && !button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
                button->setAttribute(Qt::WA_UnderMouse, false);
                button->update();
            }
        });
    }
    binds_.custom([this] {
        auto* m = game_.find<frmMDI>();
        if (!m) return;
        if (m->tlbMDI.Visible) drawToolbarIcons(toolbarIcons_.size());
        toolbar_->setVisible(m->tlbMDI.Visible);
    });
    // First of the work ahead: "start game" shows the toolbar.
    ahead_.push_front({[this] {
                           drawToolbarIcons(1);
                           return toolbarIcons_.empty();
                       },
                       [] { return "toolbar picture drawn"; }});
}

void MainWindow::drawToolbarIcons(size_t count) {
    for (; count > 0 && !toolbarIcons_.empty(); --count) {
        auto [a, image] = toolbarIcons_.front();
        toolbarIcons_.pop_front();
        a->setIcon(assetIcon("ilstMdi", image));
    }
}

int MainWindow::toolbarHeight() const { return toolbar_->sizeHint().height(); }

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

ScreenView* MainWindow::buildView(Screen* s) {
    auto f = factories_.find(typeid(*s));
    if (f == factories_.end()) return nullptr; // screens without a face, like the sound player
    ScreenView* v = nullptr;
    if (auto spare = spares_.find(typeid(*s)); spare != spares_.end()) {
        if (&spare->second->screen() == s) v = spare->second;
        else delete spare->second;
        spares_.erase(spare);
    }
    if (!v && half_ && halfFor_ == s) {
        v = half_;
        half_ = nullptr;
    }
    if (!v) v = f->second(*this, *s, area_);
    // A view built ahead may not be whole or laid out yet; for one that is, this costs nothing.
    v->buildWhole();
    v->adjustSize();
    views_[s] = v;
    return v;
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
// Only the screens on view get theirs within the event; the others follow
// one per turn of the event loop, so no single event waits for them all.
void MainWindow::syncViews() {
    if (generation_ != game_.generation()) {
        // Records were discarded: their views go with them. The others keep
        // theirs (closing the launcher keeps the new-game screen's), which
        // stay bound to a live record: the discarded ones are not freed
        // before this refresh is done, so no new record can have an old one's
        // address yet.
        generation_ = game_.generation();
        front_ = nullptr;
        // A screen whose view was kept ahead and whose record went: the next
        // career's first use finds a view ready again.
        for (const auto& [make, type] : spareMakers_) warmAhead(make, false, *type);
        if (half_ && std::find(game_.zOrder().begin(), game_.zOrder().end(), halfFor_) == game_.zOrder().end()) {
            half_->detach();
            half_->deleteLater();
            half_ = nullptr;
        }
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
    bool waiting = false;
    for (Screen* s : game_.zOrder()) {
        if (views_.count(s) || !factories_.count(typeid(*s))) continue;
        if (s->Visible) buildView(s);
        else waiting = true;
    }
    // Before the first paint nothing but the first screen: the others wait for it.
    if (waiting && !buildQueued_ && painted_) {
        buildQueued_ = true;
        QTimer::singleShot(0, this, [this] { buildWaitingView(); });
    }
}

// A view in steps: built on one turn, its further parts one per turn, then
// laid out and placed.
void MainWindow::buildWaitingView() {
    buildQueued_ = false;
    syncViews(); // queues the next turn while more are waiting
    for (Screen* s : game_.zOrder())
        if (!views_.count(s) && factories_.count(typeid(*s))) {
            const bool built = half_ && halfFor_ == s;
            const bool whole = built && half_->whole();
            const bool polished = whole && half_->polished();
            if (probe_) {
                waitingWhat_ = std::string("waiting view of ") + s->name() +
                               (polished ? ": laid out and placed"
                                : whole  ? ": polished in part"
                                : built  ? ": a part built"
                                         : ": built");
                probe_->pieceStarts(waitingWhat_.c_str());
            }
            if (polished) {
                place(s, buildView(s));
                restack();
            } else if (whole) {
                half_->polishSome();
            } else if (built) {
                half_->buildNextPart();
            } else {
                delete half_.data();
                halfFor_ = s;
                half_ = factories_[typeid(*s)](*this, *s, area_);
                half_->hide();
                half_->polishLater();
            }
            if (probe_) probe_->pieceEnds();
            return;
        }
}

void MainWindow::prepareAheadInSteps(std::function<bool()> step, const char* what) {
    ahead_.push_back({std::move(step), [what] { return what; }});
    if (painted_ && ahead_.size() == 1) QTimer::singleShot(0, this, [this] { prepareNext(); });
}

// Each step is one piece of the work ahead; a press that comes meanwhile
// waits for it, so none may be long: the view's first layout and its first
// paint each meet fonts, style rules and pictures, and every font met for
// the first time costs a few milliseconds of its own.
struct MainWindow::Warming {
    enum Stage { Build, Parts, Polish, Layout, Refresh, Draw, Fonts, Drop };
    ViewMaker make;
    bool rehearsal;
    Stage stage = Build;
    std::unique_ptr<Screen> record; // a rehearsal's own
    QPointer<ScreenView> view;
    QPixmap canvas;
    QList<QFont> fonts;
    qsizetype font = 0;
    int band = 0; // of the view's drawing
    const std::type_info& type;
    const char* name; // the screen's type, until its view names it
    std::string what;
    Warming(ViewMaker m, bool r, const std::type_info& t) : make(std::move(m)), rehearsal(r), type(t), name(t.name()) {
        if (char* plain = abi::__cxa_demangle(name, nullptr, nullptr, nullptr)) {
            demangled = plain;
            std::free(plain);
            name = demangled.c_str();
        }
    }
    std::string demangled;
    // What the next step does, for a measuring tool.
    const char* label() {
        static const char* const steps[] = {"built", "a part built", "polished in part", "laid out",
                                            "brought up to date", "drawn", "font met", "dropped"};
        what = std::string(rehearsal ? "rehearsal of " : "view kept of ") + name +
               ": " + steps[stage];
        return what.c_str();
    }
    ~Warming() {
        // A rehearsal cut short (the window closes) drops its view before its record.
        if (rehearsal) delete view.data();
    }
};

void MainWindow::warmAhead(ViewMaker make, bool rehearsal, const std::type_info& type) {
    auto w = std::make_shared<Warming>(std::move(make), rehearsal, type);
    ahead_.push_back({[this, w] { return warmStep(*w); }, [w] { return w->label(); }});
    if (painted_ && ahead_.size() == 1) QTimer::singleShot(0, this, [this] { prepareNext(); });
}

bool MainWindow::warmStep(Warming& w) {
    if (w.stage == Warming::Build) {
        w.view = w.make(w.record);
        if (!w.view) return true; // loaded already, or kept already
        w.name = w.view->screen().name();
        w.view->hide();
        w.view->polishLater();
        w.stage = w.view->whole() ? Warming::Polish : Warming::Parts;
        return false;
    }
    // A kept view taken for its screen, or dropped with its record, is done with.
    if (!w.view) return true;
    if (!w.rehearsal) {
        auto spare = spares_.find(w.type);
        if (spare == spares_.end() || spare->second != w.view) return true;
    }
    switch (w.stage) {
    case Warming::Build:
        break;
    case Warming::Parts:
        w.view->buildNextPart();
        if (w.view->whole()) w.stage = Warming::Polish;
        return false;
    case Warming::Polish:
        if (w.view->polishSome()) w.stage = Warming::Layout;
        return false;
    case Warming::Layout:
        w.view->adjustSize();
        w.stage = w.rehearsal ? Warming::Refresh : Warming::Draw;
        return false;
    case Warming::Refresh:
        // Not for a kept view: no timer of a record out of play may start.
        // It catches up, as any view does, when its screen comes on view.
        // A rehearsal's timers stop in the same step, before any can tick.
        w.view->refresh();
        w.view->detach();
        w.stage = Warming::Draw;
        return false;
    case Warming::Draw: {
        // Drawn at the screen's density, so that the fonts and glyphs met are
        // the ones the window draws with; a band of the view per step, as a
        // whole screen takes over ten milliseconds to draw.
        const int height = w.view->height();
        const int bands = std::max(1, (height + 39) / 40);
        if (w.band == 0) {
            const qreal dpr = devicePixelRatioF();
            w.canvas = QPixmap(w.view->size() * dpr);
            w.canvas.setDevicePixelRatio(dpr);
        }
        const int top = height * w.band / bands, bottom = height * (w.band + 1) / bands;
        w.view->render(&w.canvas, QPoint(0, top), QRegion(0, top, w.view->width(), bottom - top));
        if (++w.band < bands) return false;
        QSet<QString> seen;
        for (QWidget* c : w.view->findChildren<QWidget*>()) {
            const QFont f = c->font();
            if (!seen.contains(f.key())) {
                seen.insert(f.key());
                w.fonts.push_back(f);
            }
        }
        w.stage = Warming::Fonts;
        return false;
    }
    case Warming::Fonts: {
        // Every glyph of every font the view uses, not only those of its
        // start captions: names and figures come later. One font a step.
        static const QString glyphs = QString::fromUtf8(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:;!?-+*/%()'\"&"
            " \u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00e9\u00e8\u00e1\u00e0\u00f1\u00e7\u00b7\u2026");
        if (w.font < w.fonts.size()) {
            QPainter p(&w.canvas);
            const QFont& f = w.fonts[w.font++];
            p.setFont(f);
            p.drawText(QPointF(0, 2 * QFontMetricsF(f).ascent()), glyphs);
        }
        if (w.font < w.fonts.size()) return false;
        w.canvas = QPixmap();
        if (!w.rehearsal) return true;
        w.stage = Warming::Drop;
        return false;
    }
    case Warming::Drop:
        delete w.view.data();
        w.record.reset();
        return true;
    }
    return true;
}

void MainWindow::prepareNext() {
    if (ahead_.empty()) return;
    // The piece stays first in the queue while it runs: work it queues goes behind it.
    Ahead& piece = ahead_.front();
    if (probe_) probe_->pieceStarts(piece.what());
    const bool done = piece.step();
    if (probe_) probe_->pieceEnds();
    if (done) ahead_.pop_front();
    if (!ahead_.empty()) QTimer::singleShot(0, this, [this] { prepareNext(); });
}

ScreenView* MainWindow::keepAhead(Screen& record) {
    auto f = factories_.find(typeid(record));
    if (f == factories_.end()) return nullptr;
    ScreenView* v = f->second(*this, record, area_);
    v->hide();
    // Kept at once: should its screen come on view before the view is quite
    // ready, it is taken as it is and laid out there.
    spares_[typeid(record)] = v;
    return v;
}

bool MainWindow::event(QEvent* e) {
    const bool first = e->type() == QEvent::UpdateRequest && !painted_;
    const bool result = QMainWindow::event(e);
    // The work prepared ahead waits a moment after the window's first paint,
    // so that it never stands between the first screen and the display.
    if (first) {
        painted_ = true;
        if (!ahead_.empty()) QTimer::singleShot(100, this, [this] { prepareNext(); });
        // The views of the screens loaded out of sight.
        if (!buildQueued_) {
            buildQueued_ = true;
            QTimer::singleShot(0, this, [this] { buildWaitingView(); });
        }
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

// ---- what the player can reach ---------------------------------------------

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
