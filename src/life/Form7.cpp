#include "life/Form7.h"

namespace ks {

ks::Form7& Game::Form7() { return get<ks::Form7>(); }

Form7::Form7(Game& g) : Screen(g, "Form7", true) {
    static const char* const actions[6] = {
        "Declare resignation from National Team.",
        "Complain about the coach",
        "Praise the coach",
        "Praise the fans",
        "Criticize the fans",
        "TV appearance",
    };
    for (size_t i = 0; i < Command1.size(); ++i) Command1[i].Caption = actions[i];
    Label1.Caption = "-";
    Label2.Caption = "Interviews are only permitted once each leg.";
}

} // namespace ks
