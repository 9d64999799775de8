// The keeper's save: the picture of the keeper standing ready gives way to
// the save pose that fits the part of the goal the ball went to.

#include "chance/action.h"

namespace ks {

void action::ShowScene(int zone) {
    // Zones run down each column from the top; the top and middle zones of
    // the three left columns share a pose.
    Picture* const byZone[12] = {&Image20, &Image20, &Image24, &Image29, &Image29, &Image19,
                                 &Image30, &Image30, &Image28, &Image1,  &Image18, &Image23};
    for (Picture* p : {&Image1, &Image23, &Image20, &Image24, &Image18, &Image19, &Image28, &Image29, &Image30, &Image13})
        p->Visible = false;
    // Any other number leaves the goal without a keeper.
    if (zone >= 0 && zone < 12) byZone[zone]->Visible = true;
}

} // namespace ks
