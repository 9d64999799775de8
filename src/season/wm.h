#pragma once
// The tournament screen of a World Cup or European championship summer. It
// holds the whole tournament: the seven matches drawn in advance (three group
// matches, second round, quarter-final, semi-final, final), their scores, the
// group points, the player's goals, fitness and total, and the news lines.
// The match engine and the screen between match parts write each result here.

#include <array>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

namespace TournamentName {
inline constexpr const char* WorldCup = "World Cup";
inline constexpr const char* EuropeanChampionship = "European championship";
} // namespace TournamentName

class wm : public Screen {
public:
    explicit wm(Game& g);
    // Made ahead, it must equal a new record after any amount of play: compared
    // member by member as declared, so a member added later is compared too.
    bool operator==(const wm&) const = default;

    Label tur;        // the tournament's name; empty while no tournament runs
    Label nation;     // the player's nation
    Label nast;       // its strength
    Picture Picture1; // its flag

    // The schedule, one row per match: 0 to 2 group, 3 second round,
    // 4 quarter-final, 5 semi-final, 6 final. Rows 3 to 6 show as the
    // nation reaches them.
    std::array<Label, 7> bo;    // the player's nation
    std::array<Label, 7> geg;   // the opponent
    std::array<Label, 8> gegst; // the opponent's strength, never shown; 7 is unused
    std::array<Label, 7> tb;    // own goals
    std::array<Label, 7> ta;    // the opponent's goals
    std::array<Label, 7> st;    // "-" between the nations of rows 3 to 6
    std::array<Label, 7> put;   // ":" between the goals of rows 3 to 6
    std::array<Label, 7> ru;    // headings of rows 3 to 6

    std::array<Label, 8> we; // 7 "Winner:"
    Label welt;              // the tournament's winner

    Label spnr;  // number of the next match, 1 to 8
    Label nsp;   // the next opponent
    Label nspst; // its strength
    Label wmp;   // the nation's group points
    Label tore;  // the player's tournament goals
    Label fit;   // the player's physical fitness
    Label tot;   // his total skill

    // "Exercising with full action?": yes costs 5 fitness a match, no 2.
    Frame Frame1;
    std::array<OptionButton, 1> eins; // 0 "yes"
    std::array<OptionButton, 2> ein;  // 1 "no"; element 0 is not on the screen

    Label ueber; // the tournament news: headline
    Label spa;   // and the player's line

    // Static captions: 0 to 2 "-" and 3, 6, 9 ":" of the group rows,
    // 10 "Points:", 16 "actual score:", 30 "Match", 32 "1. round",
    // 35 "Training", 36 "World Sport"; 14, 17, 20, 23 are hidden and empty.
    std::array<Label, 37> Label2;
    // 0 "Physical fitness:", 3 "Total:", 4 "skills", 5 "Exercising with full action?".
    std::array<Label, 6> Label1;

    Button Command1; // "next match", or "End" when the tournament is over
    Picture Image2;  // decoration

    static constexpr const char* ImageList = "wm";

    // "next match" sets up the next match and hands over to the match day;
    // "End" closes the summer and opens the titles screen.
    void Command1_Click();
    void eins_Click(int Index);
    void ein_Click(int Index);

    // The rows of round k (3 to 6) on view or not.
    void showRow(size_t k, bool visible);

private:
    void nextMatch();
    void end();
};

} // namespace ks
