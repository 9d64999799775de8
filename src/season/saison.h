#pragma once
// The season screen shown at the winter break and the season end. The week
// advance writes the break's news into it, and it keeps the pending transfer
// and the break-training choice until its button carries the break out.

#include <array>
#include <cstdint>
#include <string>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// The continue button's caption tells the break kind; any caption but the
// winter break's runs the season end.
namespace SeasonButton {
inline constexpr const char* WinterBreak = "Starting with back season";
inline constexpr const char* SeasonEnd = "Starting the new season.";
} // namespace SeasonButton

class saison : public Screen {
public:
    explicit saison(Game& g);
    void Form_Load() override;

    // Headings: 0 magazine, 1 "Training", 2 "Finance", 3 "Change Team";
    // 4 the break title ("Winter break" or "End of season").
    std::array<Label, 5> Label2;
    Label ueber;    // headline of the break
    Label spa;      // top-scorer line
    Label fin;      // the board's verdict, with the new weekly salary when it changes
    Label gehaltab; // "Salary during season break"
    Label gehalt;   // break pay, decimal text
    // Transfer box: 0 interest or offer text, 1 offering club, 2 its strength,
    // 3 the offer sentence.
    std::array<Label, 4> we;
    Label Steig;    // "1" when the pending offer raises the salary level
    Button wechsel; // "Change Team", offered with a season-end offer

    // Flags of the six league countries for a transfer abroad.
    std::array<Picture, 6> Image1;
    static constexpr std::array<const char*, 6> Image1ToolTipText = {
        "nach Deutschland wechseln", "nach England wechseln", "nach Frankreich wechseln",
        "nach Spanien wechseln",     "nach Italien wechseln",  "in die Niederlande wechseln",
    };

    // Break training: 0 "Personal training", 1 "no training".
    Frame Frame1;
    std::array<OptionButton, 2> Option1;
    std::array<Label, 2> frau; // the question beside the options and the cost

    // Continue; its caption is also the break kind.
    Button Command1;

    // Final table display of the season end.
    ListBox tabver;   // club names by rank
    ListBox punkteso; // points by rank
    std::array<ListBox, 4> List1; // 2 goals, 3 names of the five best scorers; 0 and 1 are not on the screen
    std::array<Label, 2> Label1;  // 1 "final table"; 0 is not on the screen
    std::array<Label, 1> Torl;    // "top scorer"
    std::array<Frame, 2> Shape1;  // the two frames around that display

    // ---- handlers ----------------------------------------------------------
    void Option1_Click(int Index);
    // Ends the break: the break training, then the winter break's way back
    // to the newspaper or the whole season end.
    void Command1_Click();
    // A flag: the offer's club of the same index in that country's league.
    void Image1_Click(int Index);
    // "Change Team": accepts the offer shown, with its raise.
    void wechsel_Click();
    // Carries an accepted move out at the new season, loading the league of
    // another country when the offer came from one. False, with nothing
    // changed, when that league cannot be loaded.
    bool wechsela();

    // ---- public variables ------------------------------------------------
    Variant veralt;           // club the player has agreed to join; "" when none
    Variant starke;           // strength of the player's club as text
    int16_t letztechance = 0; // 1 once the board's "Another Chance" is used up
    int16_t wechsleja = 0;    // 1 when an offer was accepted during this break

    // ---- own state -------------------------------------------------------
    // Public only so that the season handlers spread over several files and
    // the tests reach them; other screens never touch them.
    int16_t breakTraining = 1;             // always the selected option's index
    std::string offerCountry;              // country of the flag last clicked
    std::array<int32_t, 11> salaryLevels{}; // weekly salary in euros by salary level

    // The break training's terms, shown on the screen as "Costs 7.000,-.".
    static constexpr int32_t trainingCost = 7000;
    static constexpr int trainingCap = 90;    // skills at or above it gain nothing
    static constexpr int personalGain = 2;    // per skill 0..4 with a personal coach
    static constexpr int restGain = 5;        // fitness without training
};

} // namespace ks
