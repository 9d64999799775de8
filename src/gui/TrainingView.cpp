// Views of the training screen.

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"
#include "match/Form1.h"

namespace ks::gui {

namespace {

const char* kTrainingStyle = R"(
QLabel[role="skill"] { color: #222222; font-size: 11pt; }
QLabel[role="skillValue"] { color: #1d3557; font-size: 13pt; font-weight: bold; }
QLabel[role="trained"] { font-size: 13pt; font-weight: bold; }
QLabel[role="total"] { color: #1d3557; font-size: 13pt; font-weight: bold; }
QLabel[role="points"] { color: #1d3557; font-size: 12pt; font-weight: bold; min-width: 26px; }
QLabel[role="given"] { background: #ffffff; border: 1px solid #a8dadc; color: #1d3557;
                       font-size: 12pt; font-weight: bold; min-width: 30px; max-width: 30px; }
QLabel[role="given"]:disabled { color: #8aa0b8; }
QLabel[role="left"] { background: #2a9d3f; color: #ffffff; font-size: 14pt; font-weight: bold;
                      min-width: 44px; min-height: 28px; }
QLabel[role="bubble"] { background: #ffffff; border: 2px solid #a8dadc; color: #1d3557;
                        font-size: 11pt; font-style: italic; padding: 8px 10px; }
QFrame#rule { background: #a8dadc; border: none; }
QFrame#pointsPanel, QFrame#coachPanel { background: #ffffff; border: 1px solid #a8dadc; }
QPushButton[role="arrow"] { background: #457b9d; padding: 0px; font-size: 13pt; font-weight: bold;
                            min-width: 26px; max-width: 26px; min-height: 26px; max-height: 26px; }
QPushButton[role="arrow"]:hover { background: #1d3557; }
QPushButton#Command1 { background: #2a9d3f; font-size: 12pt; font-weight: bold; padding: 7px 15px; }
QPushButton#Command1:hover { background: #34b44c; }
QRadioButton { color: #222222; font-size: 11pt; spacing: 6px; }
QProgressBar[role="level"] { border: none; background: #dceceb; max-height: 8px; min-height: 8px; }
QProgressBar[role="level"]::chunk { background: #457b9d; }
)";

// The colours of a week's trained value: raised, lowered, unchanged.
constexpr QRgb kTrendUp = 0x2a9d3f;
constexpr QRgb kTrendDown = 0xe63946;
constexpr QRgb kTrendLevel = 0x457b9d;

// The card fits the central area of a 1024 x 768 desktop below menu, toolbar and panel.
constexpr int kWidth = 980;
constexpr int kHeight = 520;
// The coach's picture is scaled to this square by the binds.picture call in coachPanel.
constexpr QSize kCoachSize(96, 96);

// Names by skill index: skillRow gives indices 0 to 5 a level bar and the "skill" style, and
// treats index 6 as the total row under a rule, so the order and the count of seven matter.
const char* const kSkillNames[7] = {"Shot strength", "Speed", "Dori-instinct", "Cleverness",
                                    "freekicks / penalty", "Physical fitness", "Total"};

// The training card. Its heads are built in the constructor and its rows and panels in four later
// parts through thenBuild. Each shown value follows a member of the Form1 record through binds.
// Each press reaches the record's handler, most of them wrapped in mw.act.
class Form1View : public ScreenView {
public:
    // rec holds the same record as s, so that the refresh and click lambdas can reach it after the
    // constructor returns.
    Form1View(MainWindow& m, Form1& s, QWidget* parent) : ScreenView(m, s, parent), rec(s) {
        styleCard(this, kTrainingStyle);
        // The size is fixed, so the deferred parts must fit in 980 x 520 and never grow the card.
        setFixedSize(kWidth, kHeight);

        // Two columns. The left one has stretch 1 and takes all the width that the right one
        // leaves. The right one has stretch 0 and holds panels of a fixed 300 pixels.
        auto* root = new QHBoxLayout(this);
        root->setContentsMargins(28, 18, 24, 20);
        root->setSpacing(26);
        auto* left = new QVBoxLayout;
        left->setSpacing(10);
        root->addLayout(left, 1);
        auto* right = new QVBoxLayout;
        right->setSpacing(12);
        root->addLayout(right, 0);

        left->addWidget(makeLabel(this, "title", "Training"));
        left->addWidget(rule());
        auto* skills = skillTable(s);
        left->addLayout(skills);

        // The rest in parts, in the order the keys visit them.
        thenBuild([this, skills, &s] {
            // Rows 0 to 2 are built here and rows 3 to 6 in the next part, so no single part
            // builds all seven rows.
            for (int i = 0; i < 3; ++i) skillRow(skills, s, i);
        });
        thenBuild([this, skills, &s] {
            // The line goes in grid row 7, the gap that skillRow leaves between the last skill
            // (row 6) and the total (row 8). It spans all five columns.
            for (int i = 3; i < 7; ++i) skillRow(skills, s, i);
            auto* line = rule();
            line->setFixedHeight(1);
            skills->addWidget(line, 7, 0, 1, 5);
        });
        thenBuild([this, left, &s] {
            // The stretch pushes the dive choice down to the bottom of the left column.
            left->addStretch(1);
            left->addWidget(rule());
            left->addLayout(diveChoice(s));
        });
        thenBuild([this, right, &s] {
            right->addWidget(pointsPanel(s));
            auto* start = new QPushButton(this);
            // This object name selects the green Command1 rules of kTrainingStyle.
            start->setObjectName("Command1");
            binds.button(start, ref(s.Command1), [this] { rec.Command1_Click(); });
            right->addWidget(start);
            // The coach panel takes the column's spare height.
            right->addWidget(coachPanel(s), 1);
        });
    }

private:
    Form1& rec;

    // A bar 2 pixels high, styled by the "rule" object name. Callers that want a thin line set its
    // height to 1 afterwards.
    QFrame* rule() {
        auto* r = new QFrame(this);
        r->setObjectName("rule");
        r->setFixedHeight(2);
        return r;
    }
    // A hidden widget keeps its space, so a label or picture the record hides does not shift the
    // grid's columns or the panel's contents.
    static void keepRoom(QWidget* w) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    // One row per skill (see skillRow) under the table's heads.
    QGridLayout* skillTable(Form1& s) {
        // The columns are 0 name, 1 level bar, 2 value now, 3 value after the week and 4 counter.
        // Row 0 holds the heads.
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(18);
        grid->setVerticalSpacing(17);
        grid->setColumnMinimumWidth(2, 40);
        grid->setColumnMinimumWidth(3, 110);
        // "Skills" spans columns 1 and 2, over the bars and the values.
        grid->addWidget(makeLabel(this, "heading", "Skills"), 0, 1, 1, 2, Qt::AlignHCenter);
        // Column 3's head is the record's nTb caption. It wraps within the fixed 110 pixels that
        // match the column's minimum width.
        auto* after = boundLabel("nTb", "heading", s.nTb);
        after->setWordWrap(true);
        after->setAlignment(Qt::AlignCenter);
        after->setFixedWidth(110);
        keepRoom(after);
        grid->addWidget(after, 0, 3, Qt::AlignHCenter);
        grid->addWidget(makeLabel(this, "heading", "Training"), 0, 4, Qt::AlignHCenter);
        return grid;
    }

    // A skill's value now, after the week's training, and the counter for
    // the five that can be trained; the total under a rule.
    void skillRow(QGridLayout* grid, Form1& s, int i) {
        auto k = static_cast<size_t>(i);
        // For example, skill i=5 lands in row 6, while the total i=6 lands in row 8, which leaves
        // row 7 for the rule.
        int row = i < 6 ? i + 1 : i + 2; // the total sits under a rule
        grid->addWidget(makeLabel(this, i < 6 ? "skill" : "total", kSkillNames[i]), row, 0);
        if (i < 6) grid->addWidget(levelBar(k), row, 1, Qt::AlignVCenter);
        auto* now = boundLabel(QString("Label3_%1").arg(i), i < 6 ? "skillValue" : "total", s.Label3[k]);
        grid->addWidget(now, row, 2, Qt::AlignRight | Qt::AlignVCenter);
        // Kept in place even when hidden, so that column 3 holds its width.
        auto* trained = boundLabel(QString("nT_%1").arg(i), "trained", s.nT[k]);
        keepRoom(trained);
        grid->addWidget(trained, row, 3, Qt::AlignHCenter);
        // Green when the week raised the skill, red when it lowered it.
        // The colour is the label's own: a style rule by trend would
        // have the label polished anew at each change, some
        // milliseconds a week for six labels. It is compared with what
        // the label shows, so that a polish of the card, which puts back
        // the palette it found, is mended at the next refresh.
        binds.custom([this, trained, k] {
            // For example, an nT caption of 52 against a Label3 caption of 50 gives d=2, which is
            // green; 48 gives red; equal values give kTrendLevel.
            double d = rec.nT[k].Caption.num() - rec.Label3[k].Caption.num();
            const QColor colour(d > 0 ? kTrendUp : d < 0 ? kTrendDown : kTrendLevel);
            if (trained->palette().color(QPalette::WindowText) != colour) {
                QPalette p = trained->palette();
                p.setColor(QPalette::WindowText, colour);
                trained->setPalette(p);
            }
        });
        // Only indices 0 to 4 get a counter. Physical fitness (5) and the total (6) are shown but
        // get no arrows.
        if (i < 5) grid->addLayout(counter(s, i), row, 4, Qt::AlignHCenter);
    }

    // How far a skill is on its way to 100.
    QProgressBar* levelBar(size_t k) {
        auto* bar = new QProgressBar(this);
        bar->setProperty("role", "level");
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        bar->setFixedWidth(100);
        binds.custom([this, bar, k] {
            // The value is clamped to the bar's 0 to 100 range, so a value of 112 shows a full bar
            // and a negative one an empty bar.
            int v = std::clamp(CInt(rec.Label3[k].Caption.num()), int16_t(0), int16_t(100));
            if (bar->value() != v) bar->setValue(v);
        });
        return bar;
    }

    // An up-down counter: the points given to the skill between its arrows.
    QHBoxLayout* counter(Form1& s, int i) {
        auto k = static_cast<size_t>(i);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        // Object names carry the index, one pair per counter; skill 2's plus arrow, for example,
        // is UpDown1_up_2.
        auto* down = arrow(QString("UpDown1_down_%1").arg(i), "\u2212");
        auto* given = boundLabel(QString("Label5_%1").arg(i), "given", s.Label5[k]);
        given->setAlignment(Qt::AlignCenter);
        auto* up = arrow(QString("UpDown1_up_%1").arg(i), "+");
        // The buttons never change the count themselves. The handler changes the record, and the
        // given label follows it through its binding.
        connect(down, &QPushButton::clicked, this, [this, i] { mw.act([this, i] { rec.UpDown1_DownClick(i); }); });
        connect(up, &QPushButton::clicked, this, [this, i] { mw.act([this, i] { rec.UpDown1_UpClick(i); }); });
        // An arrow that would do nothing is greyed out, so a frozen counter shows it.
        binds.custom([this, k, down, up, given] {
            const UpDown& u = rec.UpDown1[k];
            // A Value at Min disables only the minus arrow. A counter that is not Enabled disables
            // both arrows and greys the count.
            down->setEnabled(u.Enabled && u.Value > u.Min);
            up->setEnabled(u.Enabled && u.Value < u.Max);
            given->setEnabled(u.Enabled);
        });
        row->addWidget(down);
        row->addWidget(given);
        row->addWidget(up);
        return row;
    }
    QPushButton* arrow(const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setProperty("role", "arrow");
        // Left out of keyboard focus, so the keys pass the arrows by.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    }

    QFrame* pointsPanel(Form1& s) {
        auto* panel = new QFrame(this);
        panel->setObjectName("pointsPanel");
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(16, 12, 16, 12);
        grid->setHorizontalSpacing(20);
        grid->setVerticalSpacing(6);
        // Each row pairs a caption with the record label whose caption fills it. The id becomes
        // the value label's object name.
        struct Row { const char* name; const char* id; const Label* l; } rows[] = {
            {"Fitness points", "punkte_7", &s.punkte[7]},
            {"Training bonus", "bonus_0", &s.bonus[0]},
            {"Training points", "train", &s.train},
        };
        int r = 0;
        for (const Row& row : rows) {
            grid->addWidget(makeLabel(panel, "text", row.name), r, 0);
            auto* v = boundLabel(row.id, "points", *row.l);
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(v, r++, 1);
        }
        auto* sep = rule();
        sep->setFixedHeight(1);
        // A one-pixel line across both columns, between the three sums and the points left.
        grid->addWidget(sep, r++, 0, 1, 2);
        grid->addWidget(makeLabel(panel, "heading", "Points left"), r, 0);
        // The sixth entry of the Label5 array, whose entries 0 to 4 are the counters' values. It
        // is shown here rather than in a counter.
        auto* left = boundLabel("Label5_5", "left", s.Label5[5]);
        left->setAlignment(Qt::AlignCenter);
        grid->addWidget(left, r, 1, Qt::AlignRight);
        // The same 300 pixels as the coach panel, so the right column's parts line up.
        panel->setFixedWidth(300);
        return panel;
    }

    QFrame* coachPanel(Form1& s) {
        auto* panel = new QFrame(this);
        panel->setObjectName("coachPanel");
        panel->setFixedWidth(300);
        auto* col = new QVBoxLayout(panel);
        col->setContentsMargins(14, 12, 14, 14);
        col->setSpacing(10);
        col->addWidget(makeLabel(panel, "heading", "The coach"));
        // The stretches above and below centre the face and the speech in the panel's height.
        col->addStretch(1);
        auto* face = new QLabel(panel);
        face->setObjectName("Picture1");
        binds.picture(face, ref(s.Picture1), kCoachSize);
        // A hidden picture still holds its space, so the speech label below it does not move.
        keepRoom(face);
        col->addWidget(face, 0, Qt::AlignHCenter);
        auto* say = boundLabel("Label4", "bubble", s.Label4);
        say->setWordWrap(true);
        say->setAlignment(Qt::AlignCenter);
        col->addWidget(say);
        col->addStretch(1);
        return panel;
    }

    QHBoxLayout* diveChoice(Form1& s) {
        auto* row = new QHBoxLayout;
        row->setSpacing(18);
        row->addWidget(makeLabel(this, "heading", "Try dives in the match?"));
        for (int i = 0; i < 2; ++i) {
            auto k = static_cast<size_t>(i);
            // The caption is read once, here. After this only checked, enabled and visible follow
            // the record.
            auto* b = new QRadioButton(QString::fromStdString(s.schalb[k].Caption), this);
            b->setObjectName(QString("schalb_%1").arg(i));
            // The record keeps the pair exclusive; the buttons only follow it.
            b->setAutoExclusive(false);
            // clicked is emitted only by a user's click, not by setChecked, so the refresh below
            // never calls schalb_Click back.
            connect(b, &QRadioButton::clicked, this, [this, i] { mw.act([this, i] { rec.schalb_Click(i); }); });
            binds.custom([this, b, k] {
                const OptionButton& o = rec.schalb[k];
                // With auto-exclusive off, a click can check a button that the record then leaves
                // unchecked. This refresh puts the button back to the record's Value.
                if (b->isChecked() != o.Value) b->setChecked(o.Value);
                b->setEnabled(o.Enabled);
                b->setVisible(o.Visible);
            });
            row->addWidget(b);
        }
        row->addStretch(1);
        return row;
    }
};

} // namespace

// Registers Form1View as the view that MainWindow builds for a Form1 record.
void registerTrainingViews(MainWindow& mw) { mw.registerView<Form1, Form1View>(); }

} // namespace ks::gui
