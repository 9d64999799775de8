#include "gui/MainWindow.h"

// The window's menus, its toolbar and the status panel, each bound to the
// main window's record.

#include <algorithm>

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/ElidedLabel.h"
#include "shell/Toolbar.h"
#include "shell/frmMDI.h"

namespace ks::gui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// Qt falls back to a button's caption when it has no tooltip of its own; the
// keys without a tooltip show none at all.
class NoToolTip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip; }
};
} // namespace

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
        if (m->tlbMDI.Visible) drawToolbarIcons(true);
        toolbar_->setVisible(m->tlbMDI.Visible);
    });
}

void MainWindow::drawToolbarIcons(bool now) {
    if (now) {
        while (!toolbarIcons_.empty()) giveToolbarIcon(toolbarIcons_.front().first);
        return;
    }
    // The first of the work ahead: "start game" shows the toolbar.
    const auto waiting = toolbarIcons_;
    for (auto [a, image] : waiting) {
        if (drawAssetAhead(assetFileOf("ilstMdi", image), QSize(32, 32), true, a, [this, a = a] { giveToolbarIcon(a); }))
            giveToolbarIcon(a);
    }
}

void MainWindow::giveToolbarIcon(QAction* a) {
    auto it = std::find_if(toolbarIcons_.begin(), toolbarIcons_.end(), [a](const auto& k) { return k.first == a; });
    if (it == toolbarIcons_.end()) return;
    const int image = it->second;
    toolbarIcons_.erase(it);
    a->setIcon(assetIcon("ilstMdi", image));
}

int MainWindow::toolbarHeight() const { return toolbar_->sizeHint().height(); }

} // namespace ks::gui
