// The tournament screen of a summer: the schedule of seven matches with the
// rounds as the nation reaches them, the news, the next opponent and its
// strength, the player's form and the training choice, and the one button
// that leads on.

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/NationHeading.h"
#include "gui/ViewStyle.h"
#include "season/wm.h"

namespace ks::gui {

namespace {

// The view has a fixed size, so the schedule, news and form panels share this space.
constexpr int kWidth = 980;
constexpr int kHeight = 540;

const char* kTournamentStyle = R"(
QFrame[role="panel"] { background: #ffffff; border: 1px solid #a8dadc; }
QLabel[role="caption"] { color: #457b9d; font-size: 9pt; }
QLabel[role="tournament"] { color: #1d3557; font-size: 20pt; font-weight: bold; }
QLabel[role="round"] { color: #457b9d; font-size: 9pt; font-weight: bold; }
QLabel[role="side"] { color: #222222; font-size: 10pt; }
QLabel[role="score"] { color: #1d3557; font-size: 11pt; font-weight: bold; }
QLabel[role="magazine"] { color: #e63946; font-size: 10pt; font-weight: bold; letter-spacing: 1px; }
QLabel[role="headline"] { color: #1d3557; font-size: 13pt; font-weight: bold; }
QLabel[role="big"] { color: #1d3557; font-size: 16pt; font-weight: bold; }
QLabel[role="winner"] { color: #f4a261; font-size: 16pt; font-weight: bold; }
QRadioButton { color: #222222; font-size: 10pt; spacing: 8px; }
QPushButton#Command1 { background: #2a9d3f; font-weight: bold; min-width: 150px; }
QPushButton#Command1:hover { background: #34b44c; }
)";

class TournamentView : public ScreenView {
public:
    // The heading is built first and the rest in two later steps; every step adds to the same root
    // layout.
    TournamentView(MainWindow& m, wm& s, QWidget* parent) : ScreenView(m, s, parent) {
        setObjectName("wm");
        styleCard(this, kTournamentStyle);
        setFixedSize(kWidth, kHeight);
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(22, 14, 22, 16);
        root->setSpacing(10);

        // The nation under its flag, and the tournament it plays.
        auto* head = nationHeading(this, binds, s.Picture1, boundLabel(this, "nation", "caption", s.nation),
                                   boundLabel(this, "tur", "tournament", s.tur));
        // The trophy's size is fixed here and not taken from the record, so a picture of any shape
        // fills 48 by 60 pixels.
        auto* trophy = new QLabel(this);
        trophy->setObjectName("Image2");
        binds.picture(trophy, ref(s.Image2), QSize(48, 60));
        head->addWidget(trophy, 0, Qt::AlignVCenter);
        root->addLayout(head);

        auto* body = new QHBoxLayout;
        body->setSpacing(14);
        root->addLayout(body, 1);

        // The rest in parts, in the order the keys visit them.
        thenBuild([this, root, body, &s] {
            // The schedule takes three parts of the width and the right column two, so with spare
            // width the schedule gets 60 percent.
            body->addWidget(schedule(s), 3);
            auto* right = new QVBoxLayout;
            right->setSpacing(10);
            body->addLayout(right, 2);
            // This nested step runs after the schedule step. The right column and the button row
            // come after the schedule in the order of building.
            thenBuild([this, root, right, &s] {
                right->addWidget(news(s));
                right->addWidget(form(s), 1);
                auto* go = new QHBoxLayout;
                go->addStretch(1);
                go->addWidget(boundButton("Command1", s.Command1, [&s] { s.Command1_Click(); }));
                // The button row lands below the body, because body was added to root before
                // either step ran, even though body was still empty then.
                root->addLayout(go);
            });
        });
    }

private:
    QFrame* panel(const char* name) { return makePanel(this, name); }

    // Seven rows: the group, then each knock-out round as it is reached, and the winner.
    QFrame* schedule(wm& s) {
        QFrame* box = panel("schedule");
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(16, 12, 16, 12);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(4);
        // r counts grid rows. The round headers make the knock-out matches take two rows each, so
        // the row numbers run ahead of k.
        int r = 0;
        // The group heading spans all six columns: home side, dash, away side, own score, colon
        // and opponent's score.
        grid->addWidget(boundLabel(box, "Label2_32", "round", s.Label2[32]), r++, 0, 1, 6);
        // The three group rows take their dash and colon from fixed places in Label2. For example,
        // k = 1 uses Label2[1] as the dash and Label2[6] as the colon.
        static const size_t groupDash[3] = {0, 1, 2}, groupColon[3] = {3, 6, 9};
        // k 0 to 2 are group matches in rows 1 to 3. Each of k 3 to 6 adds a round heading row
        // first, for example k = 3 puts its heading in row 4 and its match in row 5, so r is 12
        // when the loop ends.
        for (size_t k = 0; k < 7; ++k) {
            if (k >= 3) grid->addWidget(boundLabel(box, QString("ru_%1").arg(k), "round", s.ru[k]), r++, 0, 1, 6);
            // Knock-out rows take the dash and colon from st and put at the match's own index.
            const Label& dash = k < 3 ? s.Label2[groupDash[k]] : s.st[k];
            const Label& colon = k < 3 ? s.Label2[groupColon[k]] : s.put[k];
            grid->addWidget(boundLabel(box, QString("bo_%1").arg(k), "side", s.bo[k]), r, 0);
            grid->addWidget(boundLabel(box, QString("dash_%1").arg(k), "side", dash), r, 1);
            grid->addWidget(boundLabel(box, QString("geg_%1").arg(k), "side", s.geg[k]), r, 2);
            auto* own = boundLabel(box, QString("tb_%1").arg(k), "score", s.tb[k]);
            // The own score is right-aligned, so it sits against the colon in column 4.
            own->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(own, r, 3);
            grid->addWidget(boundLabel(box, QString("colon_%1").arg(k), "score", colon), r, 4);
            grid->addWidget(boundLabel(box, QString("ta_%1").arg(k), "score", s.ta[k]), r, 5);
            ++r;
        }
        // This stretch row (row 12) takes the spare height, which pushes the winner line in row 13
        // to the bottom of the panel.
        grid->setRowStretch(r++, 1);
        auto* winner = new QHBoxLayout;
        winner->setSpacing(10);
        winner->addWidget(boundLabel(box, "we_7", "round", s.we[7]), 0, Qt::AlignVCenter);
        winner->addWidget(boundLabel(box, "welt", "winner", s.welt), 1);
        grid->addLayout(winner, r, 0, 1, 6);
        // The two side-name columns share the spare width. The score columns keep at least 28
        // pixels even while their labels are empty.
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(2, 1);
        grid->setColumnMinimumWidth(3, 28);
        grid->setColumnMinimumWidth(5, 28);
        return box;
    }

    QFrame* news(wm& s) {
        QFrame* box = panel("news");
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(16, 10, 16, 12);
        col->setSpacing(4);
        col->addWidget(boundLabel(box, "Label2_36", "magazine", s.Label2[36]));
        auto* headline = boundLabel(box, "ueber", "headline", s.ueber, true);
        // Room is kept for two lines of the headline plus 6 pixels, so the news panel keeps its
        // height when a headline wraps.
        headline->setMinimumHeight(2 * headline->fontMetrics().height() + 6);
        col->addWidget(headline);
        col->addWidget(boundLabel(box, "spa", "text", s.spa, true));
        return box;
    }

    // The next match, the group points and goals, the player's form and the training choice.
    QFrame* form(wm& s) {
        QFrame* box = panel("form");
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(16, 10, 16, 12);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(5);
        int r = 0;
        // Captions go in column 0 and values in column 1; the next-match row holds several labels
        // in a nested layout.
        grid->addWidget(boundLabel(box, "Label2_30", "caption", s.Label2[30]), r, 0);
        auto* next = new QHBoxLayout;
        next->setSpacing(8);
        next->addWidget(boundLabel(box, "spnr", "big", s.spnr));
        next->addWidget(boundLabel(box, "nsp", "value", s.nsp, true), 1);
        // The opponent's strength, as the schedule keeps it, beside its name.
        next->addWidget(boundLabel(box, "nspst", "value", s.nspst), 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addLayout(next, r++, 1);
        grid->addWidget(boundLabel(box, "Label2_10", "caption", s.Label2[10]), r, 0);
        grid->addWidget(boundLabel(box, "wmp", "value", s.wmp), r++, 1);
        grid->addWidget(boundLabel(box, "Label2_16", "caption", s.Label2[16]), r, 0);
        grid->addWidget(boundLabel(box, "tore", "value", s.tore), r++, 1);
        grid->addWidget(boundLabel(box, "Label1_0", "caption", s.Label1[0]), r, 0);
        grid->addWidget(boundLabel(box, "fit", "value", s.fit), r++, 1);
        grid->addWidget(boundLabel(box, "Label1_3", "caption", s.Label1[3]), r, 0);
        auto* total = new QHBoxLayout;
        total->setSpacing(6);
        total->addWidget(boundLabel(box, "tot", "value", s.tot));
        total->addWidget(boundLabel(box, "Label1_4", "caption", s.Label1[4]), 1);
        grid->addLayout(total, r++, 1);

        grid->addWidget(boundLabel(box, "Label2_35", "heading", s.Label2[35]), r++, 0, 1, 2);
        grid->addWidget(boundLabel(box, "Label1_5", "text", s.Label1[5]), r++, 0, 1, 2);
        auto* choice = new QHBoxLayout;
        choice->setSpacing(18);
        // The lambda captures by reference, but it is only called in this function, while box,
        // choice and binds are still alive.
        auto option = [&](const char* name, const OptionButton& o, std::function<void()> click) {
            auto* w = new QRadioButton(box);
            w->setObjectName(name);
            w->setAutoExclusive(false); // the record decides which option is chosen
            binds.custom([w, p = &o] {
                QString t = QString::fromStdString(p->Caption);
                if (w->text() != t) w->setText(t);
                // Each refresh sets the check from the record's Value. So after a click, the shown
                // state is whatever the click handler left in the record, not the state Qt
                // toggled.
                w->setChecked(p->Value);
                w->setVisible(p->Visible);
            });
            // The click goes through mw.act like every other input on this screen.
            connect(w, &QRadioButton::clicked, this, [this, click] { mw.act(click); });
            choice->addWidget(w);
        };
        option("eins_0", s.eins[0], [&s] { s.eins_Click(0); });
        option("ein_1", s.ein[1], [&s] { s.ein_Click(1); });
        choice->addStretch(1);
        grid->addLayout(choice, r++, 0, 1, 2);
        // The stretch goes in the row after the last one, so the rows pack at the top. Column 1
        // takes the spare width.
        grid->setRowStretch(r, 1);
        grid->setColumnStretch(1, 1);
        return box;
    }
};

} // namespace

// Unlike the practice screen, no pictures are listed ahead for this view; it is only marked
// ViewAhead::Kept.
void registerTournamentViews(MainWindow& mw) { mw.registerView<wm, TournamentView>(ViewAhead::Kept); }

} // namespace ks::gui
