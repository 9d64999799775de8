#include "life/Form5.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "week/Week.h"

namespace ks {

void WeeklyFitness(Game& g) {
    auto& f1 = g.Form1();
    Label& fitness = f1.Label3[5];
    Label& total = f1.Label3[6];
    // Every step moves the total with fitness so the sum of the skills holds.
    auto add = [&](int d) {
        fitness.Caption = str(Int(fitness.Caption.num()) + d);
        total.Caption = str(Int(total.Caption.num()) + d);
    };
    const bool onStand = g.Form2().aufg.Caption == PlayerStatus::OnTheStand;
    if (!onStand && fitness.Caption.num() >= 10) add(-2);
    if (onStand && fitness.Caption.num() <= 80) add(1);
    const Form5* f5 = g.find<Form5>();
    const int coach = f5 ? f5->fit : 0;
    if (fitness.Caption.num() <= 80) add(coach);
}

} // namespace ks
