#include "gui/ShotGameView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "gui/HoldTarget.h"
#include "gui/PowerBar.h"
#include "gui/ViewStyle.h"

namespace ks::gui {

namespace {

const char* kShotStyle = R"(
QFrame[role="box"] { background: #ffffff; border: 1px solid #a8dadc; }
QFrame[role="box"] QLabel { background: transparent; }
QLabel#Label21_0 { color: #1d3557; font-size: 11pt; font-weight: bold; }
QLabel#Label21_1 { color: #b5651d; font-size: 9pt; font-weight: bold; }
QLabel#Label21_2, QLabel#Label21_3 { color: #457b9d; font-size: 9pt; font-weight: bold; }
QLabel#Versuche, QLabel#treffer { color: #1d3557; font-size: 22pt; font-weight: bold; }
QLabel#ere { color: #1d3557; font-size: 16pt; font-weight: bold; }
QLabel[role="hint"] { color: #457b9d; font-size: 9pt; font-style: italic; }
QFrame#goalFrame { background: transparent; border: none; }
QProgressBar#schu { border: 2px solid #1d3557; background: #e3efe6; }
QProgressBar#schu::chunk { background: #e63946; }
QPushButton[role="exit"] { background: #2a9d3f; font-size: 12pt; font-weight: bold; min-width: 170px; padding: 6px 15px; }
QPushButton[role="exit"]:hover { background: #34b44c; }
)";

// A target ring. It hands on the press and the release; whether a press
// counts is the record's business. The ring stays enabled as a widget while
// its record is disabled, for the practice screen disables the held ring and
// the release must still arrive.
class Ring : public HoldTarget {
public:
    Ring(int index, const Picture* rec, int size, std::function<void(int)> press, std::function<void(int)> release,
         QWidget* parent)
        : HoldTarget(index, QString("Image1_%1").arg(index), std::move(press), std::move(release), parent), rec_(rec) {
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c = QRectF(rect()).center();
        const double r = width() / 2.0 - 3;
        const bool live = rec_->Enabled || held_;
        p.setOpacity(live ? 1.0 : 0.45);
        // The aim glows under the mouse and while held.
        if (live && (held_ || underMouse())) {
            p.setPen(Qt::NoPen);
            p.setBrush(held_ ? QColor(244, 162, 97, 120) : QColor(241, 250, 238, 110));
            p.drawEllipse(c, r + 1, r + 1);
        }
        const QColor bands[] = {QColor("#e63946"), QColor("#f1faee"), QColor("#e63946"), QColor("#f1faee")};
        for (int i = 0; i < 4; ++i) {
            const double rr = r * (1.0 - i * 0.22);
            p.setPen(QPen(QColor("#1d3557"), i == 0 ? 2 : 1));
            p.setBrush(bands[i]);
            p.drawEllipse(c, rr, rr);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#1d3557"));
        p.drawEllipse(c, r * 0.14, r * 0.14);
    }

private:
    const Picture* rec_;
};

} // namespace

ShotGameView::ShotGameView(MainWindow& m, ShotGame& s, QWidget* parent, const char* own) : ScreenView(m, s, parent) {
    styleCard(this, (QString(kShotStyle) + own).toUtf8().constData());
    ShotGame* g = &s;
    // The bar follows the hold; a tick with no ring held has nothing to do.
    binds.timer(this, ref(s.Timer1), [g] { g->Timer1_Timer(); }, [g] { return g->shotcharging == 1; });
}

std::vector<AssetAt> ShotGameView::stagePictures(QSize size) { return {{"action/goal.svg", size}, {"action/13.svg", size}}; }

QWidget* ShotGameView::stage(ShotGame& s, QSize size) {
    auto* st = new QFrame(this);
    st->setObjectName("goalFrame");
    st->setFixedSize(size);
    auto* goal = new QLabel(st);
    goal->setObjectName("goal");
    goal->setFixedSize(size);
    goal->setPixmap(assetFilePixmap("action/goal.svg", size));

    // The keeper stands ready until a shot is resolved; then the net shows a
    // hit, and a miss shows him saving at the ring shot at.
    auto* keeper = new QLabel(st);
    keeper->setObjectName("keeper");
    keeper->setFixedSize(size);
    binds.custom([this, keeper, size, g = &s, key = QString()]() mutable {
        // A new round of shots starts with the keeper ready again. The ring
        // is forgotten here, before the picture is chosen: the round ends in
        // the event that hides the screen, and the first refresh when it
        // shows again must already draw the keeper ready.
        if (g->Versuche.Caption == "0") lastRing_ = -1;
        QString list = "action";
        int number = 13;
        // What the shot did, not the result text: the studio's sixth shot
        // puts its closing line there.
        if (g->shotcharging != 1 && lastRing_ >= 0) {
            if (g->shotHit()) number = 2;
            else list = "keeper", number = lastRing_ == 0 ? 1 : 9;
        }
        QString k = list + "/" + QString::number(number);
        if (k != key) {
            key = k;
            keeper->setPixmap(assetPixmap(list, number, size));
        }
    });

    // Upper left and lower right in the goal's mouth (drawn on a 240 x 150 grid).
    const double sx = size.width() / 240.0, sy = size.height() / 150.0;
    const QPointF centres[2] = {QPointF(62 * sx, 46 * sy), QPointF(178 * sx, 112 * sy)};
    const int ringSize = static_cast<int>(42 * sx);
    ShotGame* g = &s;
    MainWindow* w = &mw;
    for (int i = 0; i < 2; ++i) {
        const Picture* rec = s.ring(i);
        auto* ring = new Ring(
            i, rec, ringSize, [g, w](int n) { w->act([g, n] { g->Image1_MouseDown(n); }); },
            [this, g, w](int n) {
                w->act([this, g, n] {
                    if (g->shotcharging == 1) lastRing_ = n;
                    g->Image1_MouseUp(n);
                });
            },
            st);
        ring->move(centres[i].toPoint() - QPoint(ringSize / 2, ringSize / 2));
        binds.custom([ring, rec] {
            ring->setVisible(rec->Visible);
            ring->update();
        });
    }
    return st;
}

QFrame* ShotGameView::box(QVBoxLayout*& col, const char* name) {
    auto* f = new QFrame(this);
    f->setObjectName(name);
    f->setProperty("role", "box");
    col = new QVBoxLayout(f);
    col->setContentsMargins(14, 10, 14, 10);
    col->setSpacing(6);
    return f;
}

QBoxLayout* ShotGameView::panel(ShotGame& s, QPushButton* exit, const QString& hint) {
    auto* col = new QVBoxLayout;
    col->setSpacing(10);

    QVBoxLayout* power = nullptr;
    QFrame* pf = box(power, "power");
    auto* top = new QHBoxLayout;
    top->addWidget(boundLabel(pf, "Label21_0", "heading", s.Label21[0]));
    top->addStretch(1);
    top->addWidget(makeLabel(pf, "hint", hint));
    power->addLayout(top);
    auto* bar = new PowerBar(pf);
    bar->setObjectName("schu");
    bar->setTextVisible(false);
    bar->setFixedHeight(26);
    binds.progress(bar, ref(s.schu));
    power->addWidget(bar);
    auto* mark = boundLabel(pf, "Label21_1", "text", s.Label21[1]);
    mark->setAlignment(Qt::AlignHCenter);
    power->addWidget(mark);
    col->addWidget(pf);

    auto* counters = new QHBoxLayout;
    counters->setSpacing(12);
    const std::pair<const char*, const Label*> heads[] = {{"Label21_2", &s.Label21[2]}, {"Label21_3", &s.Label21[3]}};
    const std::pair<const char*, const Label*> values[] = {{"Versuche", &s.Versuche}, {"treffer", &s.treffer}};
    for (int i = 0; i < 2; ++i) {
        QVBoxLayout* c = nullptr;
        QFrame* f = box(c, i == 0 ? "attempts" : "hits");
        auto* h = boundLabel(f, heads[i].first, "text", *heads[i].second);
        h->setAlignment(Qt::AlignHCenter);
        auto* v = boundLabel(f, values[i].first, "value", *values[i].second);
        v->setAlignment(Qt::AlignHCenter);
        c->addWidget(h);
        c->addWidget(v);
        counters->addWidget(f, 1);
    }
    col->addLayout(counters);

    QVBoxLayout* res = nullptr;
    QFrame* rf = box(res, "result");
    auto* ere = boundLabel(rf, "ere", "text", s.ere, true);
    ere->setAlignment(Qt::AlignCenter);
    ere->setMinimumHeight(48);
    res->addWidget(ere);
    col->addWidget(rf);
    col->addStretch(1);

    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    exit->setProperty("role", "exit");
    exit->setMinimumHeight(42);
    foot->addWidget(exit);
    col->addLayout(foot);
    return col;
}

} // namespace ks::gui
