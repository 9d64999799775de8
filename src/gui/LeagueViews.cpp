// Views of the ranking and statistics screens.

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QHash>
#include <algorithm>
#include <QLabel>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks::gui {

namespace {

// The style sheet each table from makeTable gets. Its item padding narrows the text room, which
// the delegate below measures once per cell width.
const char* kTableStyle = R"(
QTableWidget { background: #ffffff; border: 1px solid #a8dadc; gridline-color: #e3efe6; color: #222222; font-size: 9pt; }
QTableWidget::item { padding: 0px 4px; }
)";

// Draws a cell's text as the style does, but lays each text out once: the
// style shapes every cell's text anew at each paint, and the ranking's two
// tables of twenty rows cost more to paint than all the rest of the screen.
class LaidOutCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Uses the fast path only when a cached layout of the text fits both the room between the
    // focus margins and the room the style sheet's padding leaves. Any other text goes to the base
    // paint, which shapes it as usual.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // An empty cell draws nothing at all. The tables from makeTable take neither selection nor
        // focus.
        if (opt.text.isEmpty()) return;
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        // The room and place the style gives a cell's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        // The cell's rectangle less the focus margin plus one pixel on each side. The cached text
        // is aligned within this room.
        const QRect room = opt.rect.adjusted(margin, 0, -margin, 0);
        // A text near the width of its room, which the style may cut short
        // with "…" (it lays such a text out in lines and ends the last one
        // that shows), is left to the style; the room the style sheet's
        // padding leaves is the same for every cell of a width.
        auto padded = padded_.find(opt.rect.width());
        // The probe's text is cleared so the style's text rectangle depends only on the cell, not
        // on its text. One entry per distinct column width serves every row. Example: if the style
        // gives a 190-wide cell a 182-wide text rectangle and the margin is 2, the stored room is
        // 178.
        if (padded == padded_.end()) {
            QStyleOptionViewItem probe(opt);
            probe.text.clear();
            padded = padded_.insert(
                opt.rect.width(), style->subElementRect(QStyle::SE_ItemViewItemText, &probe, opt.widget).width() - 2 * margin);
        }
        // The cache is keyed by text alone and its layouts are prepared for one font. A font
        // change therefore drops every entry. Passing 400 entries also empties it, which bounds
        // its size.
        if (cache_.size() > 400 || cacheFont_ != opt.font) {
            cache_.clear();
            cacheFont_ = opt.font;
        }
        auto it = cache_.find(opt.text);
        if (it == cache_.end()) {
            QStaticText t(opt.text);
            t.setTextFormat(Qt::PlainText);
            t.prepare(QTransform(), opt.font);
            // The advance is measured once with the option's font metrics and kept beside the
            // layout, so the fit check below costs one lookup.
            it = cache_.insert(opt.text, {t, opt.fontMetrics.horizontalAdvance(opt.text)});
        }
        // Example: an advance of 180 against a padded room of 178 goes to the style, which may end
        // the text in "…". The unmodified option is passed because the base paint runs
        // initStyleOption itself.
        if (it->advance > std::min(*padded, room.width())) return QStyledItemDelegate::paint(p, option, index);
        // Places the laid-out text's size inside the room by the cell's alignment and layout
        // direction, as the style would.
        const QRect at = QStyle::alignedRect(opt.direction, opt.displayAlignment, it->text.size().toSize(), room);
        // Picks the colour group: disabled, then active (Normal), otherwise Inactive.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active)   ? QPalette::Normal
                                                                                  : QPalette::Inactive;
        // Saving and restoring keeps this cell's font and pen from reaching whatever the painter
        // draws next.
        p->save();
        p->setFont(opt.font);
        p->setPen(opt.palette.color(group, QPalette::Text));
        p->drawStaticText(at.topLeft(), it->text);
        p->restore();
    }

private:
    // A prepared text layout and its horizontal advance in pixels.
    struct Laid {
        QStaticText text;
        int advance;
    };
    // Mutable because paint is const. The delegate, and with it these caches, belongs to one table
    // and is shared by all its cells.
    mutable QHash<QString, Laid> cache_;
    mutable QFont cacheFont_;
    mutable QHash<int, int> padded_; // by the cell's width
};

// A read-only table without headers or scroll bars, sized to its rows.
QTableWidget* makeTable(QWidget* parent, std::initializer_list<int> widths, int rows) {
    // The delegate is parented to the table, so the table owns it.
    auto* t = new QTableWidget(parent);
    t->setStyleSheet(kTableStyle);
    t->setItemDelegate(new LaidOutCells(t));
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->setColumnCount(static_cast<int>(widths.size()));
    // Total width is the column widths plus 2, and 2 more go to the fixed size. Example: {28, 190,
    // 36} gives 256, so the table is 258 wide. Twenty rows give 20 * 20 + 4 = 404 high, matching
    // the 20-pixel row height set above.
    int total = 2, c = 0;
    for (int w : widths) {
        t->setColumnWidth(c++, w);
        total += w;
    }
    t->setFixedSize(total + 2, rows * 20 + 4);
    return t;
}

