#pragma once
// The parts every "Beat the Goalie" screen shows (the practice screen and the
// TV studio): the goal with its two target rings and the keeper, the power
// bar with its mark, the two counters and the result.

#include <QBoxLayout>
#include <QPushButton>

#include "gui/MainWindow.h"
#include "life/ShotGame.h"

namespace ks::gui {

class ShotGameView : public ScreenView {
public:
    // The goal and the keeper ready, at the stage's `size`: kept ahead, they
    // spare the screen's first view a large picture each.
    static std::vector<AssetAt> stagePictures(QSize size);

protected:
    // `own` is the screen's own style, after the shared one.
    ShotGameView(MainWindow& m, ShotGame& s, QWidget* parent, const char* own = "");

    // The goal at `size` with the keeper (or the ball in the net) and the
    // rings; the upper ring 0 sits top left, the lower ring 1 bottom right.
    QWidget* stage(ShotGame& s, QSize size);
    // The bar, the counters and the result, with the way out at the bottom.
    QBoxLayout* panel(ShotGame& s, QPushButton* exit, const QString& hint);

private:
    QFrame* box(QVBoxLayout*& col, const char* name);
    // The ring of the latest shot, for the picture of its outcome; -1 before any.
    int lastRing_ = -1;
};

} // namespace ks::gui
