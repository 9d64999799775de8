// The football block of the week's news: one event of the week on the sports
// line, then five yellow cards turn into a one-match ban.

#include <algorithm>
#include <string>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form7.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "week/Week.h"
#include "week/WeekNews.h"

namespace ks {

namespace {

enum : size_t { DoriInstinct = 2, Fitness = 5, Total = 6 };

void Line(Game& g, const std::string& text) { g.erg().sportl.Caption = text; }

void TrainingBonus(Game& g) {
    auto& f1 = g.Form1();
    // Set, not added: a second bonus in one week is still one.
    f1.bonus[0].Caption = "1";
    f1.train.Caption = str(f1.train.Caption.num() + 1);
    f1.Label5[5].Caption = str(f1.Label5[5].Caption.num() + 1);
}

void TrainingLocked(Game& g) {
    auto& f1 = g.Form1();
    f1.Command1.Enabled = false;
    for (auto& u : f1.UpDown1) u.Enabled = false;
}

void OutFor(Game& g, int weeks, const char* status) {
    g.Form2().ausf = sat16(weeks);
    auto& f5 = g.Form5();
    f5.injured[0].Caption = status;
    f5.injured[1].Caption = str(weeks);
}

void AddPopularity(Label& l, int by) { l.Caption = str(Int(l.Caption.num()) + by); }

// The club the player praises in an interview: by the season's progress one
// of the first three of the league list, never his own.
std::string PraisedClub(Game& g) {
    const int L = g.LeagueLastIndex;
    auto& clubs = g.Form3().List1;
    int k = L > 0 ? CInt(g.Form2().Spieltag / static_cast<double>(L)) : 0;
    if (clubs.List(k) == g.frmMDI().Label10.Caption) k = k < L ? k + 1 : k - 1;
    return clubs.List(k);
}

void WeekEvent(Game& g, int r) {
    auto& f2 = g.Form2();
    auto& f4 = g.Form4();
    const int L = g.LeagueLastIndex;
    const bool fit = f2.ausf < 1;
    const bool onField = f2.aufg.Caption == PlayerStatus::OnTheField;
    const double age = Int(g.frmMDI().Label3.Caption.num());
    // After the match's own injury or ban, and not in the week that opens the winter break.
    const bool afterMatch = fit && onField && f2.Spieltag > 1 && f2.Spieltag != L + 1;

    if (r == 35) {
        if (f2.Spieltag >= 25 && f2.Spieltag <= 32) {
            Line(g, "Your team gets a new coach. You need to get to know each other first.");
            f4.trbo.Caption = "1";
        } else if (CInt(g.rnd.Rnd() + 0.2) == 0) {
            Line(g, "The negative reports in the rainbow press get on your nerves. You give no more interviews until "
                    "next match break.");
            auto& f7 = g.Form7();
            for (size_t i = 1; i <= 5; ++i) f7.Command1[i].Enabled = false;
        }
    } else if (r == 34) {
        if (!fit) return;
        Line(g, std::string("A serious cold paralyzes you for this week. (Downtime: ") + "1" + "  weeks)");
        OutFor(g, 1, PlayerStatus::Injured);
        TrainingLocked(g);
    } else if (r == 0) {
        if (!afterMatch) return;
        const int n = CInt(Skill(g, Total) / 300) + 1;
        Line(g, "After the match, you discover that you've got hurt. (downtime: " + str(n) + " weeks)");
        OutFor(g, n, PlayerStatus::Injured);
        TrainingLocked(g);
    } else if (r == 1) {
        if (!afterMatch) return;
        Line(g, std::string("You've behaved very unfair in the last match, seeing the evidence of this on TV gets you "
                            "barred for the next ") + "2" + " weeks.");
        // Training stays open: a ban keeps him off the pitch, not off the training ground.
        OutFor(g, 2, PlayerStatus::Barred);
    } else if (r >= 11) {
        Line(g, "no news");
        g.Form1().bonus[0].Caption = "0";
    } else if (r == 2) {
        const int t = CInt(FreshDraw(g));
        Line(g, t == 1 ? "Your teammates likes you, that helps you perform in training. (Training Bonus +1)"
                       : "You're having a good conversation with a fan, your motivation increases (Training Bonus +1)");
        TrainingBonus(g);
    } else if (r == 3) {
        Line(g, "In an interview, you show sympathy for " + PraisedClub(g) + ". Your fans are wondering why?");
        AddPopularity(f4.fabo, -1);
    } else if (r == 4) {
        Line(g, age <= 22 ? "A newspaper claims you as the coming player for the world championships, your motivation "
                            "increases (Training Bonus +1)"
                          : "A newspaper claims you as the coming topstar of the league. Your motivation increases "
                            "(Training Bonus +1)");
        TrainingBonus(g);
    } else if (r == 5) {
        if (!fit || !onField) return;
        // At least a week: a player weak enough to round to no downtime is
        // still hurt, and a count of 0 would run below zero at the next match.
        const int n = std::max(1, static_cast<int>(CInt(Skill(g, Total) / 200)));
        Line(g, "After the match, you discover that you've got hurt badly (downtime: " + str(n) + " weeks)");
        OutFor(g, n, PlayerStatus::Injured);
        TrainingLocked(g);
    } else if (r == 6) {
        const int t = CInt(FreshDraw(g));
        Line(g, t == 1 ? "Your key player anticipates your moves exactly, that increases your chances to score."
                       : "You get on very good with the wingers. That increases your chances to score.");
        if (Skill(g, DoriInstinct) < 95) MoveSkill(g, DoriInstinct, 5);
    } else if (r == 7) {
        if (!onField) return;
        const double matches = Int(f4.spi[0].Caption.num() + f4.spi[1].Caption.num() + f4.spi[2].Caption.num());
        Line(g, matches > 28 ? "You feel worn out, hopefully the break comes soon."
                             : "You were overmotivated today. You need an infusion after the match. Your fitness "
                               "decreases.");
        if (Skill(g, Fitness) > 15) MoveSkill(g, Fitness, -5);
    } else if (r == 8) {
        if (!onField || Skill(g, Fitness) <= 15) return;
        Line(g, "You've given everything. You'll feel this match in your bones for the next couple of days.");
        MoveSkill(g, Fitness, -5);
    } else if (r == 9) {
        Line(g, age <= 22   ? "Your team captain would like to take more care of you. (Training bonus +1)"
                : age <= 25 ? "Your team accepts you as an important player (Training Bonus +1)"
                            : "Your team accepts you as a leading player. (Training Bonus +1)");
        TrainingBonus(g);
    } else if (r == 10) {
        if (!onField) return;
        Line(g, "In an interview, you claim you've become a real " + g.frmMDI().Label10.Caption.str() +
                    " guy. That's what your coach and the fans like to hear!");
        AddPopularity(f4.fabo, 1);
        AddPopularity(f4.trbo, 1);
    }
}

// The fifth yellow card of league and cup matches bars for one match; a red
// card's week and the competitions abroad leave the count for next week.
void YellowCards(Game& g, int16_t played) {
    auto& f2 = g.Form2();
    auto& f5 = g.Form5();
    if (f5.karten.Caption.num() != 5 || played > Competition::Cup || f2.aufg.Caption == PlayerStatus::NewlyBarred) return;
    const char* ban = "You've got to break for the next match because of your yellow cards.";
    auto& line = g.erg().sportl.Caption;
    line = line == "no news" ? std::string(ban) : line.str() + " " + ban;
    f5.karten.Caption = "0";
    if (f2.ausf == 0) {
        f2.aufg.Caption = PlayerStatus::Barred;
        OutFor(g, 1, PlayerStatus::Barred);
    }
}

} // namespace

void FootballWeekEvents(Game& g, int16_t played) {
    Line(g, "no news");
    WeekEvent(g, CInt(FreshDraw(g) * 35));
    YellowCards(g, played);
}

} // namespace ks
