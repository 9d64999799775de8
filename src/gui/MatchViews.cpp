// Views of the training and match-day screens.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <string_view>

#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"
#include "chance/HZ.h"
#include "chance/action.h"
#include "match/Form2.h"

namespace ks::gui {

namespace {

// The match board's own styles on top of the shared card look.
const char* kBoardStyle = R"(
QFrame#scoreBoard { background: #1d3557; }
QLabel[role="score"] { color: #f1faee; font-size: 40pt; font-weight: bold; }
QLabel[role="team"] { color: #1d3557; font-size: 14pt; font-weight: bold; }
QLabel[role="caption"] { color: #457b9d; font-size: 9pt; }
QLabel[role="strength"] { color: #1d3557; font-size: 20pt; font-weight: bold; }
QLabel[role="venue"] { background: #a8dadc; color: #1d3557; font-size: 10pt; font-weight: bold;
                        padding: 3px 12px; }
QLabel[role="status"] { color: #1d3557; font-size: 13pt; font-weight: bold; }
QLabel[role="result"] { color: #e63946; font-size: 16pt; font-weight: bold; }
QFrame#rule { background: #a8dadc; border: none; }
QFrame#cheerPanel { background: #ffffff; border: 1px solid #a8dadc; }
QProgressBar#hze { min-height: 22px; max-height: 22px; color: #1d3557; font-weight: bold; }
QPushButton[role="play"] { font-size: 12pt; font-weight: bold; min-width: 120px; padding: 6px 15px; }
QPushButton#Command1 { background: #2a9d3f; font-weight: bold; }
QPushButton#Command1:hover { background: #34b44c; }
)";

// The card fits the central area of a 1024 x 768 desktop below menu, toolbar and panel.
constexpr int kWidth = 980;
constexpr int kHeight = 520;
constexpr QSize kCheerSize(200, 250);

class Form2View : public ScreenView {
public:
    Form2View(MainWindow& m, Form2& s, QWidget* parent) : ScreenView(m, s, parent) {
        styleCard(this, kBoardStyle);
        setFixedSize(kWidth, kHeight);

        auto* root = new QHBoxLayout(this);
        root->setContentsMargins(28, 20, 24, 22);
        root->setSpacing(28);
        auto* board = new QVBoxLayout;
        board->setSpacing(12);
        root->addLayout(board, 1);
        auto* side = new QVBoxLayout;
        side->setSpacing(12);
        root->addLayout(side, 0);

        // Kind and number of the match, the venue on the right.
        auto* head = new QHBoxLayout;
        head->setSpacing(10);
        head->addWidget(boundLabel("Label2_0", "title", s.Label2[0]));
        head->addWidget(boundLabel("Label2_1", "title", s.Label2[1]));
        head->addStretch(1);
        head->addWidget(boundLabel("Label2_4", "venue", s.Label2[4]), 0, Qt::AlignVCenter);
        board->addLayout(head);
        board->addWidget(rule());
        board->addSpacing(6);

        // Both sides, each at its own edge of the board: the names on a row
        // of their own, half the board each, where the widest club of the
        // leagues shows on one line; the strengths beside the score.
        auto* names = new QGridLayout;
        names->setHorizontalSpacing(18);
        names->setVerticalSpacing(4);
        names->setColumnStretch(0, 1);
        names->setColumnStretch(1, 1);
        sideName(names, 0, "Your team", s.Label2[2], "Label2_2", Qt::AlignLeft);
        sideName(names, 1, "Opponent", s.Label2[3], "Label2_3", Qt::AlignRight);
        board->addLayout(names);
        auto* match = new QGridLayout;
        match->setHorizontalSpacing(18);
        match->setColumnStretch(0, 1);
        match->setColumnStretch(2, 1);
        match->addLayout(strengthBlock(s.Label2[5], "Label2_5", Qt::AlignLeft), 0, 0, Qt::AlignVCenter);
        match->addWidget(scoreBoard(s), 0, 1, Qt::AlignCenter);
        match->addLayout(strengthBlock(s.Label2[6], "Label2_6", Qt::AlignRight), 0, 2, Qt::AlignVCenter);
        board->addLayout(match);
        board->addSpacing(4);

        auto* position = new QHBoxLayout;
        position->setSpacing(10);
        auto* posHead = boundLabel("Label2_7", "heading", s.Label2[7]);
        position->addStretch(1);
        position->addWidget(posHead, 0, Qt::AlignBaseline);
        position->addWidget(boundLabel("aufg", "status", s.aufg), 0, Qt::AlignBaseline);
        position->addStretch(1);
        board->addLayout(position);
        board->addWidget(rule());
        thenBuild([this, board, &s] { buildPlay(board, s); });
        thenBuild([this, side, &s] { buildSide(side, s); });
    }

private:
    // The minute bar with its scale (the middle mark under the bar's centre),
    // the chance and the match's own buttons.
    void buildPlay(QVBoxLayout* board, Form2& s) {
        auto* minute = new QVBoxLayout;
        minute->setSpacing(3);
        auto* bar = new QProgressBar(this);
        bar->setObjectName("hze");
        bar->setFormat("%v'");
        binds.progress(bar, ref(s.hze));
        minute->addWidget(bar);
        auto* scale = new QGridLayout;
        scale->setContentsMargins(0, 0, 0, 0);
        for (int c = 0; c < 3; ++c) scale->setColumnStretch(c, 1);
        scale->addWidget(boundLabel("Label2_8", "text", s.Label2[8]), 0, 0, Qt::AlignLeft);
        scale->addWidget(boundLabel("Label2_9", "text", s.Label2[9]), 0, 1, Qt::AlignHCenter);
        scale->addWidget(boundLabel("Label2_11", "text", s.Label2[11]), 0, 2, Qt::AlignRight);
        minute->addLayout(scale);
        board->addLayout(minute);

        // Who has the chance, and how the last one ended. Both lines keep
        // their room while empty or hidden so the board does not jump.
        auto* chance = new QHBoxLayout;
        chance->setSpacing(10);
        auto* chanceHead = boundLabel("Label2_12", "heading", s.Label2[12]);
        keepRoom(chanceHead);
        chance->addStretch(1);
        chance->addWidget(chanceHead, 0, Qt::AlignBaseline);
        chance->addWidget(boundLabel("cf", "status", s.cf), 0, Qt::AlignBaseline);
        chance->addStretch(1);
        board->addLayout(chance);
        auto* result = boundLabel("toran", "result", s.toran);
        result->setAlignment(Qt::AlignCenter);
        result->ensurePolished();
        result->setMinimumHeight(result->fontMetrics().height() + 4);
        board->addWidget(result);
        board->addStretch(1);

        // The match's own buttons; the engine shows one or two at a time.
        auto* play = new QHBoxLayout;
        play->setSpacing(14);
        play->addStretch(1);
        Game* g = &mw.game();
        play->addWidget(button("start", s.start, [g] { g->Form2().start_Click(); }));
        play->addWidget(button("cok", s.cok, [g] { g->Form2().cok_Click(); }));
        play->addWidget(button("weiter", s.weiter, [g] { g->Form2().weiter_Click(); }));
        play->addStretch(1);
        board->addLayout(play);
    }

    // The score picture beside the board, the week's button under it.
    void buildSide(QVBoxLayout* side, Form2& s) {
        Game* g = &mw.game();
        auto* panel = new QFrame(this);
        panel->setObjectName("cheerPanel");
        auto* stack = new QGridLayout(panel);
        stack->setContentsMargins(10, 10, 10, 10);
        int n = 1;
        for (Picture* p : s.images()) {
            auto* pic = new QLabel(panel);
            pic->setObjectName(QString("Image%1").arg(n++));
            binds.picture(pic, ref(*p), kCheerSize);
            stack->addWidget(pic, 0, 0, Qt::AlignCenter);
        }
        panel->setFixedSize(kCheerSize + QSize(20, 20));
        side->addWidget(panel);
        auto* married = boundLabel("Label1", "text", s.Label1);
        married->setAlignment(Qt::AlignCenter);
        side->addWidget(married);
        side->addStretch(1);
        side->addWidget(button("Command1", s.Command1, [g] { g->Form2().Command1_Click(); }));

        // The pause after an automatic chance; ticks only matter while it is armed.
        binds.timer(this, ref(s.Timer1), [g] { g->Form2().Timer1_Timer(); },
                    [p = &s] { return p->pauseArmed.num() == 1; });

        // The screen between parts and the chance scene are smaller than the
        // board and lie over it: what shows of the board beside them is out
        // of play until they are gone, so no click there plays on behind them.
        binds.custom([this, g] {
            const HZ* pause = g->find<HZ>();
            const action* scene = g->find<action>();
            setEnabled(!(pause && pause->Visible) && !(scene && scene->Visible));
        });
    }

    QPushButton* button(const char* name, const Button& b, std::function<void()> click) {
        auto* w = boundButton(name, b, std::move(click), std::string_view(name) != "Command1" ? "play" : nullptr);
        w->setFixedHeight(44);
        return w;
    }
    static void keepRoom(QWidget* w) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    QFrame* rule() {
        auto* r = new QFrame(this);
        r->setObjectName("rule");
        r->setFixedHeight(2);
        return r;
    }
    // A side's caption over its name, which ends in "…" where a name from
    // an edited save outgrows its half.
    void sideName(QGridLayout* names, int column, const char* caption, const Label& name, const char* nameId,
                  Qt::Alignment edge) {
        auto* cap = makeLabel(this, "caption", caption);
        cap->setAlignment(edge);
        names->addWidget(cap, 0, column);
        QLabel* team = boundElided(this, nameId, "team", name);
        team->setAlignment(edge | Qt::AlignVCenter);
        names->addWidget(team, 1, column);
    }
    QLayout* strengthBlock(const Label& strength, const char* strengthId, Qt::Alignment edge) {
        auto* col = new QVBoxLayout;
        col->setSpacing(4);
        auto* cap = makeLabel(this, "caption", "Strength");
        cap->setAlignment(edge);
        col->addWidget(cap);
        auto* value = boundLabel(strengthId, "strength", strength);
        value->setAlignment(edge);
        col->addWidget(value);
        return col;
    }
    QFrame* scoreBoard(Form2& s) {
        auto* frame = new QFrame(this);
        frame->setObjectName("scoreBoard");
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(22, 10, 22, 10);
        row->setSpacing(10);
        auto* own = boundLabel("tb", "score", s.tb);
        auto* dash = boundLabel("minus", "score", s.minus);
        auto* other = boundLabel("ta", "score", s.ta);
        for (QLabel* l : {own, other}) {
            l->setAlignment(Qt::AlignCenter);
            l->setMinimumWidth(72);
        }
        row->addWidget(own);
        row->addWidget(dash);
        row->addWidget(other);
        return frame;
    }
};

} // namespace

void registerMatchViews(MainWindow& mw) { mw.registerView<Form2, Form2View>(); }

} // namespace ks::gui
