// Views of the screen between match parts and the chance scene.

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "chance/HZ.h"
#include "chance/action.h"
#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"

namespace ks::gui {

namespace {

// ---- the screen between match parts --------------------------------------------

// A stadium scoreboard on the shared card: navy board, amber lamp digits.
const char* kBoardStyle = R"(
QFrame#board { background: #1d3557; border-radius: 12px; }
QFrame#board QLabel { background: transparent; }
QLabel#Label5 { color: #f4a261; font-size: 30pt; font-weight: bold; letter-spacing: 3px; }
QLabel#st_2 { color: #a8dadc; font-size: 9pt; font-weight: bold; letter-spacing: 2px; }
QLabel[role="side"] { color: #f1faee; font-size: 14pt; font-weight: bold; }
QLabel[role="caption"] { color: #a8dadc; font-size: 8pt; }
QLabel[role="lamp"] { background: #0f2038; color: #f4a261; border: 2px solid #457b9d; border-radius: 8px;
                      font-family: "DejaVu Sans Mono"; font-size: 44pt; font-weight: bold; }
QLabel[role="colon"] { color: #f4a261; font-size: 34pt; font-weight: bold; }
QFrame#strip { background: #e63946; border: none; }
QFrame#note { background: #ffffff; border: 1px solid #a8dadc; border-radius: 10px; }
QLabel#Label1 { color: #1d3557; font-size: 12pt; font-weight: bold; }
QFrame#resultBox { background: #fff4e6; border: 2px solid #f4a261; border-radius: 10px; }
QLabel#Label3 { color: #e63946; font-size: 14pt; font-weight: bold; }
QLabel[role="total"] { color: #1d3557; font-size: 22pt; font-weight: bold; }
QLabel[role="totalSide"] { color: #1d3557; font-size: 11pt; font-weight: bold; }
QPushButton#Command1 { background: #2a9d3f; font-size: 12pt; font-weight: bold; min-width: 150px; padding: 9px 18px; }
QPushButton#Command1:hover { background: #34b44c; }
)";

// Over the match board at the same corner; small enough to let the board's
// edge show around it, so the match is plainly still on.
constexpr int kBoardWidth = 760;
constexpr int kBoardHeight = 480;

class HZView : public ScreenView {
public:
    HZView(MainWindow& m, HZ& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this);
        setStyleSheet(styleSheet() + kBoardStyle);
        setFixedSize(kBoardWidth, kBoardHeight);

        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(22, 20, 22, 20);
        root->setSpacing(14);
        root->addWidget(board(s));
        root->addWidget(resultBox(s));
        root->addWidget(note(s));
        root->addStretch(1);

        auto* foot = new QHBoxLayout;
        foot->addStretch(1);
        auto* go = new QPushButton(this);
        go->setObjectName("Command1");
        go->setMinimumHeight(44);
        Game* g = &m.game();
        binds.button(go, ref(s.Command1), [g] { g->HZ().Command1_Click(); });
        foot->addWidget(go);
        root->addLayout(foot);
    }

private:
    QLabel* bound(QWidget* parent, const QString& name, const char* role, const Label& l) {
        QLabel* w = makeLabel(parent, role);
        w->setObjectName(name);
        binds.label(w, ref(l));
        return w;
    }

    // Title, the two sides and the score in lamps.
    QFrame* board(HZ& s) {
        auto* frame = new QFrame(this);
        frame->setObjectName("board");
        auto* col = new QVBoxLayout(frame);
        col->setContentsMargins(22, 14, 22, 18);
        col->setSpacing(6);

        auto* title = bound(frame, "Label5", "title", s.Label5);
        QFont f = title->font();
        f.setCapitalization(QFont::AllUppercase);
        title->setFont(f);
        title->setAlignment(Qt::AlignCenter);
        col->addWidget(title);
        auto* strip = new QFrame(frame);
        strip->setObjectName("strip");
        strip->setFixedSize(80, 3);
        col->addWidget(strip, 0, Qt::AlignHCenter);
        col->addSpacing(6);
        auto* heading = bound(frame, "st_2", "heading", s.st[2]);
        heading->setFont(f);
        heading->setAlignment(Qt::AlignCenter);
        col->addWidget(heading);

        auto* row = new QGridLayout;
        row->setHorizontalSpacing(14);
        row->setColumnStretch(0, 1);
        row->setColumnStretch(4, 1);
        row->addLayout(side(frame, "Your team", s.hb[0], "hb_0", Qt::AlignRight), 0, 0);
        row->addWidget(lamp(frame, "ab", s.ab), 0, 1);
        auto* colon = makeLabel(frame, "colon", ":");
        colon->setAlignment(Qt::AlignCenter);
        row->addWidget(colon, 0, 2);
        row->addWidget(lamp(frame, "aa", s.aa), 0, 3);
        row->addLayout(side(frame, "Opponent", s.hb[1], "hb_1", Qt::AlignLeft), 0, 4);
        col->addLayout(row);
        return frame;
    }
    QLayout* side(QWidget* parent, const char* caption, const Label& name, const char* id, Qt::Alignment align) {
        auto* col = new QVBoxLayout;
        col->setSpacing(2);
        col->addStretch(1);
        auto* cap = makeLabel(parent, "caption", caption);
        cap->setAlignment(align);
        col->addWidget(cap);
        auto* team = bound(parent, id, "side", name);
        team->setAlignment(align | Qt::AlignVCenter);
        team->setWordWrap(true);
        col->addWidget(team);
        col->addStretch(1);
        return col;
    }
    QLabel* lamp(QWidget* parent, const char* id, const Label& goals) {
        auto* l = bound(parent, id, "lamp", goals);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(96, 96);
        return l;
    }

    // The pause's message: a substitution, or the fans' demand.
    QFrame* note(HZ& s) {
        auto* frame = new QFrame(this);
        frame->setObjectName("note");
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(16, 10, 16, 10);
        auto* msg = bound(frame, "Label1", "text", s.Label1);
        msg->setAlignment(Qt::AlignCenter);
        msg->setWordWrap(true);
        msg->ensurePolished();
        msg->setMinimumHeight(2 * msg->fontMetrics().height());
        row->addWidget(msg);
        // An empty note would look like a field to type into.
        binds.custom([frame, p = &s] { frame->setVisible(!p->Label1.Caption.empty()); });
        return frame;
    }

    // After a shoot-out: the verdict and the totals with the penalties.
    QFrame* resultBox(HZ& s) {
        auto* frame = new QFrame(this);
        frame->setObjectName("resultBox");
        auto* col = new QVBoxLayout(frame);
        col->setContentsMargins(16, 10, 16, 12);
        col->setSpacing(6);
        auto* verdict = bound(frame, "Label3", "heading", s.Label3);
        verdict->setAlignment(Qt::AlignCenter);
        col->addWidget(verdict);
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* own = bound(frame, "Label2_2", "totalSide", s.Label2[2]);
        own->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* opp = bound(frame, "Label2_3", "totalSide", s.Label2[3]);
        opp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(own, 1);
        row->addWidget(bound(frame, "tb", "total", s.tb));
        row->addWidget(bound(frame, "minus", "total", s.minus));
        row->addWidget(bound(frame, "ta", "total", s.ta));
        row->addWidget(opp, 1);
        col->addLayout(row);
        // The box shows while any of its fields does.
        binds.custom([frame, p = &s] {
            bool any = false;
            for (const Label* l : p->resultBox()) any = any || l->Visible;
            frame->setVisible(any);
        });
        return frame;
    }
};

// ---- the chance scene (a first, plain view) ---------------------------------------

constexpr QSize kGoalSize(480, 300);

// The goal the zones lie over; drawn from its own picture file.
QPixmap goalPixmap(const QString& programFolder) {
    QString path = programFolder + "/assets/action/goal.svg";
    if (!QFile::exists(path)) return {};
    QSvgRenderer r(path);
    if (!r.isValid()) return {};
    const qreal dpr = 2.0;
    QPixmap pm(kGoalSize * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(kGoalSize)));
    return pm;
}

class ActionView : public ScreenView {
public:
    ActionView(MainWindow& m, action& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this);
        setFixedSize(kGoalSize.width() + 48, kGoalSize.height() + 200);
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(24, 16, 24, 18);
        col->setSpacing(8);

        auto* was = makeLabel(this, "title");
        was->setObjectName("was");
        was->setWordWrap(true);
        binds.label(was, ref(s.was));
        col->addWidget(was);
        auto* erg = makeLabel(this, "text");
        erg->setObjectName("erg");
        erg->setWordWrap(true);
        binds.label(erg, ref(s.erg));
        col->addWidget(erg);

        auto* goal = new QLabel(this);
        goal->setObjectName("goal");
        goal->setFixedSize(kGoalSize);
        goal->setPixmap(goalPixmap(QString::fromStdString(m.game().programFolder())));
        col->addWidget(goal, 0, Qt::AlignHCenter);
        col->addStretch(1);

        auto* foot = new QHBoxLayout;
        foot->addStretch(1);
        auto* go = new QPushButton(this);
        go->setObjectName("Command1");
        go->setMinimumHeight(40);
        // The scene's behaviour, its end included, arrives with the shot;
        // until then a click only refreshes.
        binds.button(go, ref(s.Command1), [] {});
        foot->addWidget(go);
        col->addLayout(foot);
    }
};

} // namespace

void registerBreakViews(MainWindow& mw) {
    mw.registerView<HZ, HZView>();
    mw.registerView<action, ActionView>();
}

} // namespace ks::gui
