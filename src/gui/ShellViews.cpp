// Views of the shell's screens: the launcher, the new-game screen and the
// practice screen.

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"
#include "life/Tor.h"
#include "shell/Formstart.h"
#include "shell/start.h"

namespace ks::gui {

namespace {

QLabel* title(QWidget* parent, const QString& text = {}) { return makeLabel(parent, "title", text); }

class LauncherView : public ScreenView {
public:
    LauncherView(MainWindow& m, start& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this);
        auto* col = new QVBoxLayout(this);
        // The card shrinks to the buttons on view: start and end state differ.
        col->setSizeConstraint(QLayout::SetFixedSize);
        col->setContentsMargins(24, 20, 24, 24);
        col->setSpacing(10);
        auto* head = title(this);
        head->setAlignment(Qt::AlignCenter);
        binds.label(head, ref(s.Label1));
        col->addWidget(head);
        auto* pic = new QLabel(this);
        binds.picture(pic, ref(s.Image1), QSize(360, 200));
        col->addWidget(pic, 0, Qt::AlignHCenter);
        col->addSpacing(6);
        // Rows from the top; the two buttons of a row are never visible together.
        struct Row { Button start::*btn; void (start::*click)(); };
        const Row rows[] = {
            {&start::Command1, &start::Command1_Click}, {&start::Command6, &start::Command6_Click},
            {&start::Command3, &start::Command3_Click}, {&start::Command5, &start::Command5_Click},
            {&start::Command2, &start::Command2_Click}, {&start::Command4, &start::Command4_Click},
            {&start::Command7, &start::Command7_Click},
        };
        int i = 0;
        static const char* names[] = {"Command1", "Command6", "Command3", "Command5", "Command2", "Command4", "Command7"};
        for (const Row& r : rows) {
            auto* b = new QPushButton(this);
            b->setObjectName(names[i++]);
            b->setMinimumWidth(460);
            Game* g = &m.game();
            auto click = r.click;
            binds.button(b, ref(s.*r.btn), [g, click] { (g->start().*click)(); });
            col->addWidget(b);
        }
    }
};

class FormstartView : public ScreenView {
public:
    FormstartView(MainWindow& m, Formstart& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this);
        setFixedSize(700, 420);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(24, 20, 24, 24);
        auto* banner = new QLabel(this);
        banner->setPixmap(assetPixmap("main", 2, QSize(640, 128)));
        col->addWidget(banner, 0, Qt::AlignHCenter);
        col->addWidget(title(this, "New game"), 0, Qt::AlignHCenter);
        col->addStretch(1);
    }
};

class TorView : public ScreenView {
public:
    TorView(MainWindow& m, Tor& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this);
        setFixedSize(600, 400);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(24, 20, 24, 24);
        col->addWidget(title(this, "Beat the goalie"), 0, Qt::AlignHCenter);
        col->addStretch(1);
        auto* finish = new QPushButton(this);
        finish->setObjectName("Command1");
        Game* g = &m.game();
        binds.button(finish, ref(s.Command1), [g] { g->Tor().Command1_Click(); });
        col->addWidget(finish, 0, Qt::AlignRight);
    }
};

} // namespace

void registerShellViews(MainWindow& mw) {
    mw.registerView<start, LauncherView>();
    mw.registerView<Formstart, FormstartView>();
    mw.registerView<Tor, TorView>();
}

void registerAllViews(MainWindow& mw) {
    registerShellViews(mw);
    registerLeagueViews(mw);
    registerMatchViews(mw);
    registerTrainingViews(mw);
    registerLifeViews(mw);
    registerSeasonViews(mw);
    registerChanceViews(mw);
}

} // namespace ks::gui
