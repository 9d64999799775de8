// View of the share depot: one card per company, the working funds below.

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/TextBoxEdit.h"
#include "gui/ViewStyle.h"
#include "life/depot.h"

namespace ks::gui {

namespace {

const char* kDepotStyle = R"(
QFrame[role="company"] { background: #ffffff; border: 1px solid #a8dadc; }
QFrame[role="stripe"] { border: none; }
QFrame[role="funds"] { background: #e3efe6; border: 1px solid #a8dadc; }
QLabel[role="sector"] { color: #457b9d; font-size: 9pt; font-weight: bold; }
QLabel[role="name"] { color: #1d3557; font-size: 15pt; font-weight: bold; }
QLabel[role="price"] { color: #1d3557; font-size: 22pt; font-weight: bold; }
QLabel[role="caption"] { color: #457b9d; font-size: 9pt; }
QLabel[role="money"] { color: #222222; font-size: 12pt; font-weight: bold; }
QLineEdit { background: #ffffff; border: 1px solid #457b9d; padding: 3px 6px; font-size: 10pt;
            min-height: 22px; }
QPushButton[role="sell"] { background: #e63946; }
QPushButton[role="sell"]:hover { background: #f0606b; }
)";

// The same width as the private screen, which the depot opens above.
constexpr int kWidth = 980;
// One colour per company, so a card is recognised at a glance.
const char* const kStripe[4] = {"#e9c46a", "#2a9d3f", "#457b9d", "#e63946"};

// Where the current price stands between the lowest and the highest so far:
// a track in the company's colour with a dot at the price.
class PriceRange : public QWidget {
public:
    PriceRange(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) { setFixedHeight(26); }
    void set(double low, double price, double high) {
        if (low == low_ && price == price_ && high == high_) return;
        low_ = low;
        price_ = price;
        high_ = high;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double margin = 8, y = height() / 2.0;
        const double left = margin, right = width() - margin;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#e3efe6"));
        p.drawRoundedRect(QRectF(left, y - 3, right - left, 6), 3, 3);
        double at = high_ > low_ ? (price_ - low_) / (high_ - low_) : 0.5;
        at = std::clamp(at, 0.0, 1.0);
        double x = left + at * (right - left);
        p.setBrush(colour_);
        p.drawRoundedRect(QRectF(left, y - 3, x - left, 6), 3, 3);
        p.setBrush(QColor("#1d3557"));
        p.drawEllipse(QPointF(x, y), 6, 6);
    }

private:
    QColor colour_;
    double low_ = 0, price_ = 0, high_ = 0;
};

class DepotView : public ScreenView {
public:
    DepotView(MainWindow& m, depot& s, QWidget* parent) : ScreenView(m, s, parent), rec(s) {
        styleCard(this, kDepotStyle);
        setFixedSize(kWidth, 480);
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(18, 14, 18, 14);
        root->setSpacing(10);

        root->addWidget(bound("Label1_0", "title", s.Label1[0]));
        auto* cards = new QHBoxLayout;
        cards->setSpacing(10);
        // The four cards share the row evenly whatever they hold, so a count
        // that grows moves no card.
        const int cardWidth = (kWidth - 2 * 18 - 3 * 10) / 4;
        for (size_t i = 0; i < 4; ++i)
            thenBuild([this, i, cards, cardWidth] {
                QFrame* card = company(i);
                card->setFixedWidth(cardWidth);
                cards->addWidget(card);
            });
        root->addLayout(cards, 1);
        thenBuild([this, root, &s] { buildFunds(root, s); });
    }

private:
    // The working money while the depot is open.
    void buildFunds(QVBoxLayout* root, depot& s) {
        auto* funds = new QFrame(this);
        funds->setProperty("role", "funds");
        auto* row = new QHBoxLayout(funds);
        row->setContentsMargins(16, 10, 16, 10);
        row->setSpacing(10);
        row->addWidget(bound("nTb", "heading", s.nTb));
        row->addWidget(bound("lq", "money", s.lq));
        row->addWidget(makeLabel(this, "caption", "EUR"));
        row->addSpacing(30);
        row->addWidget(bound("Label1_4", "heading", s.Label1[4]));
        row->addWidget(bound("vermogen", "money", s.vermogen));
        row->addWidget(makeLabel(this, "caption", "EUR"));
        row->addStretch(1);
        row->addWidget(button("Command3", s.Command3, [this] { rec.Command3_Click(); }));
        root->addWidget(funds);
    }

    depot& rec;

    QLabel* bound(const QString& name, const char* role, const Label& l) { return boundLabel(name, role, l); }
    QPushButton* button(const QString& name, const Button& b, std::function<void()> click, const char* role = nullptr) {
        return boundButton(name, b, std::move(click), role);
    }
    static QString idx(const char* base, size_t i) { return QString("%1_%2").arg(base).arg(i); }

    // A company's card: sector, name, the current price large, the marks,
    // the pieces held and the trade controls.
    QFrame* company(size_t i) {
        auto* card = new QFrame(this);
        card->setProperty("role", "company");
        auto* col = new QVBoxLayout(card);
        col->setContentsMargins(14, 10, 14, 12);
        col->setSpacing(4);

        auto* stripe = new QFrame(card);
        stripe->setProperty("role", "stripe");
        stripe->setFixedHeight(6);
        stripe->setStyleSheet(QString("background: %1;").arg(kStripe[i]));
        col->addWidget(stripe);
        col->addWidget(bound(idx("Label1", 7 + 2 * i), "sector", rec.Label1[7 + 2 * i]));
        col->addWidget(bound(idx("Label1", 8 + 2 * i), "name", rec.Label1[8 + 2 * i]));
        col->addSpacing(4);
        col->addWidget(bound("", "caption", rec.Label1[2]));
        auto* price = new QHBoxLayout;
        price->addWidget(bound(idx("tkurs", i), "price", rec.tkurs[i]));
        price->addWidget(makeLabel(this, "caption", "EUR"), 0, Qt::AlignBottom);
        price->addStretch(1);
        col->addLayout(price);

        // A line each, so the fourteen digits of a full depot's pieces take
        // room from "Pieces:" only, not from the longer price headings.
        auto* marks = new QVBoxLayout;
        marks->setSpacing(3);
        struct Line {
            const Label* head;
            const char* name;
            const Label* value;
        } lines[] = {
            {&rec.Label1[1], "mkurs", &rec.mkurs[i]},
            {&rec.Label1[3], "lkurs", &rec.lkurs[i]},
            {&rec.Label1[5], "stuck", &rec.stuck[i]},
        };
        for (const Line& l : lines) {
            auto* line = new QHBoxLayout;
            line->setSpacing(8);
            line->addWidget(bound("", "text", *l.head));
            line->addStretch(1);
            auto* v = bound(idx(l.name, i), "value", *l.value);
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            line->addWidget(v);
            marks->addLayout(line);
        }
        col->addLayout(marks);
        auto* range = new PriceRange(QColor(kStripe[i]), card);
        range->setObjectName(idx("range", i));
        binds.custom([this, range, i] {
            range->set(rec.lkurs[i].Caption.num(), rec.tkurs[i].Caption.num(), rec.mkurs[i].Caption.num());
        });
        col->addSpacing(4);
        col->addWidget(range);
        col->addStretch(1);
        col->addWidget(makeLabel(this, "caption", "Amount"));

        // The amount the player types lives in the record, so a trade reads it there.
        auto* amount = boundTextBox(mw, binds, card, idx("Text1", i), rec.Text1[i]);
        col->addWidget(amount);
        auto* trade = new QHBoxLayout;
        trade->setSpacing(6);
        int k = static_cast<int>(i);
        trade->addWidget(button(idx("Command1", i), rec.Command1[i], [this, k] { rec.Command1_Click(k); }));
        trade->addWidget(button(idx("Command2", i), rec.Command2[i], [this, k] { rec.Command2_Click(k); }, "sell"));
        col->addLayout(trade);
        return card;
    }
};

} // namespace

void registerDepotViews(MainWindow& mw) { mw.registerView<depot, DepotView>(); }

} // namespace ks::gui
