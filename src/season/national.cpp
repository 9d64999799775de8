/*
 * Runs the national-team screen. The constructor fills it with a first-season state. Each of the
 * three approach buttons picks one of two answers by a weighted draw, adds that answer's change to
 * the coach's popularity in Form4.nabo, uses up its button and hands over to CoachViewLadder.
 * CoachViewLadder maps the whole part of nabo through the coachViewFor ladder to the coach's view
 * text and face. faceForView works back from a view text alone to its face.
 */
#include "season/national.h"

#include <algorithm>

#include "core/Text.h"
#include "state/Form4.h"

namespace ks {

namespace {
constexpr int NeutralFace = 2;
} // namespace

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
    Picture2.number = NeutralFace;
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

void national::Command1_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    struct Answer {
        const char* text;
        int change;
    };
    // By button: the answer when the draw favours the approach (r = 1), then the other one.
    static const Answer answers[3][2] = {
        {{"The national coach welcomes that you would like to play in the national team.", +1},
         {"The national coach is angry that everybody's calling him.", -1}},
        {{"The national coach is peeved that you use the press for such remarks.", -1},
         {"The national coach is pleased that you would like to play for your country.", +1}},
        {{"The national coach doesn't let himself be slipped up by local coaches.", -1},
         {"The national coach accepts the advice of your coach and keeps an eye on you.", +2}},
    };
    game.rnd.Randomize();
    // Rnd() lies in [0, 1), so the sum lies in [0.2, 1.2) and rounds to 1 from about Rnd() 0.3 up.
    // For example, 0.25 gives 0.45 and r = 0, while 0.6 gives 0.8 and r = 1, so the first column
    // is picked about seven times in ten.
    const int r = CInt(game.rnd.Rnd() + 0.2);
    // Column 0 is taken on r = 1 for every button. For the press button that column is the -1
    // answer.
    const Answer& a = answers[Index][r == 1 ? 0 : 1];
    tel.Caption = a.text;
    auto& nabo = game.Form4().nabo;
    // Nothing bounds the sum here; repeated changes over seasons can push nabo past the -20..20
    // range. CoachViewLadder copes with that.
    nabo.Caption = str(Int(nabo.Caption.num()) + a.change);
    Command1[static_cast<size_t>(Index)].Enabled = false;
    CoachViewLadder(game);
}

// Each rung is tried through a value at its own lower end. For example, a saved "The coach
// supports you." matches rung 5 and gives face 3, and a text matching none of the five gives the
// neutral face.
void national::faceForView() {
    for (int n : {1, 3, 5, 7, 9})
        if (auto view = coachViewFor(n); view && butrainer.Caption == view->text) {
            Picture2.number = view->face;
            return;
        }
    Picture2.number = NeutralFace;
}

// Rungs are checked from the top, and the first one whose lower end n reaches wins. For example, n
// = 6 passes 9 and 7 and stops at 5, giving face 3, while n = 0 or any negative value passes none.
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
    // The clamp keeps the double within int range before the cast, where an out-of-range
    // conversion would be undefined.
    int n = static_cast<int>(std::clamp(whole, -1.0e9, 1.0e9));
    // Below 1 there is no view, and butrainer and Picture2 stay as they were.
    if (auto view = coachViewFor(n)) {
        national& s = game.national();
        s.butrainer.Caption = view->text;
        s.Picture2.number = view->face;
    }
}

} // namespace ks