// Builds the screen in stages. The constructor lays out the next match, then queues buildRuns,
// which queues buildTables, which queues buildStrengths. These fill grid columns 0, 1 and 2.
class Form3View : public ScreenView {
public:
    Form3View(MainWindow& m, Form3& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this);
        auto* grid = new QGridLayout(this);
        // With a fixed size constraint the card takes its layout's size hint, so each stage's
        // additions resize it.
        grid->setSizeConstraint(QLayout::SetFixedSize);
        grid->setContentsMargins(16, 12, 16, 14);
        grid->setHorizontalSpacing(22);
        grid->setVerticalSpacing(6);

        // Left: the next match, then the cup and European runs.
        auto* left = new QVBoxLayout;
        left->setSpacing(4);
        grid->addLayout(left, 0, 0);
        auto* kind = new QHBoxLayout;
        kind->addWidget(boundLabel("", "title", s.Label1[6]));
        kind->addWidget(boundLabel("", "title", s.Label1[7]));
        kind->addStretch(1);
        left->addLayout(kind);
        left->addWidget(boundLabel("", "text", s.Label1[9]));
        auto* own = new QHBoxLayout;
        own->addWidget(boundLabel("", "heading", s.Label1[2]));
        own->addWidget(boundLabel("", "value", s.Label1[3]));
        own->addStretch(1);
        left->addLayout(own);
        left->addSpacing(6);
        left->addWidget(boundLabel("", "heading", s.Label1[0]));
        auto* opp = new QHBoxLayout;
        opp->addWidget(boundLabel("", "value", s.Label1[4]));
        opp->addWidget(boundLabel("", "value", s.Label1[8]));
        opp->addWidget(boundLabel("", "text", s.Label1[5]));
        opp->addStretch(1);
        left->addLayout(opp);
        auto* pic = new QLabel(this);
        binds.picture(pic, ref(s.Image1), QSize(220, 70));
        left->addWidget(pic);
        left->addSpacing(8);
        // The queued step keeps raw pointers to layouts that this view owns. It holds s by
        // reference, so the record must outlive every pending step.
        thenBuild([this, grid, left, &s] { buildRuns(grid, left, s); });
    }

private:
    // The cup and European runs under the next match.
    void buildRuns(QGridLayout* grid, QVBoxLayout* left, Form3& s) {
        auto* runs = new QGridLayout;
        runs->setHorizontalSpacing(18);
        runs->setVerticalSpacing(2);
        runs->addWidget(boundLabel("", "heading", s.Label1[11]), 0, 0);
        runs->addWidget(boundLabel("", "value", s.wetpo), 1, 0);
        runs->addWidget(boundLabel("", "text", s.Label2), 2, 0);
        // Opponents fill rows 3 to 9 of each column. Row 10 holds the points under the second
        // column.
        for (int k = 0; k < 7; ++k) runs->addWidget(boundLabel("", "text", s.pogegner[static_cast<size_t>(k)]), 3 + k, 0);
        runs->addWidget(boundLabel("", "heading", s.Label1[13]), 0, 1);
        runs->addWidget(boundLabel("", "value", s.wetin), 1, 1);
        runs->addWidget(boundLabel("", "text", s.Label3), 2, 1);
        for (int k = 0; k < 7; ++k) runs->addWidget(boundLabel("", "text", s.intgegner[static_cast<size_t>(k)]), 3 + k, 1);
        auto* pts = new QHBoxLayout;
        pts->addWidget(boundLabel("", "text", s.chpul));
        pts->addWidget(boundLabel("", "value", s.chpu));
        pts->addStretch(1);
        runs->addLayout(pts, 10, 1);
        // Added after the picture and its spacing, so the runs sit below them. The stretch that
        // follows keeps the column packed to the top.
        left->addLayout(runs);
        left->addStretch(1);
        thenBuild([this, grid, &s] { buildTables(grid, s); });
    }

    void buildTables(QGridLayout* grid, Form3& s) {
        // Middle: the table.
        auto* mid = new QVBoxLayout;
        mid->addWidget(boundLabel("", "heading", s.Label1[1]));
        auto* table = makeTable(this, {28, 190, 36}, 20);
        table->setObjectName("table");
        // Three sources, as the table has three columns.
        binds.table(table, {ref(s.List5), ref(s.tabver), ref(s.punkteso)});
        mid->addWidget(table);
        mid->addStretch(1);
        grid->addLayout(mid, 0, 1);
        thenBuild([this, grid, &s] { buildStrengths(grid, s); });
    }

    void buildStrengths(QGridLayout* grid, Form3& s) {

        // Right: the clubs with their strengths.
        auto* right = new QVBoxLayout;
        right->addWidget(boundLabel("", "heading", s.Label1[10]));
        auto* strengths = makeTable(this, {190, 36}, 20);
        strengths->setObjectName("strengths");
        binds.table(strengths, {ref(s.List1), ref(s.List2)});
        right->addWidget(strengths);
        right->addStretch(1);
        grid->addLayout(right, 0, 2);
    }
};

