// Views of the private, career-score and public-relations screens.

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"

namespace ks::gui {

namespace {

// The three screens' own styles on top of the shared card look.
const char* kLifeStyle = R"(
QFrame[role="panel"] { background: #ffffff; border: 1px solid #a8dadc; }
QFrame[role="slot"] { background: #e3efe6; border: 1px dashed #a8dadc; }
QFrame#rule { background: #a8dadc; border: none; }
QLabel[role="section"] { color: #1d3557; font-size: 14pt; font-weight: bold; }
QLabel[role="caption"] { color: #457b9d; font-size: 9pt; }
QLabel[role="money"] { color: #222222; font-size: 11pt; font-weight: bold; }
QLabel[role="fortune"] { color: #1d3557; font-size: 13pt; font-weight: bold; }
QLabel[role="big"] { color: #1d3557; font-size: 28pt; font-weight: bold; }
QLabel[role="rank"] { color: #1d3557; background: #e9c46a; padding: 4px 10px;
                      font-size: 13pt; font-weight: bold; }
QLabel[role="warning"] { color: #e63946; font-size: 11pt; font-weight: bold; }
QLabel[role="reply"] { color: #1d3557; font-size: 13pt; background: #f1faee; border-left: 5px solid #e9c46a;
                       padding: 12px 14px; }
QLabel[role="note"] { color: #457b9d; font-size: 9pt; font-style: italic; }
QLabel[role="place"] { color: #457b9d; font-size: 10pt; font-weight: bold; }
QLabel[role="best"] { color: #1d3557; font-size: 10pt; font-weight: bold; }
QCheckBox { color: #222222; font-size: 10pt; spacing: 6px; }
QCheckBox::indicator { width: 16px; height: 16px; border: 2px solid #1d3557; background: #ffffff; }
QCheckBox::indicator:checked { background: #2a9d3f; border-color: #1d3557; }
QPushButton[role="buy"] { background: #ffffff; color: #1d3557; border-color: #a8dadc; padding: 4px 4px;
                          font-size: 9pt; text-align: left; }
QPushButton[role="buy"]:hover { background: #a8dadc; }
QPushButton[role="casino"] { background: #e63946; }
QPushButton[role="casino"]:hover { background: #f0606b; }
QPushButton[role="action"] { text-align: left; padding: 5px 11px; min-height: 20px; }
)";

// The cards fit the central area of a 1024 x 768 desktop below menu, toolbar and panel.
constexpr int kWidth = 980;

// Helpers shared by the three views; each builds widgets bound to one record.
class LifeView : public ScreenView {
protected:
    LifeView(MainWindow& m, Screen& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this, kLifeStyle);
    }
    QLabel* bound(const QString& name, const char* role, const Label& l) { return boundLabel(name, role, l); }
    QPushButton* button(const QString& name, const Button& b, const char* role = nullptr) {
        // The screens' buttons get their handlers with the purchases, the
        // casino, the depot, the interviews and the high-score update.
        return boundButton(name, b, [] {}, role);
    }
    QCheckBox* check(const QString& name, CheckBox& c) { return boundCheck(name, c); }
    QFrame* panel(QBoxLayout*& inner, int spacing = 6) {
        auto* f = makePanel(this);
        inner = new QVBoxLayout(f);
        inner->setContentsMargins(14, 10, 14, 12);
        inner->setSpacing(spacing);
        return f;
    }
    QFrame* rule() {
        auto* r = new QFrame(this);
        r->setObjectName("rule");
        r->setFixedHeight(2);
        return r;
    }
    static QString idx(const char* base, size_t i) { return QString("%1_%2").arg(base).arg(i); }
};

// ---- private and finance ---------------------------------------------------------

class Form5View : public LifeView {
public:
    Form5View(MainWindow& m, Form5& s, QWidget* parent) : LifeView(m, s, parent) {
        setFixedSize(kWidth, 480);
        auto* root = new QHBoxLayout(this);
        root->setContentsMargins(14, 14, 14, 14);
        root->setSpacing(10);

        // Money: the four lines, the shares, the two choices and the money buttons.
        QBoxLayout* money = nullptr;
        QFrame* moneyPanel = panel(money);
        moneyPanel->setFixedWidth(274);
        root->addWidget(moneyPanel, 0);
        money->addWidget(bound("Label1_0", "section", s.Label1[0]));
        money->addWidget(rule());
        // Each line's heading stands over its amount, which has the panel's
        // whole width to the right: fifteen digits of a fortune at the
        // ceilings do not fit beside "Fortune into shares" on one line.
        auto line = [&](QLabel* head, QLabel* value) {
            auto* block = new QVBoxLayout;
            block->setSpacing(0);
            block->addWidget(head);
            auto* row = new QHBoxLayout;
            row->setSpacing(4);
            row->addStretch(1);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row->addWidget(value);
            row->addWidget(unit(s), 0, Qt::AlignBottom);
            block->addLayout(row);
            money->addLayout(block);
        };
        for (size_t h : {2, 3, 4, 5}) {
            bool fortune = h == 5;
            line(bound(idx("Label1", h), fortune ? "heading" : "text", s.Label1[h]),
                 bound(idx("Label1", h + 4), fortune ? "fortune" : "money", s.Label1[h + 4]));
        }
        line(bound("Label1_23", "text", s.Label1[23]), bound("vakt", "money", s.vakt));
        money->addSpacing(4);
        money->addWidget(rule());
        auto* coachHead = bound("Label1_17", "text", s.Label1[17]);
        coachHead->setWordWrap(true);
        coachHead->setFixedWidth(230);
        money->addWidget(coachHead);
        auto* coach = new QHBoxLayout;
        coach->addWidget(check("Check1", s.Check1));
        coach->addStretch(1);
        coach->addWidget(bound("Label1_18", "money", s.Label1[18]));
        coach->addWidget(unit(s));
        money->addLayout(coach);
        money->addWidget(check("Check2", s.Check2));
        money->addStretch(1);
        auto* deals = new QHBoxLayout;
        deals->addWidget(moneyButton("Command2", s.Command2, [p = &s] { p->Command2_Click(); }));
        deals->addWidget(moneyButton("Command3", s.Command3, [p = &s] { p->Command3_Click(); }));
        money->addLayout(deals);
        money->addWidget(moneyButton("Command1_0", s.Command1[0], [p = &s] { p->Command1_Click(0); }, "casino"));
        thenBuild([this, root, &s] { buildLife(root, s); });
        thenBuild([this, root, &s] { buildShop(root, s); });
    }

private:
    // Private life: family, age, cards and fitness status.
    void buildLife(QHBoxLayout* root, Form5& s) {
        QBoxLayout* life = nullptr;
        QFrame* lifePanel = panel(life, 5);
        lifePanel->setFixedWidth(246);
        root->addWidget(lifePanel, 0);
        life->addWidget(bound("Label1_1", "section", s.Label1[1]));
        life->addWidget(rule());
        auto* wife = new QHBoxLayout;
        wife->setSpacing(10);
        wife->addWidget(slot(s.Picture1[2], "Picture1_2", QSize(72, 72)));
        auto* who = new QVBoxLayout;
        who->setSpacing(2);
        who->addWidget(bound("Label1_11", "caption", s.Label1[11]));
        auto* name = bound("Label1_16", "value", s.Label1[16]);
        name->setWordWrap(true);
        who->addWidget(name);
        who->addStretch(1);
        wife->addLayout(who, 1);
        life->addLayout(wife);
        // The mood has the panel's whole width: "absolutely happy" does not
        // fit beside the wife's picture.
        auto* mood = new QHBoxLayout;
        mood->addWidget(bound("zufsdfsd_1", "text", s.zufsdfsd[1]));
        mood->addWidget(bound("zuf", "value", s.zuf));
        mood->addStretch(1);
        life->addLayout(mood);
        auto* kids = new QHBoxLayout;
        kids->setSpacing(10);
        kids->addWidget(slot(s.Picture1[3], "Picture1_3", QSize(72, 72)));
        auto* kidsText = new QHBoxLayout;
        kidsText->addWidget(bound("Label1_14", "text", s.Label1[14]));
        kidsText->addWidget(bound("Label1_15", "value", s.Label1[15]));
        kidsText->addStretch(1);
        kids->addLayout(kidsText, 1);
        life->addLayout(kids);
        life->addWidget(rule());
        auto* facts = new QGridLayout;
        facts->setHorizontalSpacing(10);
        facts->setVerticalSpacing(6);
        facts->addWidget(makeLabel(this, "text", "Age"), 0, 0);
        auto* age = new QHBoxLayout;
        age->setSpacing(5);
        age->addWidget(bound("Label1_12", "value", s.Label1[12]));
        age->addWidget(bound("Label1_13", "text", s.Label1[13]));
        age->addStretch(1);
        facts->addLayout(age, 0, 1);
        facts->addWidget(bound("Label1_19", "text", s.Label1[19]), 1, 0);
        facts->addWidget(bound("karten", "value", s.karten), 1, 1);
        facts->addWidget(bound("Label1_20", "text", s.Label1[20]), 2, 0);
        facts->addWidget(bound("injured_0", "value", s.injured[0]), 2, 1);
        facts->addWidget(makeLabel(this, "text", "Matches out"), 3, 0);
        facts->addWidget(bound("injured_1", "value", s.injured[1]), 3, 1);
        facts->setColumnStretch(1, 1);
        life->addLayout(facts);
        life->addStretch(1);
    }

    // What money can buy: what is owned, and the ten purchases.
    void buildShop(QHBoxLayout* root, Form5& s) {
        QBoxLayout* shop = nullptr;
        root->addWidget(panel(shop), 1);
        shop->addWidget(makeLabel(this, "section", "Property"));
        shop->addWidget(rule());
        auto* owned = new QGridLayout;
        owned->setHorizontalSpacing(8);
        owned->setVerticalSpacing(2);
        struct Slot {
            Picture* pic;
            const char* name;
            const char* caption;
        } boxes[] = {
            {&s.Picture1[1], "Picture1_1", "Home"},     {&s.Picture1[0], "Picture1_0", "Car"},
            {&s.Picture1[4], "Picture1_4", "Airplane"}, {&s.Picture2[0], "Picture2_0", "Jewelry"},
            {&s.Picture2[1], "Picture2_1", "Watch"},
        };
        int c = 0;
        for (const Slot& sl : boxes) {
            owned->addWidget(slot(*sl.pic, sl.name, QSize(60, 48)), 0, c, Qt::AlignCenter);
            auto* cap = makeLabel(this, "caption", sl.caption);
            cap->setAlignment(Qt::AlignCenter);
            owned->addWidget(cap, 1, c++);
        }
        shop->addLayout(owned);
        shop->addSpacing(6);
        auto* buy = new QGridLayout;
        buy->setHorizontalSpacing(8);
        buy->setVerticalSpacing(6);
        for (size_t i = 1; i <= 10; ++i) {
            int k = static_cast<int>(i) - 1;
            auto click = [p = &s, k] { p->Command1_Click(k + 1); };
            buy->addWidget(moneyButton(idx("Command1", i), s.Command1[i], click, "buy"), k % 5, k / 5);
        }
        shop->addLayout(buy);
        shop->addStretch(1);
    }

    // A button that spends or moves money. It rests, greyed out, while the
    // depot or the spending screen holds a copy of the bank account.
    QPushButton* moneyButton(const QString& name, const Button& b, std::function<void()> click,
                             const char* role = nullptr) {
        QPushButton* w = boundButton(name, b, std::move(click), role);
        binds.custom([w, &b, f = static_cast<Form5*>(&screen())] {
            if (b.Enabled && f->workingCopyOpen()) w->setEnabled(false);
        });
        return w;
    }
    // Every money line is in euros: the record's one unit caption shown beside each.
    QLabel* unit(Form5& s) { return bound("", "caption", s.Label1[10]); }
    // A picture box on a light tile, so an empty box still reads as a place for something.
    QFrame* slot(const Picture& p, const char* name, QSize size) {
        auto* tile = new QFrame(this);
        tile->setProperty("role", "slot");
        auto* lay = new QVBoxLayout(tile);
        lay->setContentsMargins(4, 4, 4, 4);
        auto* pic = new QLabel(tile);
        pic->setObjectName(name);
        binds.picture(pic, ref(p), size);
        lay->addWidget(pic);
        tile->setFixedSize(size + QSize(8, 8));
        return tile;
    }
};

// ---- career score ------------------------------------------------------------------

class Form6View : public LifeView {
public:
    Form6View(MainWindow& m, Form6& s, QWidget* parent) : LifeView(m, s, parent) {
        setFixedSize(kWidth, 480);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(18, 14, 18, 12);
        outer->setSpacing(8);
        auto* root = new QHBoxLayout;
        root->setSpacing(14);
        outer->addLayout(root, 1);

        // The score and its private and sporting parts.
        QBoxLayout* parts = nullptr;
        QFrame* partsPanel = panel(parts, 4);
        root->addWidget(partsPanel, 0);
        parts->addWidget(bound("Label1_0", "heading", s.Label1[0]));
        auto* score = bound("score", "big", s.score);
        // Room for any score its range holds, so a rise widens no panel.
        score->ensurePolished();
        score->setMinimumWidth(score->fontMetrics().horizontalAdvance("-2147483648"));
        parts->addWidget(score);
        parts->addWidget(rule());
        parts->addWidget(bound("Label1_1", "heading", s.Label1[1]));
        parts->addLayout(rows({{2, &s.scfr, "scfr"}, {3, &s.scki, "scki"}, {4, &s.scve, "scve"}}, s));
        // The sporting parts in a part of their own: with the score's own
        // polish, the panel at once took some four milliseconds.
        thenBuild([this, parts, partsPanel, &s] {
            parts->addSpacing(6);
            parts->addWidget(bound("Label1_5", "heading", s.Label1[5]));
            parts->addLayout(rows({{6, &s.scbu[0], "scbu_0"},
                                   {8, &s.scbu[1], "scbu_1"},
                                   {9, &s.scbu[2], "scbu_2"},
                                   {7, &s.scbu[3], "scbu_3"}},
                                  s));
            parts->addStretch(1);
            partsPanel->setFixedWidth(partsPanel->sizeHint().width());
        });
        thenBuild([this, root, &s] { buildHonours(root, s); });
        thenBuild([this, root, outer, &s] { buildBest(root, outer, s); });
    }

private:
    // The honours, the rank they add up to and the clubs of the career.
    void buildHonours(QHBoxLayout* root, Form6& s) {
        QBoxLayout* honours = nullptr;
        root->addWidget(panel(honours, 4), 1);
        honours->addWidget(bound("Label1_10", "heading", s.Label1[10]));
        auto* titles = new QGridLayout;
        titles->setHorizontalSpacing(14);
        titles->setVerticalSpacing(6);
        titles->addWidget(makeLabel(this, "caption", "won"), 0, 1, Qt::AlignRight);
        titles->addWidget(makeLabel(this, "caption", "points"), 0, 2, Qt::AlignRight);
        struct Honour {
            size_t head;
            std::array<Label, 2>* pair;
            const char* name;
        } list[] = {
            {12, &s.wm, "wm"},     {13, &s.euro, "euro"}, {16, &s.champ, "champ"}, {15, &s.uefa, "uefa"},
            {11, &s.meis, "meis"}, {14, &s.pok, "pok"},   {17, &s.konig, "konig"}, {18, &s.fuja, "fuja"},
        };
        int r = 1;
        for (const Honour& h : list) {
            titles->addWidget(bound(idx("Label1", h.head), "text", s.Label1[h.head]), r, 0);
            for (size_t k : {size_t{1}, size_t{0}}) {
                auto* v = bound(idx(h.name, k), "value", (*h.pair)[k]);
                v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                titles->addWidget(v, r, k == 1 ? 1 : 2);
            }
            ++r;
        }
        titles->setColumnStretch(0, 1);
        honours->addLayout(titles);
        honours->addWidget(rule());
        // The rank title gets a line of its own: the highest one is long.
        honours->addWidget(bound("Label1_19", "heading", s.Label1[19]));
        // The highest is longer than the panel is wide: it takes a second line.
        auto* rank = bound("Label1_20", "rank", s.Label1[20]);
        rank->setWordWrap(true);
        honours->addWidget(rank, 0, Qt::AlignLeft);
        honours->addSpacing(4);
        honours->addWidget(bound("Label1_22", "heading", s.Label1[22]));
        auto* teams = bound("staver", "text", s.staver);
        teams->setWordWrap(true);
        teams->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        honours->addWidget(teams, 1);
    }

    // The best of all times, and the warning at the career's end below.
    void buildBest(QHBoxLayout* root, QVBoxLayout* outer, Form6& s) {
        QBoxLayout* best = nullptr;
        QFrame* bestPanel = panel(best, 3);
        root->addWidget(bestPanel, 0);
        best->addWidget(bound("Label1_21", "heading", s.Label1[21]));
        best->addWidget(rule());
        auto* table = new QGridLayout;
        table->setHorizontalSpacing(10);
        table->setVerticalSpacing(9);
        best->addLayout(table);
        bestRows(table, s, 0, 5);
        thenBuild([this, table, best, bestPanel, outer, &s] {
            bestRows(table, s, 5, 10);
            best->addStretch(1);
            best->addWidget(boundButton("Command1", s.Command1, [f = &s] { f->Command1_Click(); }));
            // Its columns have fixed widths: the panel keeps the width they need,
            // so a name never runs under the score beside it.
            bestPanel->setFixedWidth(bestPanel->sizeHint().width());

            auto* end = bound("endb", "warning", s.endb);
            end->setAlignment(Qt::AlignCenter);
            end->setWordWrap(true);
            outer->addWidget(end);
        });
    }

    // Places `from` to `to` of the best of all times.
    void bestRows(QGridLayout* table, Form6& s, size_t from, size_t to) {
        for (size_t k = from; k < to; ++k) {
            int row = static_cast<int>(k);
            auto* place = makeLabel(this, "place", QString("%1.").arg(k + 1));
            place->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->addWidget(place, row, 0);
            const char* role = k == 0 ? "best" : "text";
            table->addWidget(elided(idx("label2", 2 * k), role, s.label2[2 * k]), row, 1);
            auto* pts = bound(idx("label2", 2 * k + 1), k == 0 ? "best" : "value", s.label2[2 * k + 1]);
            pts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Room for any score the table holds, so an entry never widens it.
            pts->ensurePolished();
            pts->setFixedWidth(pts->fontMetrics().horizontalAdvance("-2147483648") + 2);
            table->addWidget(pts, row, 2);
        }
    }

    // Names are up to forty characters. The column keeps one width whatever
    // it holds, so an entry moves no panel, and a name too long for it ends
    // in "…", as in the scorer lists.
    QLabel* elided(const QString& name, const char* role, const Label& l) {
        QLabel* w = makeLabel(this, role);
        w->setObjectName(name);
        w->setFixedWidth(190);
        binds.custom([w, &l] {
            w->ensurePolished(); // the card's font for the role, before it first shows
            const QString shown =
                w->fontMetrics().elidedText(QString::fromStdString(l.Caption), Qt::ElideRight, w->contentsRect().width());
            if (w->text() != shown) w->setText(shown);
            w->setVisible(l.Visible);
        });
        return w;
    }
    struct Part {
        size_t head;
        const Label* value;
        const char* name;
    };
    QGridLayout* rows(std::initializer_list<Part> list, Form6& s) {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(18);
        g->setVerticalSpacing(6);
        int r = 0;
        for (const Part& p : list) {
            g->addWidget(bound(idx("Label1", p.head), "text", s.Label1[p.head]), r, 0);
            auto* v = bound(p.name, "value", *p.value);
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(v, r++, 1);
        }
        g->setColumnStretch(0, 1);
        return g;
    }
};

// ---- public relations --------------------------------------------------------------

class Form7View : public LifeView {
public:
    Form7View(MainWindow& m, Form7& s, QWidget* parent) : LifeView(m, s, parent) {
        setFixedSize(820, 450);
        auto* root = new QHBoxLayout(this);
        root->setContentsMargins(18, 16, 18, 16);
        root->setSpacing(14);

        QBoxLayout* actions = nullptr;
        root->addWidget(panel(actions, 8), 0);
        actions->addWidget(makeLabel(this, "section", "Public relation"));
        actions->addWidget(rule());
        actions->addWidget(makeLabel(this, "caption", "National team"));
        actions->addWidget(act(s, 0));
        actions->addSpacing(4);
        actions->addWidget(makeLabel(this, "caption", "Interviews"));
        for (int i = 1; i <= 4; ++i) actions->addWidget(act(s, i));
        actions->addSpacing(4);
        actions->addWidget(makeLabel(this, "caption", "Television"));
        actions->addWidget(act(s, 5));
        actions->addStretch(1);
        auto* rule2 = bound("Label2", "note", s.Label2);
        rule2->setWordWrap(true);
        actions->addWidget(rule2);
        for (QPushButton* b : findChildren<QPushButton*>()) b->setMinimumWidth(320);

        QBoxLayout* answer = nullptr;
        root->addWidget(panel(answer), 1);
        answer->addWidget(makeLabel(this, "section", "What the world says"));
        answer->addWidget(rule());
        auto* reply = bound("Label1", "reply", s.Label1);
        reply->setWordWrap(true);
        reply->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        answer->addWidget(reply);
        answer->addStretch(1);
    }

private:
    QPushButton* act(Form7& s, int i) {
        return boundButton(idx("Command1", static_cast<size_t>(i)), s.Command1[static_cast<size_t>(i)],
                           [f = &s, i] { f->Command1_Click(i); }, "action");
    }
};

} // namespace

void registerLifeViews(MainWindow& mw) {
    mw.registerView<Form5, Form5View>();
    mw.registerView<Form6, Form6View>(ViewAhead::Kept);
    mw.registerView<Form7, Form7View>(ViewAhead::Kept);
}

} // namespace ks::gui
