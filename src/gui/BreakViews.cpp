// Views of the screen between match parts and the chance scene.

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <tuple>

#include "chance/HZ.h"
#include "chance/action.h"
#include "gui/HoldTarget.h"
#include "gui/MainWindow.h"
#include "gui/PowerBar.h"
#include "gui/ViewStyle.h"

namespace ks::gui {

namespace {

// ---- the screen between match parts --------------------------------------------

// A stadium scoreboard on the shared card: navy board, amber lamp digits.
const char* kBoardStyle = R"(
QFrame#board { background: #1d3557; }
QFrame#board QLabel { background: transparent; }
QLabel#Label5 { color: #f4a261; font-size: 30pt; font-weight: bold; letter-spacing: 3px; }
QLabel#st_2 { color: #a8dadc; font-size: 9pt; font-weight: bold; letter-spacing: 2px; }
QLabel[role="side"] { color: #f1faee; font-size: 14pt; font-weight: bold; }
QLabel[role="caption"] { color: #a8dadc; font-size: 8pt; }
QLabel[role="lamp"] { background: #0f2038; color: #f4a261; border: 2px solid #457b9d;
                      font-family: "DejaVu Sans Mono"; font-size: 44pt; font-weight: bold; }
QLabel[role="colon"] { color: #f4a261; font-size: 34pt; font-weight: bold; }
QFrame#strip { background: #e63946; border: none; }
QFrame#note { background: #ffffff; border: 1px solid #a8dadc; }
QLabel#Label1 { color: #1d3557; font-size: 12pt; font-weight: bold; }
QFrame#resultBox { background: #fff4e6; border: 2px solid #f4a261; }
QLabel#Label3 { color: #e63946; font-size: 14pt; font-weight: bold; }
QLabel[role="total"] { color: #1d3557; font-size: 22pt; font-weight: bold; }
QLabel[role="totalSide"] { color: #1d3557; font-size: 11pt; font-weight: bold; }
QPushButton#Command1 { background: #2a9d3f; font-size: 12pt; font-weight: bold; min-width: 150px; padding: 6px 15px; }
QPushButton#Command1:hover { background: #34b44c; }
)";

// Over the match board at the same corner; small enough to let the board's
// edge show around it, so the match is plainly still on.
constexpr int kBoardWidth = 760;
constexpr int kBoardHeight = 480;

// The screen between match parts: a fixed 760 by 480 card stacking the scoreboard, the shoot-out
// result box and the note, with a stretch under them that keeps the go-on button at the card's
// foot. Each widget showing a field of HZ is tied to that field through `binds`, so it follows the
// record on every refresh.
class HZView : public ScreenView {
public:
    HZView(MainWindow& m, HZ& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this, kBoardStyle);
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
        // The click reaches the screen through the game's HZ() at the moment of the click, rather
        // than through the `s` captured at construction.
        Game* g = &m.game();
        binds.button(go, ref(s.Command1), [g] { g->HZ().Command1_Click(); });
        foot->addWidget(go);
        root->addLayout(foot);
    }

private:
    // Title, the two sides and the score in lamps.
    QFrame* board(HZ& s) {
        auto* frame = new QFrame(this);
        frame->setObjectName("board");
        auto* col = new QVBoxLayout(frame);
        col->setContentsMargins(22, 14, 22, 18);
        col->setSpacing(6);

        // The titles read exactly as the game writes them ("halftime", "Final phase").
        auto* title = boundLabel(frame, "Label5", "title", s.Label5);
        title->setAlignment(Qt::AlignCenter);
        col->addWidget(title);
        // An 80 by 3 bar (QFrame#strip in the style) under the title, centred by the layout's
        // AlignHCenter rather than stretched to the board's width.
        auto* strip = new QFrame(frame);
        strip->setObjectName("strip");
        strip->setFixedSize(80, 3);
        col->addWidget(strip, 0, Qt::AlignHCenter);
        col->addSpacing(6);
        auto* heading = boundLabel(frame, "st_2", "heading", s.st[2]);
        heading->setAlignment(Qt::AlignCenter);
        col->addWidget(heading);

        // Five grid columns: own side, own lamp `ab`, the colon, opponent lamp `aa`, opponent
        // side. Stretch goes only to columns 0 and 4, so the lamps and colon stay together in the
        // middle and the side names take the spare width.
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
    // Stacks the fixed caption over the bound team name. The stretches above and below centre the
    // pair against the 96 px lamps, and word wrap lets a long name take two lines instead of
    // widening the board.
    QLayout* side(QWidget* parent, const char* caption, const Label& name, const char* id, Qt::Alignment align) {
        auto* col = new QVBoxLayout;
        col->setSpacing(2);
        col->addStretch(1);
        auto* cap = makeLabel(parent, "caption", caption);
        cap->setAlignment(align);
        col->addWidget(cap);
        auto* team = boundLabel(parent, id, "side", name);
        team->setAlignment(align | Qt::AlignVCenter);
        team->setWordWrap(true);
        col->addWidget(team);
        col->addStretch(1);
        return col;
    }
    // The fixed 96 by 96 size keeps both lamps the same width whether the score has one digit or
    // two, so the colon stays in the middle.
    QLabel* lamp(QWidget* parent, const char* id, const Label& goals) {
        auto* l = boundLabel(parent, id, "lamp", goals);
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
        auto* msg = boundLabel(frame, "Label1", "text", s.Label1);
        msg->setAlignment(Qt::AlignCenter);
        msg->setWordWrap(true);
        // Polishing first applies the style sheet's font (Label1 is 12pt bold) before fontMetrics
        // is read; without it the height would come from the default font.
        msg->ensurePolished();
        // Reserves two lines, so a message that wraps does not make the card jump in height.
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
        // Verdict on top; below it the row own total, tb, minus, ta, opponent total. The stretch
        // factor 1 on the two side labels pushes the three numbers together in the middle.
        auto* verdict = boundLabel(frame, "Label3", "heading", s.Label3);
        verdict->setAlignment(Qt::AlignCenter);
        col->addWidget(verdict);
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* own = boundLabel(frame, "Label2_2", "totalSide", s.Label2[2]);
        own->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* opp = boundLabel(frame, "Label2_3", "totalSide", s.Label2[3]);
        opp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(own, 1);
        row->addWidget(boundLabel(frame, "tb", "total", s.tb));
        row->addWidget(boundLabel(frame, "minus", "total", s.minus));
        row->addWidget(boundLabel(frame, "ta", "total", s.ta));
        row->addWidget(opp, 1);
        col->addLayout(row);
        // The box shows while any of its fields does.
        binds.custom([frame, p = &s] {
            bool any = false;
            // Reads the records' Visible flags, not the child widgets. A child of a hidden frame
            // reports itself hidden, so testing the widgets would keep the box hidden for good.
            for (const Label* l : p->resultBox()) any = any || l->Visible;
            frame->setVisible(any);
        });
        return frame;
    }
};

// ---- the chance scene ------------------------------------------------------------

// The goal as the player sees it, twice the size of its pictures.
constexpr QSize kGoalSize(480, 300);
// Picture units to pixels: the goal pictures are drawn in a 240 by 150 space, so 2.0 gives
// kGoalSize 480 by 300. Stage drawing and zone geometry use the same factor.
constexpr double kGoalScale = 2.0;
// The stage continues the goal's stadium to the right, where the ball boy stands.
constexpr QSize kStageSize(600, 300);
// The ball boy stands in the 120 px of stage right of the goal (600 − 480).
constexpr QSize kBallBoySize(100, 160);
constexpr int kSceneWidth = 980;
constexpr int kSceneHeight = 520;

// Appended after styleCard's own sheet (see the constructor), so on equal selectors these rules
// come later and win.
const char* kSceneStyle = R"(
QLabel#was { color: #1d3557; font-size: 17pt; font-weight: bold; }
QLabel#erg { color: #222222; font-size: 11pt; }
QLabel[role="counter"] { background: #1d3557; color: #f1faee; font-size: 10pt; font-weight: bold; padding: 4px 0px; }
QLabel#Label1_1 { color: #f4a261; border-top-left-radius: 11px; border-bottom-left-radius: 11px; padding-left: 12px; }
QLabel#Label1_0 { border-top-right-radius: 11px; border-bottom-right-radius: 11px; padding-right: 12px; }
QFrame[role="box"] { background: #ffffff; border: 1px solid #a8dadc; }
QFrame[role="box"] QLabel { background: transparent; }
QLabel#Label2_0 { color: #1d3557; font-size: 11pt; font-weight: bold; }
QLabel#Label2_1 { color: #b5651d; font-size: 9pt; font-weight: bold; }
QLabel[role="hint"] { color: #457b9d; font-size: 9pt; font-style: italic; }
QProgressBar#schu { border: 2px solid #1d3557; background: #e3efe6; }
QProgressBar#schu::chunk { background: #e63946; }
QRadioButton, QCheckBox { color: #222222; font-size: 10pt; spacing: 8px; }
QCheckBox::indicator { width: 16px; height: 16px; border: 2px solid #1d3557; background: #ffffff; }
QCheckBox::indicator:checked { background: #2a9d3f; border-color: #1d3557; }
QRadioButton::indicator { width: 14px; height: 14px; border: 2px solid #1d3557; border-radius: 9px; background: #ffffff; }
QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                  stop:0 #2a9d3f, stop:0.55 #2a9d3f, stop:0.6 #ffffff, stop:1 #ffffff); }
QPushButton[role="choice"] { background: #457b9d; font-weight: bold; padding: 6px 7px; }
QPushButton[role="choice"]:hover { background: #1d3557; }
QFrame#results { background: #fff4e6; border: 2px solid #f4a261; }
QFrame#results QLabel { background: transparent; color: #1d3557; font-size: 10pt; }
QLabel#ergc { font-weight: bold; }
QPushButton#Command1 { background: #2a9d3f; font-size: 12pt; font-weight: bold; min-width: 150px; padding: 6px 15px; }
QPushButton#Command1:hover { background: #34b44c; }
)";


// The pictures over the goal, each the goal's size. Later ones lie over
// earlier ones: a save or the goal covers the keeper standing ready, should
// an outcome leave him shown.
const std::pair<const char*, Picture action::*> kGoalLayers[] = {
    {"Image13", &action::Image13}, {"Image20", &action::Image20}, {"Image24", &action::Image24},
    {"Image29", &action::Image29}, {"Image19", &action::Image19}, {"Image30", &action::Image30},
    {"Image28", &action::Image28}, {"Image1", &action::Image1},   {"Image18", &action::Image18},
    {"Image23", &action::Image23}, {"Image22", &action::Image22}, {"Image2", &action::Image2}};

// The stadium behind the goal, carried on past its right post: the same sky,
// stand, advertising boards and grass as the goal's pictures, at their scale.
class Stage : public QWidget {
public:
    explicit Stage(QWidget* parent) : QWidget(parent) { setFixedSize(kStageSize); }

protected:
    // Paints in the goal's picture units times k, so the bands line up with the goal pictures
    // beside it. The sky fills 0..150 units, i.e. the whole 300 px height.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double k = kGoalScale;
        const double w = width();
        QPainterPath clip;
        // Clips everything to a rectangle with corners of radius 8 × 2 = 16 px.
        clip.addRoundedRect(QRectF(rect()), 8 * k, 8 * k);
        p.setClipPath(clip);
        QLinearGradient sky(0, 0, 0, 150 * k);
        sky.setColorAt(0, QColor("#a8dadc"));
        sky.setColorAt(1, QColor("#f1faee"));
        p.fillRect(QRectF(0, 0, w, 150 * k), sky);
        QColor stand("#457b9d");
        stand.setAlphaF(0.45);
        // Stand band from unit 72 to 104 (144..208 px), half transparent over the sky, with faint
        // seat rows at units 80, 88 and 96.
        p.fillRect(QRectF(0, 72 * k, w, 32 * k), stand);
        QColor row("#1d3557");
        row.setAlphaF(0.12);
        p.setPen(QPen(row, k));
        for (int y : {80, 88, 96}) p.drawLine(QPointF(0, y * k), QPointF(w, y * k));
        const char* boards[] = {"#e63946", "#f1faee", "#1d3557", "#f4a261", "#a8dadc"};
        // Advertising boards 30 units (60 px) wide at units 104..112, cycling through the five
        // colours. With w = 600 the loop runs i = 0..9, so ten boards end exactly at the right
        // edge.
        for (int i = 0; i * 30 * k < w; ++i)
            p.fillRect(QRectF(i * 30 * k, 104 * k, 30 * k, 8 * k), QColor(boards[i % 5]));
        QLinearGradient grass(0, 112 * k, 0, 150 * k);
        grass.setColorAt(0, QColor("#1e6b2e"));
        grass.setColorAt(0.35, QColor("#2a9d3f"));
        grass.setColorAt(1, QColor("#2a9d3f"));
        // Grass from unit 112 to 150 (224..300 px), darker at its top edge.
        p.fillRect(QRectF(0, 112 * k, w, 38 * k), grass);
        p.setPen(QPen(QColor(255, 255, 255, 200), 2.4 * k, Qt::SolidLine, Qt::RoundCap));
        // Touch line at unit 147 (294 px), inset 4 units (8 px) from each side.
        p.drawLine(QPointF(4 * k, 147 * k), QPointF(w - 4 * k, 147 * k));
    }
};

// One of the twelve zones of the goal mouth: invisible, it takes the press
// and the release of the timed shot. A disabled zone takes neither.
class Zone : public HoldTarget {
public:
    // The object name Image16_<index> matches the record array Image16 the view binds each zone
    // to.
    Zone(int index, std::function<void(int)> press, std::function<void(int)> release, QWidget* parent)
        : HoldTarget(index, QString("Image16_%1").arg(index), std::move(press), std::move(release), parent) {}

protected:
    void changeEvent(QEvent* e) override {
        // Clearing held_ when the zone turns disabled means paintEvent, which reads held_, does
        // not show it still held when it is enabled again.
        if (e->type() == QEvent::EnabledChange && !isEnabled()) held_ = false;
        QWidget::changeEvent(e);
    }
    // While the shot is open, the zone under the mouse is marked as the aim.
    void paintEvent(QPaintEvent*) override {
        // Draws nothing when disabled, or when neither held nor under the mouse, so an idle zone
        // is fully see-through over the goal pictures.
        if (!isEnabled() || !(held_ || underMouse())) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
        // Held: amber fill and a solid red pen. Hovered only: pale fill and a dashed navy pen.
        // Both get the crosshair below: a circle of radius 9 px and arms of 14 px.
        p.setBrush(held_ ? QColor(244, 162, 97, 90) : QColor(241, 250, 238, 70));
        p.setPen(QPen(held_ ? QColor("#e63946") : QColor("#1d3557"), 2, held_ ? Qt::SolidLine : Qt::DashLine));
        p.drawRoundedRect(r, 8, 8);
        QPointF c = r.center();
        p.setPen(QPen(held_ ? QColor("#e63946") : QColor("#1d3557"), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 9, 9);
        p.drawLine(c - QPointF(14, 0), c + QPointF(14, 0));
        p.drawLine(c - QPointF(0, 14), c + QPointF(0, 14));
    }

};

class ActionView : public ScreenView {
public:
    // The header (title, counter, erg line) is built at once. The goal stage, the results box and
    // the right-hand panel are handed to thenBuild in that order. The left column joins `body`
    // before the panel does, so it stays on the left whenever the panel is added.
    ActionView(MainWindow& m, action& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this);
        setStyleSheet(styleSheet() + kSceneStyle);
        setFixedSize(kSceneWidth, kSceneHeight);

        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(20, 14, 20, 16);
        root->setSpacing(6);

        auto* head = new QHBoxLayout;
        auto* was = boundLabel("was", "title", s.was);
        was->setWordWrap(true);
        head->addWidget(was, 1);
        head->addLayout(counter(s), 0);
        root->addLayout(head);
        auto* erg = boundLabel("erg", "text", s.erg);
        erg->setWordWrap(true);
        root->addWidget(erg);
        root->addSpacing(6);

        auto* body = new QHBoxLayout;
        body->setSpacing(16);
        auto* left = new QVBoxLayout;
        left->setSpacing(10);
        body->addLayout(left);
        root->addLayout(body, 1);

        // Stage above results, then a stretch under them. Reordering these steps would reorder the
        // column.
        thenBuild([this, left, &s] { left->addWidget(stage(s)); });
        thenBuild([this, left, &s] {
            left->addWidget(results(s));
            left->addStretch(1);
        });
        thenBuild([this, body, &s] {
            body->addLayout(panel(s), 1);
            action* a = &s;
            // The bar charges from the clock; a tick with no zone held has nothing to do.
            binds.timer(this, ref(s.Timer1), [a] { a->Timer1_Timer(); }, [a] { return a->heldFlag == 1; });
        });
    }

private:
    // "3. score chance for you"
    QLayout* counter(action& s) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        // Label1[1] comes first: the style rounds its left corners and Label1[0]'s right ones, so
        // the two read as one pill only in this order.
        row->addWidget(boundLabel("Label1_1", "counter", s.Label1[1]));
        row->addWidget(boundLabel("Label1_0", "counter", s.Label1[0]));
        return row;
    }

    // The goal with its pictures, the twelve zones over its mouth, and the
    // ball boy beside it.
    QWidget* stage(action& s) {
        // Every child below is placed by hand in Stage's coordinates, not by a layout. Later
        // siblings paint over earlier ones, so the order is plain goal, then kGoalLayers in order,
        // then the ball boy, then the zones, which therefore lie on top and get the mouse.
        auto* st = new Stage(this);
        st->setObjectName("stage");
        auto* goal = new QLabel(st);
        goal->setObjectName("goal");
        goal->setFixedSize(kGoalSize);
        goal->setPixmap(assetFilePixmap("action/goal.svg", kGoalSize));

        for (auto [name, pic] : kGoalLayers) {
            auto* l = new QLabel(st);
            l->setObjectName(name);
            binds.picture(l, ref(s.*pic), kGoalSize);
        }
        auto* boy = new QLabel(st);
        boy->setObjectName("Image3");
        binds.picture(boy, ref(s.Image3), kBallBoySize);
        // x = 480 + (600 − 480 − 100) / 2 = 490, centring the boy in the strip beside the goal. y
        // = 300 − 160 − 8 = 132 keeps his feet 8 px above the stage's bottom.
        boy->move(kGoalSize.width() + (kStageSize.width() - kGoalSize.width() - kBallBoySize.width()) / 2,
                  kStageSize.height() - kBallBoySize.height() - 8);

        // The mouth in the pictures: x 16..224, y 14..146, four columns of three.
        action* a = &s;
        MainWindow* w = &mw;
        for (int i = 0; i < 12; ++i) {
            // Zones run down each column first. For example i = 7 gives col 2, row 1, so x = (16 +
            // 104) × 2 = 240, y = (14 + 44) × 2 = 116, size 104 by 88 px. The last, i = 11, ends
            // at unit 224 across and 146 down.
            const int col = i / 3, row = i % 3;
            auto* z = new Zone(
                i, [a, w](int n) { w->act([a, n] { a->Image16_MouseDown(n); }); },
                [a, w](int n) { w->act([a, n] { a->Image16_MouseUp(n); }); }, st);
            z->setGeometry(QRect(QPoint(int((16 + 52 * col) * kGoalScale), int((14 + 44 * row) * kGoalScale)),
                                 QSize(int(52 * kGoalScale), int(44 * kGoalScale))));
            const Picture* zone = &s.Image16[static_cast<size_t>(i)];
            // Each zone's enabled state and visibility follow its Image16 record. Disabling also
            // clears the held mark through changeEvent.
            binds.custom([z, zone] {
                z->setEnabled(zone->Enabled);
                z->setVisible(zone->Visible);
            });
        }
        return st;
    }

    // Hands the new frame's layout back through `col` so callers can fill it. The "box" role gives
    // it the white bordered look from kSceneStyle.
    QFrame* box(QVBoxLayout*& col) {
        auto* f = new QFrame(this);
        f->setProperty("role", "box");
        col = new QVBoxLayout(f);
        col->setContentsMargins(14, 10, 14, 10);
        col->setSpacing(6);
        return f;
    }

    // Power box, options and choice pairs from the top, then a stretch that keeps the Command1
    // button at the bottom right.
    QLayout* panel(action& s) {
        auto* col = new QVBoxLayout;
        col->setSpacing(10);
        col->addWidget(powerBox(s));
        col->addWidget(optionBox(s));
        col->addLayout(choices(s));
        col->addStretch(1);
        auto* foot = new QHBoxLayout;
        foot->addStretch(1);
        auto* go = boundButton("Command1", s.Command1, [a = &s] { a->Command1_Click(); });
        go->setMinimumHeight(42);
        foot->addWidget(go);
        col->addLayout(foot);
        return col;
    }

    // "Shot", the bar, and "Optimal" under its middle.
    QFrame* powerBox(action& s) {
        QVBoxLayout* col = nullptr;
        QFrame* f = box(col);
        f->setObjectName("power");
        auto* top = new QHBoxLayout;
        top->addWidget(boundLabel("Label2_0", "heading", s.Label2[0]));
        top->addStretch(1);
        auto* hint = makeLabel(f, "hint", "hold a zone, let go on the mark");
        top->addWidget(hint);
        // The hint shows only while at least one zone record is enabled, that is, while a shot can
        // be aimed.
        binds.custom([hint, a = &s] {
            bool open = false;
            for (const Picture& z : a->Image16) open = open || z.Enabled;
            hint->setVisible(open);
        });
        col->addLayout(top);
        auto* bar = new PowerBar(f);
        bar->setObjectName("schu");
        // Text stays off and the height is fixed at 24 px. The bar's value comes from the record
        // `schu` through binds.progress.
        bar->setTextVisible(false);
        bar->setFixedHeight(24);
        binds.progress(bar, ref(s.schu));
        col->addWidget(bar);
        auto* mark = boundLabel("Label2_1", "text", s.Label2[1]);
        mark->setAlignment(Qt::AlignHCenter);
        col->addWidget(mark);
        return f;
    }

    // The goal kick's chip-or-standard pair and the two check boxes; each
    // shows only where the chance offers it.
    QFrame* optionBox(action& s) {
        QVBoxLayout* col = nullptr;
        QFrame* f = box(col);
        f->setObjectName("options");
        auto* frame = new QFrame(f);
        frame->setObjectName("Frame1");
        auto* pair = new QHBoxLayout(frame);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(16);
        action* a = &s;
        for (int i = 0; i < 2; ++i) {
            auto* o = new QRadioButton(frame);
            o->setObjectName(QString("Option1_%1").arg(i));
            // Both records are set before Option1_Click runs, so the handler sees a consistent
            // pair. Clicking i = 0 sets Option1[0] true and Option1[1] false.
            connect(o, &QRadioButton::clicked, this, [this, a, i] {
                mw.act([a, i] {
                    a->Option1[static_cast<size_t>(i)].Value = true;
                    a->Option1[static_cast<size_t>(1 - i)].Value = false;
                    a->Option1_Click(i);
                });
            });
            const OptionButton* rec = &s.Option1[static_cast<size_t>(i)];
            binds.custom([o, rec] {
                QString t = QString::fromStdString(rec->Caption);
                // Setting the text only when it differs avoids a needless relayout on each
                // refresh.
                if (o->text() != t) o->setText(t);
                // The refresher only ever checks a button, never unchecks one. Radio buttons
                // sharing a parent (here `frame`) are auto-exclusive in Qt, so checking one clears
                // the other.
                if (rec->Value && !o->isChecked()) o->setChecked(true);
                o->setVisible(rec->Visible);
                o->setEnabled(rec->Enabled);
            });
            pair->addWidget(o);
        }
        pair->addStretch(1);
        // Frame1 carries the radio pair's visibility as one unit, on top of each button's own
        // Visible flag.
        binds.custom([frame, a] { frame->setVisible(a->Frame1.Visible); });
        col->addWidget(frame);
        col->addWidget(check("Check1", s.Check1));
        col->addWidget(check("Check2", s.Check2));
        // An empty box would look like a missing control.
        binds.custom([f, a] { f->setVisible(a->Frame1.Visible || a->Check1.Visible || a->Check2.Visible); });
        return f;
    }

    QCheckBox* check(const QString& name, CheckBox& c) { return boundCheck(name, c); }

    // At most one pair shows: the two moves the chance offers.
    QLayout* choices(action& s) {
        auto* col = new QVBoxLayout;
        col->setSpacing(6);
        using Handler = void (action::*)(int);
        // Seven pairs, each a record array of two Buttons and the action member handling them.
        // Indices 0 and 1 are passed to that handler.
        const std::tuple<const char*, std::array<Button, 2>*, Handler> pairs[] = {
            {"los", &s.los, &action::los_Click},         {"konter", &s.konter, &action::konter_Click},
            {"torw", &s.torw, &action::torw_Click},      {"fall", &s.fall, &action::fall_Click},
            {"fallfl", &s.fallfl, &action::fallfl_Click}, {"losab", &s.losab, &action::losab_Click},
            {"losfo", &s.losfo, &action::losfo_Click}};
        action* a = &s;
        for (auto [name, buttons, handler] : pairs) {
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            for (int i = 0; i < 2; ++i) {
                // Object names come out as "los_0", "los_1" and so on, and the "choice" role picks
                // the blue button style.
                auto* b = boundButton(QString("%1_%2").arg(name).arg(i), (*buttons)[static_cast<size_t>(i)],
                                      [a, handler = handler, i] { (a->*handler)(i); }, "choice");
                // Expanding horizontally lets each pair split the panel's width evenly.
                b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                row->addWidget(b);
            }
            col->addLayout(row);
        }
        return col;
    }

    // What became of the chance, in up to three lines.
    QFrame* results(action& s) {
        auto* f = new QFrame(this);
        f->setObjectName("results");
        auto* col = new QVBoxLayout(f);
        col->setContentsMargins(12, 8, 12, 8);
        col->setSpacing(4);
        for (auto [name, line] : {std::pair{"erga", &s.erga}, std::pair{"ergb", &s.ergb}, std::pair{"ergc", &s.ergc}}) {
            auto* l = makeLabel(f, "text");
            l->setObjectName(name);
            l->setWordWrap(true);
            // An empty line takes no room.
            binds.custom([l, line = line] {
                QString t = QString::fromStdString(line->Caption);
                if (l->text() != t) l->setText(t);
                // A line shows only when its record is visible and its caption is non-empty.
                // Comparing with isVisibleTo first skips calling setVisible when nothing changes.
                const bool shown = line->Visible && !t.isEmpty();
                if (l->isVisibleTo(l->parentWidget()) != shown) l->setVisible(shown);
            });
            col->addWidget(l);
        }
        binds.custom([f, a = &s] {
            // The frame's visibility depends on the captions alone, not the lines' Visible flags.
            // A frame whose lines are all hidden but not empty still shows.
            const bool any = !(a->erga.Caption.empty() && a->ergb.Caption.empty() && a->ergc.Caption.empty());
            if (f->isVisibleTo(f->parentWidget()) != any) f->setVisible(any);
        });
        return f;
    }
};

} // namespace

// Registers the chance scene, with its pictures listed to be drawn ahead, and the pause screen
// with the default settings.
void registerBreakViews(MainWindow& mw) {
    // The scene's pictures take some milliseconds each to draw, at least a
    // dozen of them at its first showing: they are kept ahead, as the scene
    // keeps them anyway once it has been played. A scene in its start values
    // names them all.
    const action scene(mw.game());
    // The plain goal picture is always listed, at the goal's size, ahead of the layers.
    std::vector<AssetAt> pictures{{"action/goal.svg", kGoalSize}};
    auto keep = [&pictures](const Picture& p, QSize size) {
        // Only pictures with a number above 0 are listed. For example a picture with list "x" and
        // number 4 becomes "x/4.svg" through assetFileOf, paired with its drawn size. Pictures
        // numbered 0 or below are skipped.
        if (p.number > 0) pictures.push_back({assetFileOf(QString::fromStdString(p.list), p.number), size});
    };
    for (auto [name, pic] : kGoalLayers) keep(scene.*pic, kGoalSize);
    keep(scene.Image3, kBallBoySize);
    // The goal layers are listed at kGoalSize and the ball boy at kBallBoySize, the same sizes the
    // view's bindings draw them at.
    mw.registerView<action, ActionView>(ViewAhead::Kept, std::move(pictures));
    mw.registerView<HZ, HZView>();
}

} // namespace ks::gui