// Queues three stages in this order: the scorer table at row 0, column 0, then popularity at row
// 0, column 1, then the records in row 1 under both.
class Form4View : public ScreenView {
public:
    Form4View(MainWindow& m, Form4& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this);
        auto* grid = new QGridLayout(this);
        grid->setSizeConstraint(QLayout::SetFixedSize);
        grid->setContentsMargins(16, 12, 16, 14);
        grid->setHorizontalSpacing(30);
        grid->setVerticalSpacing(10);

        thenBuild([this, grid, &s] {
            auto* left = new QVBoxLayout;
            left->addWidget(boundLabel("", "heading", s.Torl[0]));
            // Thirteen rows: 200 + 40 + 4 = 244 wide and 13 * 20 + 4 = 264 high.
            auto* scorers = makeTable(this, {200, 40}, 13);
            scorers->setObjectName("scorers");
            binds.table(scorers, {ref(s.List1[3]), ref(s.List1[2])});
            left->addWidget(scorers);
            left->addStretch(1);
            grid->addLayout(left, 0, 0);
        });
        thenBuild([this, grid, &s] { buildPopularity(grid, s); });
        thenBuild([this, grid, &s] { buildRecords(grid, s); });
    }

private:
    void buildPopularity(QGridLayout* grid, Form4& s) {
        auto* right = new QGridLayout;
        right->setVerticalSpacing(4);
        right->setHorizontalSpacing(16);
        right->addWidget(boundLabel("", "heading", s.Torl[9]), 0, 0, 1, 2);
        // These four labels pair in order with the headings Torl[10] to Torl[13] in rows 1 to 4.
        // Row 5 stays empty before the season row 6.
        const Label* pop[] = {&s.fabo, &s.trbo, &s.nabo, &s.prbo};
        for (int r = 0; r < 4; ++r) {
            right->addWidget(boundLabel("", "text", s.Torl[static_cast<size_t>(10 + r)]), 1 + r, 0);
            auto* v = boundLabel("", "value", *pop[r]);
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            right->addWidget(v, 1 + r, 1);
        }
        right->addWidget(boundLabel("", "heading", s.Torl[16]), 6, 0);
        auto* season = boundLabel("", "value", s.saison);
        season->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->addWidget(season, 6, 1);
        auto* pic = new QLabel(this);
        binds.picture(pic, ref(s.Image1), QSize(160, 110));
        right->addWidget(pic, 7, 0, 1, 2);
        // The stretch in row 8, under the picture, takes spare height, so the rows above stay
        // packed at the top.
        right->setRowStretch(8, 1);
        grid->addLayout(right, 0, 1, Qt::AlignTop);
    }

    // Below: matches and goals, this season and in the career.
    void buildRecords(QGridLayout* grid, Form4& s) {
        // firstRow is the Torl index of the first of four row headings. For example, 5 labels the
        // rows with Torl[5] to Torl[8]. The two column headings sit in row 0, and each row's
        // season and career values sit in columns 1 and 2.
        auto table = [&](int firstRow, const Label& current, const Label& total, const std::array<Label, 4>& now,
                         const std::array<Label, 4>& career) {
            auto* g = new QGridLayout;
            g->setHorizontalSpacing(16);
            g->setVerticalSpacing(3);
            g->addWidget(boundLabel("", "heading", current), 0, 1);
            g->addWidget(boundLabel("", "heading", total), 0, 2);
            for (int c = 0; c < 4; ++c) {
                g->addWidget(boundLabel("", "text", s.Torl[static_cast<size_t>(firstRow + c)]), 1 + c, 0);
                auto* a = boundLabel("", "value", now[static_cast<size_t>(c)]);
                auto* b = boundLabel("", "value", career[static_cast<size_t>(c)]);
                a->setAlignment(Qt::AlignCenter);
                b->setAlignment(Qt::AlignCenter);
                g->addWidget(a, 1 + c, 1);
                g->addWidget(b, 1 + c, 2);
            }
            return g;
        };
        // The matches table goes under the scorers in column 0, the goals table under popularity
        // in column 1.
        grid->addLayout(table(1, s.Torl[14], s.Torlto[0], s.spi, s.spito), 1, 0);
        grid->addLayout(table(5, s.Torl[15], s.Torlto[15], s.Tor, s.Torto), 1, 1);
    }
};

} // namespace

// Registers each record type with the view class that shows it.
void registerLeagueViews(MainWindow& mw) {
    mw.registerView<Form3, Form3View>();
    mw.registerView<Form4, Form4View>();
}

} // namespace ks::gui
