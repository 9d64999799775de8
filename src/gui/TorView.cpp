// The practice screen "Beat the goalie": the title over the shot game.

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/MainWindow.h"
#include "gui/ShotGameView.h"
#include "life/Tor.h"

namespace ks::gui {

namespace {

// The same goal size goes to stage() in the constructor and to stagePictures() at registration, so
// the goal and keeper pictures prepared ahead are made at the size the stage asks for.
constexpr QSize kGoalSize(480, 300);
constexpr int kViewWidth = 900;
constexpr int kViewHeight = 392;

class TorView : public ShotGameView {
public:
    // No own style is passed, so the screen uses only the shared shot style from ShotGameView.
    TorView(MainWindow& m, Tor& s, QWidget* parent) : ShotGameView(m, s, parent) {
        setFixedSize(kViewWidth, kViewHeight);

        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(22, 16, 22, 18);
        root->setSpacing(10);
        root->addWidget(boundLabel("Label1", "title", s.Label1));

        auto* frame = new QFrame(this);
        frame->setObjectName("Frame1");
        auto* body = new QHBoxLayout(frame);
        body->setContentsMargins(0, 0, 0, 0);
        body->setSpacing(18);
        // The goal keeps its fixed size at the top, while the panel gets stretch 1 and takes all
        // the remaining width of the 900-pixel view.
        body->addWidget(stage(s, kGoalSize), 0, Qt::AlignTop);
        auto* finish = boundButton("Command1", s.Command1, [t = &s] { t->Command1_Click(); });
        body->addLayout(panel(s, finish, "hold a ring, let go on the mark"), 1);
        // The title stays outside this frame, so when the record hides Frame1 the title is still
        // shown.
        binds.custom([frame, t = &s] { frame->setVisible(t->Frame1.Visible); });
        root->addWidget(frame, 1);
    }
};

} // namespace

void registerTorViews(MainWindow& mw) {
    mw.registerView<Tor, TorView>(ViewAhead::WhenLoaded, ShotGameView::stagePictures(kGoalSize));
}

} // namespace ks::gui
