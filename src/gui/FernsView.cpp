// The TV show: the anchorman with his line and the question, the two answers,
// and below them the studio's shot game, which opens after the third answer.

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/ShotGameView.h"
#include "gui/ViewStyle.h"
#include "life/ferns.h"

namespace ks::gui {

namespace {

// The card's fixed size; the interview rows take their natural height and the studio game or its
// note gets the rest.
constexpr int kViewWidth = 900;
constexpr int kViewHeight = 560;
// The same goal size is given to the stage here and to stagePictures at registration, so the
// pictures prepared ahead match the stage they are drawn on.
constexpr QSize kGoalSize(416, 260);
constexpr QSize kAnchorSize(112, 112);

const char* kFernsStyle = R"(
QLabel#Label1 { color: #457b9d; font-size: 11pt; font-style: italic; }
QFrame#bubble { background: #ffffff; border: 1px solid #a8dadc; border-left: 5px solid #e9c46a; }
QLabel#Label2 { color: #1d3557; font-size: 13pt; font-weight: bold; background: transparent; }
QLabel[role="onair"] { color: #f1faee; background: #e63946; padding: 2px 8px;
                       font-size: 9pt; font-weight: bold; }
QPushButton[role="answer"] { background: #1d3557; text-align: left; padding: 3px 9px; }
QPushButton[role="answer"]:hover { background: #457b9d; }
QPushButton[role="answer"] QLabel { color: #f1faee; font-size: 10pt; background: transparent; }
QLabel#ere { font-size: 13pt; }
QFrame#waiting { background: #e3efe6; border: 1px dashed #a8dadc; }
QLabel#waitingText { color: #457b9d; font-size: 11pt; font-style: italic; background: transparent; }
)";

class FernsView : public ShotGameView {
public:
    FernsView(MainWindow& m, ferns& s, QWidget* parent) : ShotGameView(m, s, parent, kFernsStyle) {
        setFixedSize(kViewWidth, kViewHeight);
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(18, 14, 18, 14);
        root->setSpacing(10);

        // The anchorman and what he says.
        auto* top = new QHBoxLayout;
        top->setSpacing(14);
        auto* host = new QVBoxLayout;
        host->setSpacing(4);
        auto* anchor = new QLabel(this);
        anchor->setObjectName("Image1_5");
        // The anchorman's picture comes from Image1[5] and is bound at 112 by 112.
        binds.picture(anchor, ref(s.Image1[5]), kAnchorSize);
        host->addWidget(anchor);
        auto* onAir = makeLabel(this, "onair", "ON AIR");
        onAir->setAlignment(Qt::AlignCenter);
        host->addWidget(onAir);
        host->addStretch(1);
        top->addLayout(host);
        auto* talk = new QVBoxLayout;
        talk->setSpacing(6);
        auto* line = boundLabel(this, "Label1", "text", s.Label1, true);
        talk->addWidget(line);
        auto* bubble = new QFrame(this);
        bubble->setObjectName("bubble");
        auto* inBubble = new QVBoxLayout(bubble);
        inBubble->setContentsMargins(14, 10, 14, 10);
        auto* question = boundLabel(bubble, "Label2", "heading", s.Label2, true);
        question->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        inBubble->addWidget(question);
        talk->addWidget(bubble, 1);
        top->addLayout(talk, 1);
        root->addLayout(top);

        auto* answers = new QHBoxLayout;
        answers->setSpacing(12);
        // Both answers have stretch 1, so they split the row's width evenly whatever their text.
        for (int i = 0; i < 2; ++i) answers->addWidget(answer(s, i), 1);
        root->addLayout(answers);

        // The studio game, and in its place before it a note of what is to come.
        auto* frame = new QFrame(this);
        frame->setObjectName("Frame1");
        auto* body = new QHBoxLayout(frame);
        body->setContentsMargins(0, 0, 0, 0);
        body->setSpacing(16);
        body->addWidget(stage(s, kGoalSize), 0, Qt::AlignTop);
        // Leaving the game is the third entry of Command1 and goes to the same handler as the two
        // answers, with index 2.
        auto* leave = boundButton("Command1_2", s.Command1[2], [f = &s] { f->Command1_Click(2); });
        body->addLayout(panel(s, leave, "3 below, then 3 above"), 1);
        auto* waiting = new QFrame(this);
        waiting->setObjectName("waiting");
        auto* w = new QVBoxLayout(waiting);
        auto* note = new QLabel("After the interview: \"Beat the Goalie\" in the studio.", waiting);
        note->setObjectName("waitingText");
        note->setAlignment(Qt::AlignCenter);
        w->addWidget(note);
        // One binder sets both widgets from Frame1.Visible, so at any refresh exactly one of the
        // game and the waiting note is shown.
        binds.custom([frame, waiting, f = &s] {
            frame->setVisible(f->Frame1.Visible);
            waiting->setVisible(!f->Frame1.Visible);
        });
        root->addWidget(frame, 1);
        // Both take stretch 1 in the same place; only one is visible at a time, so the visible one
        // gets the whole bottom of the card.
        root->addWidget(waiting, 1);
    }

private:
    // An answer is a sentence or two: a button whose caption wraps.
    QPushButton* answer(ferns& s, int i) {
        // A plain button with a word-wrapping label inside, because a QPushButton's own text does
        // not wrap.
        auto* b = new QPushButton(this);
        b->setObjectName(QString("Command1_%1").arg(i));
        b->setProperty("role", "answer");
        b->setMinimumHeight(58);
        auto* lay = new QVBoxLayout(b);
        lay->setContentsMargins(12, 6, 12, 6);
        auto* text = new QLabel(b);
        text->setObjectName(QString("Command1_%1_text").arg(i));
        text->setWordWrap(true);
        // Clicks pass through the label to the button beneath it, so the whole area of the answer
        // stays clickable.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        lay->addWidget(text);
        // The click is wrapped in mw.act instead of calling the record's handler directly.
        connect(b, &QPushButton::clicked, this, [this, f = &s, i] { mw.act([f, i] { f->Command1_Click(i); }); });
        const Button* rec = &s.Command1[static_cast<size_t>(i)];
        // On each refresh the caption, visibility and enabled state are copied from the record;
        // the text is set only when it differs, so an unchanged caption causes no relayout.
        binds.custom([b, text, rec] {
            const QString t = QString::fromStdString(rec->Caption.str());
            if (text->text() != t) text->setText(t);
            b->setVisible(rec->Visible);
            b->setEnabled(rec->Enabled);
        });
        return b;
    }
};

} // namespace

void registerFernsViews(MainWindow& mw) {
    // Passes the pictures the stage needs at kGoalSize along with the view's registration.
    mw.registerView<ferns, FernsView>(ViewAhead::WhenLoaded, ShotGameView::stagePictures(kGoalSize));
}

} // namespace ks::gui
