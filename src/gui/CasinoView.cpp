// View of the casino: the wheel on the left, the stake, the two bets and the
// result on the right.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

#include "gui/MainWindow.h"
#include "gui/TextBoxEdit.h"
#include "gui/ViewStyle.h"
#include "life/Form5.h"
#include "life/frmcasino.h"

namespace ks::gui {

namespace {

const char* kCasinoStyle = R"(
QFrame[role="table"] { background: #2b6f77; border: 2px solid #1d3557; }
QFrame[role="panel"] { background: #ffffff; border: 1px solid #a8dadc; }
QLabel[role="caption"] { color: #457b9d; font-size: 9pt; }
QLabel[role="hint"] { color: #457b9d; font-size: 9pt; font-style: italic; }
QLabel[role="money"] { color: #1d3557; font-size: 15pt; font-weight: bold; }
QLineEdit { background: #ffffff; border: 1px solid #457b9d; padding: 3px 6px; font-size: 12pt;
            min-height: 26px; }
)";

QColor colourOf(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The wheel: alternating red and black pockets and the bank's green ones.
class Wheel : public QWidget {
public:
    explicit Wheel(QWidget* parent) : QWidget(parent) { setFixedSize(300, 300); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF outer = QRectF(rect()).adjusted(8, 8, -8, -8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#b5651d"));
        p.drawEllipse(outer);
        const QRectF ring = outer.adjusted(16, 16, -16, -16);
        constexpr int kPockets = 16;
        for (int k = 0; k < kPockets; ++k) {
            QColor c = k == 0 || k == 8 ? colourOf(CasinoColour::Bank)
                                        : (k % 2 ? colourOf(CasinoColour::Red) : QColor("#222222"));
            p.setBrush(c);
            p.setPen(QPen(QColor("#e9c46a"), 1.5));
            p.drawPie(ring, k * 16 * 360 / kPockets, 16 * 360 / kPockets);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#f1faee"));
        p.drawEllipse(ring.center(), ring.width() * 0.28, ring.height() * 0.28);
        p.setBrush(QColor("#e9c46a"));
        p.drawEllipse(ring.center(), ring.width() * 0.1, ring.height() * 0.1);
        // The ball, resting in a pocket.
        const double a = qDegreesToRadians(360.0 / kPockets * 2.5);
        const double r = ring.width() * 0.42;
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor("#1d3557"), 1));
        p.drawEllipse(ring.center() + QPointF(r * std::cos(a), -r * std::sin(a)), 7, 7);
    }
};

class CasinoView : public ScreenView {
public:
    CasinoView(MainWindow& m, frmcasino& s, QWidget* parent) : ScreenView(m, s, parent), rec(s) {
        styleCard(this, kCasinoStyle);
        setFixedSize(820, 420);
        auto* root = new QHBoxLayout(this);
        root->setContentsMargins(18, 16, 18, 16);
        root->setSpacing(16);

        auto* table = new QFrame(this);
        table->setProperty("role", "table");
        auto* tableLay = new QVBoxLayout(table);
        tableLay->addWidget(new Wheel(table), 0, Qt::AlignCenter);
        root->addWidget(table, 0);

        auto* panel = makePanel(this);
        auto* col = new QVBoxLayout(panel);
        col->setContentsMargins(18, 12, 18, 14);
        col->setSpacing(8);
        root->addWidget(panel, 1);
        col->addWidget(makeLabel(panel, "title", "Casino"));

        auto* stakeRow = new QHBoxLayout;
        stakeRow->addWidget(boundLabel(panel, "Label1_0", "heading", s.Label1[0]));
        auto* stake = boundTextBox(mw, binds, panel, "Text1", s.Text1);
        // Room for fifteen figures, so that a stake as large as the bank
        // holds shows whole as it is typed.
        stake->setFixedWidth(200);
        stakeRow->addWidget(stake);
        stakeRow->addWidget(makeLabel(panel, "caption", "EUR"));
        stakeRow->addStretch(1);
        col->addLayout(stakeRow);
        col->addWidget(makeLabel(panel, "hint", "Place your stake on red or on black."));
        auto* bets = new QHBoxLayout;
        bets->setSpacing(12);
        for (int i = 0; i < 2; ++i) {
            auto* b = colourButton(QString("Command1_%1").arg(i), s.Command1[static_cast<size_t>(i)],
                                   [this, i] { rec.Command1_Click(i); });
            b->setFixedSize(130, 56);
            b->setToolTip(i == 0 ? "Red" : "Black");
            bets->addWidget(b);
        }
        bets->addStretch(1);
        col->addLayout(bets);
        col->addSpacing(6);

        col->addWidget(boundLabel(panel, "Label1_1", "heading", s.Label1[1]));
        auto* ball = colourButton("Command2", s.Command2, [] {});
        ball->setFixedHeight(40);
        ball->setFocusPolicy(Qt::NoFocus);
        col->addWidget(ball);
        // The result, one line each, so that three amounts of fifteen
        // figures fit beside their captions.
        auto* result = new QGridLayout;
        result->setHorizontalSpacing(14);
        result->setVerticalSpacing(2);
        for (int k = 0; k < 3; ++k) {
            size_t head = static_cast<size_t>(2 + k), value = static_cast<size_t>(5 + k);
            result->addWidget(boundLabel(panel, QString("Label1_%1").arg(head), "caption", s.Label1[head]), k, 0);
            result->addWidget(amount(panel, QString("Label1_%1").arg(value), s.Label1[value]), k, 1);
        }
        result->setColumnStretch(2, 1);
        col->addLayout(result);
        col->addStretch(1);
        auto* endRow = new QHBoxLayout;
        endRow->addStretch(1);
        endRow->addWidget(boundButton("end", s.end, [this] { rec.end_Click(); }));
        col->addLayout(endRow);
    }

private:
    frmcasino& rec;

    // An amount of the result. The stake and, on a win, the profit show the
    // stake as typed, free text that ends in "…" past the widest amount the
    // bank can hold; the room for that amount is kept whatever the line shows.
    QLabel* amount(QWidget* parent, const QString& name, const Label& l) {
        QLabel* w = boundElided(parent, name, "money", l);
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w->ensurePolished(); // the card's font for money first
        w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QString::number(-AccountCeiling, 'f', 0)) +
                           w->contentsMargins().left() + w->contentsMargins().right());
        return w;
    }

    // A button in its record's colour; a disabled bet fades.
    QPushButton* colourButton(const QString& name, const ColourButton& b, std::function<void()> click) {
        QPushButton* w = boundButton(name, b, std::move(click));
        binds.custom([w, &b] {
            QColor c = colourOf(b.BackColor);
            QColor faded = c.lighter(100);
            faded.setAlpha(90);
            QString css = QString("QPushButton { background: %1; color: #ffffff; border: 3px solid #e9c46a; "
                                  "font-weight: bold; }"
                                  "QPushButton:hover { border-color: #f1faee; }"
                                  "QPushButton:focus { border-color: %3; }"
                                  "QPushButton:disabled { background: %2; border-color: #c9d8d0; color: #ffffff; }")
                              .arg(c.name(), faded.name(QColor::HexArgb), kFocusColour);
            if (w->styleSheet() != css) w->setStyleSheet(css);
        });
        return w;
    }
};

} // namespace

void registerCasinoViews(MainWindow& mw) { mw.registerView<frmcasino, CasinoView>(); }

} // namespace ks::gui
