#include "season/national.h"

#include <algorithm>

#include "core/Text.h"
#include "state/Form4.h"

namespace ks {

ks::national& Game::national() { return get<ks::national>(); }

national::national(Game& g) : Screen(g, "national", true) {
    nast.Caption = "68";
    Picture1.list = "flags"; // the nation's flag arrives with "start game" or a loaded game
    team.Caption = "No national team";
    wmem.Caption = "European Cup Qualification";
    qual.Caption = "*";
    punktena.Caption = "0";
    freund.Caption = "friendly match";
    nagegner[0].Caption = "No match this week.";
    nagegner[1].Caption = "-";
    tel.Caption = "-";
    butrainer.Caption = "The national coach sees you as a moderate national league player.";
    // A neutral face to go with the neutral first verdict.
    Picture2.list = ImageList1;
    Picture2.number = 2;
    const char* actions[3] = {"Call the national coach yourself", "Submit claims publicly",
                              "Have the team coach call the national coach"};
    for (size_t i = 0; i < Command1.size(); ++i) Command1[i].Caption = actions[i];
    const char* heads[5] = {"National team", "Your status:", "Popularity with the national coach", "next match:",
                            "Points:"};
    for (size_t i = 0; i < Label1.size(); ++i) Label1[i].Caption = heads[i];
    Label3[0].Caption = "All actions are executable only 1x per season.";
    Image1.list = ImageList1;
    Image1.number = emblemImage;
}

std::optional<CoachView> coachViewFor(int n) {
    static const struct {
        int from;
        CoachView view;
    } ladder[] = {
        {9, {"The coach likes players of your kind.", 5}},
        {7, {"The coach likes the way you play football.", 4}},
        {5, {"The coach supports you.", 3}},
        {3, {"The coach hardly notices you.", 2}},
        {1, {"The coach doesn't like the way you play football.", 1}},
    };
    for (const auto& rung : ladder)
        if (n >= rung.from) return rung.view;
    return std::nullopt;
}

void CoachViewLadder(Game& game) {
    // The popularity is a whole number on -20..20 in play, but the screen's
    // own actions do not clamp it; keep any caption within int before comparing.
    double whole = Int(game.Form4().nabo.Caption.num());
    int n = static_cast<int>(std::clamp(whole, -1.0e9, 1.0e9));
    if (auto view = coachViewFor(n)) {
        national& s = game.national();
        s.butrainer.Caption = view->text;
        s.Picture2.number = view->face;
    }
}

} // namespace ks
