// The cheerleader beside the score: her pose follows the goal difference.
// Both score captions carry these hooks, so whoever writes a score (a goal,
// a shoot-out, the week's reset, a loaded game) gets the right picture.

#include "match/Form2.h"

namespace ks {

namespace {

// The picture for own goals minus the opponent's, or nullptr when the
// difference is not a whole number.
Picture* pictureFor(Form2& f, double d) {
    if (d == 0) return &f.Image1;
    if (d == -1) return &f.Image3;
    if (d == -2) return &f.Image2;
    if (d <= -3) return &f.Image4;
    if (d == 1) return &f.Image5;
    if (d == 2) return &f.Image6;
    if (d >= 3) return &f.Image7;
    return nullptr;
}

void showScorePicture(Form2& f) {
    Picture* chosen = pictureFor(f, f.tb.Caption.num() - f.ta.Caption.num());
    if (!chosen) return;
    for (Picture* p : f.images()) p->Visible = p == chosen;
}

} // namespace

void Form2::ta_Change() { showScorePicture(*this); }

void Form2::tb_Change() { showScorePicture(*this); }

} // namespace ks
