// Views of the national-team and season screens.

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/NationHeading.h"
#include "gui/ViewStyle.h"
#include "season/Form8.h"
#include "season/national.h"
#include "season/saison.h"
#include "season/titel.h"

namespace ks::gui {

namespace {

// Both screens fit the central area of a 1024 x 768 desktop, as the match board does.
constexpr int kWidth = 980;
// Together with kWidth, this is fixed by SeasonCard's constructor on every season card, so the
// layouts below have to fit inside 980 x 520 pixels because the card never grows.
constexpr int kHeight = 520;
// Rows of the final table: twenty clubs and the five best scorers fit the card's height.
constexpr int kRow = 15;

// Its rules select on object names and on the "role" property that the builders below set.
// Renaming an object such as Command1, wechsel or rule, or changing a role string, makes that
// widget lose its look here.
const char* kSeasonStyle = R"(
QFrame[role="panel"] { background: #ffffff; border: 1px solid #a8dadc; }
QFrame#rule { background: #a8dadc; border: none; }
QLabel[role="caption"] { color: #457b9d; font-size: 9pt; }
QLabel[role="status"] { color: #1d3557; font-size: 16pt; font-weight: bold; }
QLabel[role="big"] { color: #1d3557; font-size: 20pt; font-weight: bold; }
QLabel[role="opponent"] { color: #222222; font-size: 13pt; font-weight: bold; }
QLabel[role="badge"] { background: #1d3557; color: #f1faee; font-size: 10pt; font-weight: bold;
                       padding: 3px 12px; }
QLabel[role="pill"] { background: #a8dadc; color: #1d3557; font-size: 10pt; font-weight: bold;
                      padding: 3px 12px; }
QLabel[role="view"] { color: #1d3557; font-size: 12pt; font-weight: bold; }
QLabel[role="reply"] { background: #f1faee; color: #222222; font-size: 10pt; font-style: italic;
                       border: 1px solid #a8dadc; padding: 6px 10px; }
QLabel[role="note"] { color: #457b9d; font-size: 9pt; font-style: italic; }
QLabel[role="headline"] { color: #1d3557; font-size: 17pt; font-weight: bold; }
QLabel[role="money"] { color: #2a9d3f; font-size: 16pt; font-weight: bold; }
QLabel[role="cost"] { color: #e63946; font-size: 10pt; font-weight: bold; }
QRadioButton { color: #222222; font-size: 10pt; spacing: 8px; }
QPushButton#Command1 { background: #2a9d3f; font-weight: bold; }
QPushButton#Command1:hover { background: #34b44c; }
QPushButton#wechsel { background: #e63946; font-weight: bold; }
QToolButton[role="flag"] { background: transparent; border: 3px solid transparent; padding: 0px; }
QToolButton[role="flag"]:hover { border-color: #457b9d; background: #f1faee; }
QTableWidget { background: #ffffff; border: none; gridline-color: #e3efe6; color: #222222; font-size: 9pt; }
QHeaderView { background: #ffffff; border: none; }
QHeaderView::section { background: #f1faee; color: #457b9d; border: none; font-size: 8pt; padding: 0px 3px; }
)";

// The shared scaffolding of both views.
class SeasonCard : public ScreenView {
protected:
    // The style goes on first: TitelView and AwardView later read styleSheet() and append their
    // own rules to whatever it holds after this call.
    SeasonCard(MainWindow& m, Screen& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this, kSeasonStyle);
        setFixedSize(kWidth, kHeight);
    }
    // A button of the record; `click` runs as a handled event (nothing yet
    // where the screen's behaviour has still to come).
    QPushButton* button(QWidget* parent, const char* name, const Button& b, std::function<void()> click = [] {}) {
        auto* w = new QPushButton(parent);
        w->setObjectName(name);
        // Every action button of the three cards shares this minimum height, so buttons in
        // different panels line up.
        w->setMinimumHeight(36);
        binds.button(w, ref(b), std::move(click));
        return w;
    }
    QFrame* panel(QWidget* parent, const char* name) { return makePanel(parent, name); }
    // A 2 pixel divider; its colour comes from the QFrame#rule rule of kSeasonStyle, which matches
    // the object name set here.
    QFrame* rule(QWidget* parent) {
        auto* r = new QFrame(parent);
        r->setObjectName("rule");
        r->setFixedHeight(2);
        return r;
    }
};

// The national-team screen: a heading row with flag, nation and team strength over a rule, then
// the standing and next-match panels stacked on the left and the coach panel on the right.
class NationalView : public SeasonCard {
public:
    NationalView(MainWindow& m, national& s, QWidget* parent) : SeasonCard(m, s, parent) {
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(24, 16, 24, 20);
        root->setSpacing(12);

        // The nation under its flag colours.
        auto* head = nationHeading(this, binds, s.Picture1, boundLabel(this, "Label1_0", "caption", s.Label1[0]),
                                   boundLabel(this, "nation", "big", s.nation));
        // Caption over number, both right-aligned, so the strength sits flush against the emblem
        // at the row's end.
        auto* strength = new QVBoxLayout;
        strength->setSpacing(0);
        auto* strengthCap = makeLabel(this, "caption", "Team strength");
        strengthCap->setAlignment(Qt::AlignRight);
        strength->addWidget(strengthCap);
        auto* nast = boundLabel(this, "nast", "big", s.nast);
        nast->setAlignment(Qt::AlignRight);
        strength->addWidget(nast);
        head->addLayout(strength);
        auto* emblem = new QLabel(this);
        emblem->setObjectName("Image1");
        binds.picture(emblem, ref(s.Image1), QSize(56, 56));
        head->addWidget(emblem, 0, Qt::AlignVCenter);
        root->addLayout(head);
        root->addWidget(rule(this));

        // The left column and the coach panel both get stretch 1, so they share the width equally.
        auto* body = new QHBoxLayout;
        body->setSpacing(18);
        auto* left = new QVBoxLayout;
        left->setSpacing(14);
        body->addLayout(left, 1);
        // Stretch 1 gives the body all the height left after the heading and the rule.
        root->addLayout(body, 1);
        // Each panel is a separate thenBuild step. The lambdas keep raw layout pointers and a
        // reference to the record, so they rely on this view and `s` still existing when the step
        // runs.
        thenBuild([this, left, &s] { left->addWidget(standing(s), 1); });
        thenBuild([this, left, &s] { left->addWidget(nextMatch(s), 1); });
        thenBuild([this, body, &s] { body->addWidget(coach(s), 1); });
    }

private:
    // The player's status and the tournament cycle.
    QFrame* standing(national& s) {
        QFrame* box = panel(this, "standing");
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(18, 14, 18, 16);
        col->setSpacing(6);
        col->addWidget(boundLabel(box, "Label1_1", "heading", s.Label1[1]));
        col->addWidget(boundLabel(box, "team", "status", s.team, true));
        col->addStretch(1);
        // Caption and value pairs in two columns. The third caption comes from the record
        // (Label1[4]), while the first two are fixed text.
        auto* cycle = new QGridLayout;
        cycle->setHorizontalSpacing(12);
        cycle->setVerticalSpacing(6);
        cycle->addWidget(makeLabel(box, "caption", "Tournament"), 0, 0);
        cycle->addWidget(boundLabel(box, "wmem", "value", s.wmem), 0, 1);
        cycle->addWidget(makeLabel(box, "caption", "Qualification"), 1, 0);
        // Aligned left so the pill's background spans only its text instead of the whole stretched
        // column.
        cycle->addWidget(boundLabel(box, "qual", "pill", s.qual), 1, 1, Qt::AlignLeft);
        cycle->addWidget(boundLabel(box, "Label1_4", "caption", s.Label1[4]), 2, 0);
        cycle->addWidget(boundLabel(box, "punktena", "value", s.punktena), 2, 1);
        cycle->setColumnStretch(1, 1);
        col->addLayout(cycle);
        return box;
    }

    // The next national match.
    QFrame* nextMatch(national& s) {
        QFrame* box = panel(this, "nextMatch");
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(18, 14, 18, 16);
        col->setSpacing(6);
        auto* head = new QHBoxLayout;
        head->addWidget(boundLabel(box, "Label1_3", "heading", s.Label1[3]));
        head->addStretch(1);
        head->addWidget(boundLabel(box, "freund", "badge", s.freund));
        col->addLayout(head);
        // Stretches above and below the opponent row keep it vertically centred between the
        // heading and the panel's bottom.
        col->addStretch(1);
        auto* opponent = new QHBoxLayout;
        opponent->setSpacing(12);
        // The name takes the spare width and sits at the bottom, level with the large strength
        // number beside it.
        opponent->addWidget(boundLabel(box, "nagegner_0", "opponent", s.nagegner[0], true), 1, Qt::AlignBottom);
        auto* strength = new QVBoxLayout;
        strength->setSpacing(0);
        auto* cap = makeLabel(box, "caption", "Strength");
        cap->setAlignment(Qt::AlignRight);
        strength->addWidget(cap);
        auto* value = boundLabel(box, "nagegner_1", "big", s.nagegner[1]);
        value->setAlignment(Qt::AlignRight);
        strength->addWidget(value);
        opponent->addLayout(strength);
        col->addLayout(opponent);
        col->addStretch(1);
        return box;
    }

    // The national coach: his face and view, his last answer, and the three approaches.
    QFrame* coach(national& s) {
        QFrame* box = panel(this, "coach");
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(18, 14, 18, 16);
        col->setSpacing(8);
        col->addWidget(boundLabel(box, "Label1_2", "heading", s.Label1[2]));
        auto* view = new QHBoxLayout;
        view->setSpacing(14);
        auto* face = new QLabel(box);
        face->setObjectName("Picture2");
        // The face is drawn at 88 x 88; the view text beside it gets the same minimum height so
        // the row never gets shorter than the picture.
        binds.picture(face, ref(s.Picture2), QSize(88, 88));
        view->addWidget(face, 0, Qt::AlignTop);
        auto* text = boundLabel(box, "butrainer", "view", s.butrainer, true);
        text->setMinimumHeight(88);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        view->addWidget(text, 1);
        col->addLayout(view);
        auto* reply = boundLabel(box, "tel", "reply", s.tel, true);
        // Polishing first applies the sheet's "reply" font (10pt italic), so fontMetrics below
        // measures that font rather than the default. The 16 extra pixels cover the 6 pixel
        // padding at top and bottom plus the two 1 pixel borders; a 15 pixel line gives 2 * 15 +
        // 16 = 46.
        reply->ensurePolished();
        reply->setMinimumHeight(2 * reply->fontMetrics().height() + 16); // room for a two-line answer
        col->addWidget(reply);
        col->addStretch(1);
        // One button per Command1 entry, named Command1_0, Command1_1 and so on. The index is
        // captured by value and passed on as an int; these names do not match the exact
        // QPushButton#Command1 rule, so these buttons are not green.
        for (size_t i = 0; i < s.Command1.size(); ++i)
            col->addWidget(button(box, ("Command1_" + std::to_string(i)).c_str(), s.Command1[i],
                                  [&s, i] { s.Command1_Click(static_cast<int>(i)); }));
        auto* notice = boundLabel(box, "Label3_0", "note", s.Label3[0]);
        notice->setAlignment(Qt::AlignCenter);
        col->addWidget(notice);
        return box;
    }
};

// A radio button that shows an option of the record.
void bindOption(Bindings& b, QRadioButton* w, const OptionButton* o) {
    // Each run re-applies caption, checked state, visibility and enabled state from the option.
    // The text is replaced only when it differs, so an unchanged caption does not cause a
    // relayout.
    b.custom([w, o] {
        QString t = QString::fromStdString(o->Caption);
        if (w->text() != t) w->setText(t);
        w->setChecked(o->Value);
        w->setVisible(o->Visible);
        w->setEnabled(o->Enabled);
    });
}

// The season-break screen. A news column holds title, break badge, headline, text, a 2 x 2 grid of
// training, finance and transfer, and the continue button; the column on the right holds the final
// table and top scorers.
class SaisonView : public SeasonCard {
public:
    SaisonView(MainWindow& m, saison& s, QWidget* parent) : SeasonCard(m, s, parent) {
        auto* root = new QHBoxLayout(this);
        root->setContentsMargins(24, 14, 20, 18);
        root->setSpacing(16);

        // The magazine's front: its name, the kind of break, the headline.
        auto* news = new QVBoxLayout;
        news->setSpacing(10);
        // News takes all spare width; the results column is added without stretch, so it stays as
        // wide as its fixed-size tables.
        root->addLayout(news, 1);
        auto* head = new QHBoxLayout;
        head->addWidget(boundLabel(this, "Label2_0", "title", s.Label2[0]));
        head->addStretch(1);
        head->addWidget(boundLabel(this, "Label2_4", "badge", s.Label2[4]), 0, Qt::AlignVCenter);
        news->addLayout(head);
        news->addWidget(rule(this));
        news->addWidget(boundLabel(this, "ueber", "headline", s.ueber, true));
        news->addWidget(boundLabel(this, "spa", "text", s.spa, true));

        // Training goes at (0, 0) and finance at (0, 1), and transfer spans both columns of row 1.
        // Equal stretches share the news column's room evenly among the cells.
        auto* boxes = new QGridLayout;
        boxes->setHorizontalSpacing(12);
        boxes->setVerticalSpacing(12);
        boxes->setColumnStretch(0, 1);
        boxes->setColumnStretch(1, 1);
        boxes->setRowStretch(0, 1);
        boxes->setRowStretch(1, 1);
        news->addLayout(boxes, 1);
        // The season end's final table beside the news, over the card's full height.
        auto* results = new QVBoxLayout;
        results->setSpacing(8);
        root->addLayout(results);

        // The rest in parts, in the order the keys visit them.
        thenBuild([this, boxes, &s] { boxes->addWidget(training(s), 0, 0); });
        thenBuild([this, boxes, &s] {
            boxes->addWidget(finance(s), 0, 1);
            boxes->addWidget(transfer(s), 1, 0, 1, 2);
        });
        // The continue row is added to `news` only here, after `boxes`, so it lands below the
        // grid.
        thenBuild([this, news, results, &s] {
            auto* go = new QHBoxLayout;
            go->addStretch(1);
            go->addWidget(button(this, "Command1", s.Command1, [&s] { s.Command1_Click(); }));
            news->addLayout(go);
            results->addWidget(finalTable(s));
        });
        // The trailing stretch keeps both tables pinned to the top of the card.
        thenBuild([this, results, &s] {
            results->addWidget(topScorers(s));
            results->addStretch(1);
        });
    }

private:
    QFrame* training(saison& s) {
        QFrame* box = panel(this, "Frame1");
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(14, 10, 14, 12);
        col->setSpacing(6);
        col->addWidget(boundLabel(box, "Label2_1", "heading", s.Label2[1]));
        col->addWidget(boundLabel(box, "frau_0", "text", s.frau[0], true));
        // One radio button per Option1 entry, named Option1_0 and up. Because auto-exclusion is
        // off, the binding alone sets the checks, and several options can show checked if the
        // record marks them so.
        for (size_t i = 0; i < s.Option1.size(); ++i) {
            auto* o = new QRadioButton(box);
            o->setObjectName(QString("Option1_%1").arg(i));
            o->setAutoExclusive(false); // the record decides which option is chosen
            bindOption(binds, o, &s.Option1[i]);
            // The record decides which option shows as chosen.
            connect(o, &QRadioButton::clicked, this, [this, &s, i] { mw.act([&s, i] { s.Option1_Click(static_cast<int>(i)); }); });
            col->addWidget(o);
        }
        col->addWidget(boundLabel(box, "frau_1", "cost", s.frau[1]));
        col->addStretch(1);
        // Frame1's Visible and Enabled flags govern the whole panel, options included.
        binds.custom([box, f = &s.Frame1] { box->setVisible(f->Visible); box->setEnabled(f->Enabled); });
        return box;
    }

    QFrame* finance(saison& s) {
        QFrame* box = panel(this, "finance");
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(14, 10, 14, 12);
        col->setSpacing(6);
        col->addWidget(boundLabel(box, "Label2_2", "heading", s.Label2[2]));
        col->addWidget(boundLabel(box, "fin", "text", s.fin, true));
        col->addStretch(1);
        col->addWidget(boundLabel(box, "gehaltab", "caption", s.gehaltab));
        auto* pay = new QHBoxLayout;
        pay->setSpacing(6);
        pay->addWidget(boundLabel(box, "gehalt", "money", s.gehalt));
        // The euro sign is a fixed label set beside the bound amount, styled like it.
        pay->addWidget(makeLabel(box, "money", QString::fromUtf8("€")));
        pay->addStretch(1);
        col->addLayout(pay);
        return box;
    }

    // Grid rows: heading; text; club name and value; text; then the flag row with the accept
    // button at its right.
    QFrame* transfer(saison& s) {
        QFrame* box = panel(this, "transfer");
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(14, 10, 14, 12);
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(4);
        grid->addWidget(boundLabel(box, "Label2_3", "heading", s.Label2[3]), 0, 0);
        grid->addWidget(boundLabel(box, "we_0", "text", s.we[0], true), 1, 0, 1, 2);
        auto* club = new QHBoxLayout;
        club->setSpacing(10);
        club->addWidget(boundLabel(box, "we_1", "opponent", s.we[1]));
        club->addWidget(boundLabel(box, "we_2", "value", s.we[2]));
        club->addStretch(1);
        grid->addLayout(club, 2, 0, 1, 2);
        grid->addWidget(boundLabel(box, "we_3", "text", s.we[3], true), 3, 0, 1, 2);

        // The six league countries to move to, and the button to accept.
        auto* flags = new QHBoxLayout;
        flags->setSpacing(4);
        // One flag button per Image1 entry. The tooltip table is indexed with the same i, so it
        // needs an entry for every element of Image1.
        for (size_t i = 0; i < s.Image1.size(); ++i) {
            auto* f = new QToolButton(box);
            f->setObjectName(QString("Image1_%1").arg(i));
            f->setProperty("role", "flag");
            f->setToolTip(QString::fromUtf8(saison::Image1ToolTipText[i]));
            f->setIconSize(QSize(36, 24));
            connect(f, &QToolButton::clicked, this, [this, &s, i] { mw.act([&s, i] { s.Image1_Click(static_cast<int>(i)); }); });
            // `last` caches the picture number shown, so the icon is rebuilt only when the number
            // changes. It starts at -1 to force the first load: number 3 loads and stores 3, and a
            // later run that still sees 3 skips the load. It lives behind a shared_ptr because the
            // lambda is not mutable.
            binds.custom([f, p = &s.Image1[i], last = std::make_shared<int>(-1)] {
                if (*last != p->number) {
                    *last = p->number;
                    f->setIcon(QIcon(assetPixmap(QString::fromStdString(p->list), p->number, QSize(36, 24))));
                }
                f->setVisible(p->Visible);
            });
            flags->addWidget(f);
        }
        flags->addStretch(1);
        // Flags fill column 0, which gets the stretch, and the accept button sits right-aligned in
        // column 1.
        grid->addLayout(flags, 4, 0);
        grid->addWidget(button(box, "wechsel", s.wechsel, [&s] { s.wechsel_Click(); }), 4, 1, Qt::AlignRight);
        grid->setColumnStretch(0, 1);
        // Row 3, the long text, absorbs any extra height so the flag row stays at the bottom.
        grid->setRowStretch(3, 1);
        return box;
    }

    // A read-only table of parallel lists, rank numbers down the side when asked.
    QTableWidget* table(QWidget* parent, const char* name, std::initializer_list<int> widths, int rows, bool ranks) {
        // The size is fixed from the columns: 24 pixels for the rank header when shown, plus each
        // width, plus 4 for the frame. {176, 34} with ranks gives 24 + 176 + 34 + 4 = 238 by rows
        // * 15 + 4.
        auto* t = new QTableWidget(parent);
        t->setObjectName(name);
        t->horizontalHeader()->hide();
        t->verticalHeader()->setVisible(ranks);
        t->verticalHeader()->setMinimumSectionSize(kRow);
        t->verticalHeader()->setDefaultSectionSize(kRow);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // A width of 0 makes a hidden rank header take no room at all.
        t->verticalHeader()->setFixedWidth(ranks ? 24 : 0);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setFocusPolicy(Qt::NoFocus);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lists longer than `rows` scroll vertically; the width never scrolls, because the columns
        // fit exactly.
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        t->setColumnCount(static_cast<int>(widths.size()));
        int total = ranks ? 24 : 0, c = 0;
        for (int w : widths) {
            t->setColumnWidth(c++, w);
            total += w;
        }
        t->setFixedSize(total + 4, rows * kRow + 4);
        return t;
    }

    // Points and goals sit right-aligned in the last column.
    void alignNumbers(QTableWidget* t) {
        // This is a binding rather than a single call, because a new table has no rows or items
        // until its contents are filled. Cells without an item are skipped.
        binds.custom([t] {
            int c = t->columnCount() - 1;
            for (int r = 0; r < t->rowCount(); ++r)
                if (QTableWidgetItem* it = t->item(r, c)) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        });
    }

    QFrame* finalTable(saison& s) {
        QFrame* box = panel(this, "Shape1_0");
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(10, 8, 10, 10);
        col->setSpacing(4);
        col->addWidget(boundLabel(box, "Label1_1", "heading", s.Label1[1]));
        auto* t = table(box, "tabver", {176, 34}, 20, true);
        // Two parallel lists: club names in column 0 and points in column 1, row by row.
        binds.table(t, {ref(s.tabver), ref(s.punkteso)});
        alignNumbers(t);
        // The table follows tabver's Visible flag, and the whole panel follows Shape1[0], so
        // either can hide the table.
        binds.custom([t, l = &s.tabver] { t->setVisible(l->Visible); });
        col->addWidget(t);
        binds.custom([box, f = &s.Shape1[0]] { box->setVisible(f->Visible); });
        return box;
    }

    QFrame* topScorers(saison& s) {
        QFrame* box = panel(this, "Shape1_1");
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(10, 8, 10, 10);
        col->setSpacing(4);
        col->addWidget(boundLabel(box, "Torl_0", "heading", s.Torl[0]));
        auto* t = table(box, "scorers", {176, 34}, 5, true);
        // Names come from List1[3] and goals from List1[2], in that column order; the table's
        // visibility below follows List1[3].
        binds.table(t, {ref(s.List1[3]), ref(s.List1[2])});
        alignNumbers(t);
        binds.custom([t, l = &s.List1[3]] { t->setVisible(l->Visible); });
        col->addWidget(t);
        binds.custom([box, f = &s.Shape1[1]] { box->setVisible(f->Visible); });
        return box;
    }
};


// The titles of the season as a board of six trophies, the clubs that went
// down and came up, and the summer tournament's winner when there was one.
const char* kTitelStyle = R"(
QFrame[role="trophy"] { background: #ffffff; border: 1px solid #a8dadc; border-top: 4px solid #f4a261; }
QLabel[role="winner"] { color: #1d3557; font-size: 14pt; font-weight: bold; }
QLabel[role="down"] { color: #e63946; font-size: 11pt; font-weight: bold; }
QLabel[role="up"] { color: #2a9d3f; font-size: 11pt; font-weight: bold; }
QLabel[role="arrowDown"] { color: #e63946; font-size: 12pt; font-weight: bold; }
QLabel[role="arrowUp"] { color: #2a9d3f; font-size: 12pt; font-weight: bold; }
QFrame#tournament { background: #1d3557; }
QFrame#tournament QLabel { color: #f1faee; background: transparent; }
QLabel#weltu { color: #a8dadc; font-size: 10pt; font-weight: bold; }
QLabel#welt { color: #f4a261; font-size: 16pt; font-weight: bold; }
)";

// The titles screen: a 2 x 3 board of trophies, a row with relegated and promoted clubs beside the
// tournament winner, and the continue button.
class TitelView : public SeasonCard {
public:
    TitelView(MainWindow& m, titel& s, QWidget* parent) : SeasonCard(m, s, parent) {
        // Appends to the season sheet set by SeasonCard instead of replacing it, so the shared
        // roles still apply.
        setStyleSheet(styleSheet() + kTitelStyle);
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(24, 16, 24, 18);
        root->setSpacing(12);

        // The six titles: the club titles first, then the players'.
        auto* trophies = new QGridLayout;
        trophies->setHorizontalSpacing(12);
        trophies->setVerticalSpacing(12);
        // `heading` is both the index into Label2 and the number in the trophy_N and Label2_N
        // object names. The winners read by reference stay tied to the record.
        const struct {
            size_t heading;
            const Label* winner;
            const char* name;
        } tiles[] = {{1, &s.tme, "tme"}, {2, &s.tpo, "tpo"},  {6, &s.tch, "tch"},
                     {4, &s.tue, "tue"}, {10, &s.ttor, "ttor"}, {8, &s.tfu, "tfu"}};
        // The tile's row is n / 3 and its column n % 3, so the fifth tile (n = 4) lands in row 1,
        // column 1.
        int n = 0;
        for (const auto& t : tiles) {
            trophies->addWidget(trophy(s.Label2[t.heading], *t.winner, t.heading, t.name), n / 3, n % 3);
            ++n;
        }
        for (int c = 0; c < 3; ++c) trophies->setColumnStretch(c, 1);
        root->addLayout(trophies, 1);

        auto* lower = new QHBoxLayout;
        lower->setSpacing(12);
        // The league panel takes the spare width; the tournament block keeps its minimum width of
        // 260.
        lower->addWidget(leagueChange(s), 1);
        lower->addWidget(tournament(s));
        root->addLayout(lower);

        auto* go = new QHBoxLayout;
        go->addStretch(1);
        go->addWidget(button(this, "Command1", s.Command1, [&s] { s.Command1_Click(); }));
        root->addLayout(go);
    }

private:
    QFrame* trophy(const Label& heading, const Label& winner, size_t index, const char* name) {
        // A plain frame with role "trophy" rather than a panel, so kTitelStyle gives it the orange
        // top border.
        auto* box = new QFrame(this);
        box->setObjectName(QString("trophy_%1").arg(index));
        box->setProperty("role", "trophy");
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(14, 10, 14, 12);
        col->setSpacing(4);
        col->addWidget(boundLabel(box, QString("Label2_%1").arg(index), "caption", heading));
        col->addStretch(1);
        auto* w = boundLabel(box, name, "winner", winner, true);
        w->setMinimumHeight(44);
        col->addWidget(w);
        col->addStretch(1);
        return box;
    }

    QFrame* leagueChange(titel& s) {
        QFrame* box = panel(this, "league");
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(16, 12, 16, 14);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(6);
        grid->addWidget(boundLabel(box, "Label2_14", "heading", s.Label2[14]), 0, 0, 1, 4);
        // Always three rows: each pairs tab[i] (down) with tauf[i] (up), so both lists need at
        // least three entries.
        for (size_t i = 0; i < 3; ++i) {
            const int row = static_cast<int>(i) + 1;
            grid->addWidget(makeLabel(box, "arrowDown", QString::fromUtf8("\u25BC")), row, 0);
            grid->addWidget(boundLabel(box, QString("tab_%1").arg(i), "down", s.tab[i]), row, 1);
            grid->addWidget(makeLabel(box, "arrowUp", QString::fromUtf8("\u25B2")), row, 2);
            grid->addWidget(boundLabel(box, QString("tauf_%1").arg(i), "up", s.tauf[i]), row, 3);
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        return box;
    }

    QFrame* tournament(titel& s) {
        auto* box = new QFrame(this);
        // The object name selects the dark background and light labels of kTitelStyle.
        box->setObjectName("tournament");
        box->setMinimumWidth(260);
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(16, 12, 16, 14);
        col->setSpacing(4);
        col->addWidget(boundLabel(box, "weltu", "caption", s.weltu));
        col->addWidget(boundLabel(box, "welt", "winner", s.welt, true));
        col->addStretch(1);
        // The whole block, caption included, hides whenever the winner label is not visible.
        binds.custom([box, w = &s.welt] { box->setVisible(w->Visible); });
        return box;
    }
};

// The awards screen: the player's trophy with the season's champions beside it.
const char* kAwardStyle = R"(
QLabel#Label4 { color: #f4a261; font-size: 60pt; font-weight: bold; }
QLabel#Label5 { color: #457b9d; font-size: 13pt; font-weight: bold; letter-spacing: 1px; }
QLabel#Label1 { color: #1d3557; font-size: 26pt; font-weight: bold; }
QLabel[role="champion"] { color: #1d3557; font-size: 13pt; font-weight: bold; }
QFrame#Shape1 { background: #ffffff; border: 2px solid #f4a261; }
QFrame#Shape2, QFrame#Shape3 { background: #ffffff; border: 1px solid #a8dadc; }
)";

// The awards screen: the trophy picture, caption, name and large figure in a gold-bordered frame,
// with two champion boxes and the continue button below.
class AwardView : public SeasonCard {
public:
    AwardView(MainWindow& m, Form8& s, QWidget* parent) : SeasonCard(m, s, parent) {
        // Adds the award rules on top of the season sheet; the object names Label1, Label4, Label5
        // and Shape1 to Shape3 used below are what these rules select.
        setStyleSheet(styleSheet() + kAwardStyle);
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(40, 28, 40, 22);
        root->setSpacing(16);

        auto* award = new QFrame(this);
        award->setObjectName("Shape1");
        auto* row = new QHBoxLayout(award);
        row->setContentsMargins(28, 20, 28, 20);
        row->setSpacing(24);
        auto* picture = new QLabel(award);
        picture->setObjectName("Image1");
        binds.picture(picture, ref(s.Image1), QSize(150, 175));
        row->addWidget(picture, 0, Qt::AlignVCenter);
        auto* words = new QVBoxLayout;
        words->setSpacing(4);
        words->addStretch(1);
        words->addWidget(boundLabel(award, "Label5", "caption", s.Label5));
        words->addWidget(boundLabel(award, "Label1", "title", s.Label1, true));
        words->addStretch(1);
        row->addLayout(words, 1);
        row->addWidget(boundLabel(award, "Label4", "title", s.Label4), 0, Qt::AlignVCenter);
        // Stretch 1 gives the award frame all spare height; the champion row and the button keep
        // their natural height.
        root->addWidget(award, 1);

        auto* champions = new QHBoxLayout;
        champions->setSpacing(16);
        champions->addWidget(champion("Shape2", "Label2", s.Label2), 1);
        champions->addWidget(champion("Shape3", "Label3", s.Label3), 1);
        root->addLayout(champions);

        auto* go = new QHBoxLayout;
        go->addStretch(1);
        go->addWidget(button(this, "Command1", s.Command1, [&s] { s.Command1_Click(); }));
        root->addLayout(go);
    }

private:
    // A bordered box holding one wrapped, bound label; `frame` must be Shape2 or Shape3 to get the
    // border from kAwardStyle.
    QFrame* champion(const char* frame, const char* name, const Label& l) {
        auto* box = new QFrame(this);
        box->setObjectName(frame);
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(16, 12, 16, 12);
        auto* w = boundLabel(box, name, "champion", l, true);
        w->setMinimumHeight(36);
        col->addWidget(w);
        return box;
    }
};

} // namespace

void registerSeasonViews(MainWindow& mw) {
    // Each call ties a record type to the view class built for it.
    mw.registerView<national, NationalView>();
    mw.registerView<saison, SaisonView>();
    // Its first use is the season-end press that shows it.
    mw.registerView<titel, TitelView>(ViewAhead::Kept);
    mw.registerView<Form8, AwardView>(ViewAhead::Kept);
}

} // namespace ks::gui
