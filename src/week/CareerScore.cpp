#include "life/Form6.h"
#include "week/Week.h"

namespace ks {

void WeeklyCareerScore(Game& g) {
    auto& f6 = g.Form6();
    auto part = [](const Label& l) { return roundHalfEven(l.Caption.num()); };
    // The week's sum leaves out the top-scorer and player-of-the-year points
    // that the shown score counts, and takes the wife's part as it stands:
    // the game has always summed it so.
    double sum = f6.scfr.Caption.num();
    for (const Label* l : {&f6.scki, &f6.scve, &f6.scbu[0], &f6.scbu[1], &f6.scbu[2], &f6.scbu[3], &f6.wm[0],
                           &f6.euro[0], &f6.champ[0], &f6.uefa[0], &f6.meis[0], &f6.pok[0]})
        sum += part(*l);
    f6.nscore = sum;
    if (f6.nscore - 50 >= f6.ascore) f6.Command1.Enabled = true;
}

} // namespace ks
