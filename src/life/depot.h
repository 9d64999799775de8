#pragma once
// The share depot: four companies, each with its price, the highest and
// lowest price seen and the pieces the player holds. Prices move once a week
// (UpdateSharePrices, life/Shares.h); trading happens only while the depot is
// open, on working copies of the bank account and of the share value.

#include <array>
#include <optional>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

class depot : public Screen {
public:
    explicit depot(Game& g);

    // ---- per company, index 0 to 3 (whole numbers as decimal text) ----------
    std::array<Label, 4> stuck; // pieces held
    std::array<Label, 4> tkurs; // current price per share, euros
    std::array<Label, 4> mkurs; // highest price so far
    std::array<Label, 4> lkurs; // lowest price so far
    std::array<TextBox, 4> Text1;  // amount to buy or sell, typed by the player; keeps its text between trades
    std::array<Button, 4> Command1; // "buy"
    std::array<Button, 4> Command2; // "sell"

    // ---- working copies while the depot is open ------------------------------
    Label lq;       // liquid funds: the bank account, taken over on opening
    Label vermogen; // fortune in shares: the share value, taken over on opening
    Button Command3; // "back"

    // 0 "Depository", 1 "Max. price per share:", 2 "Current price per share:",
    // 3 "Min. price per share:", 4 "Fortune in shares:", 5 "Pieces:";
    // 7/9/11/13 the companies' sectors and 8/10/12/14 their names. Element 6
    // does not exist on the screen and stays hidden.
    std::array<Label, 15> Label1;
    Label nTb; // "Liquid funds:"

    // ---- handlers ----------------------------------------------------------------
    // Buy (Command1) or sell (Command2) the amount typed for company Index.
    void Command1_Click(int Index);
    void Command2_Click(int Index);
    // "back": the working copies go back to the private screen.
    void Command3_Click();

private:
    // The whole number of pieces typed for a company; nothing (after telling
    // the player and resetting the box) when the box holds no amount.
    std::optional<double> amount(size_t i);
};

} // namespace ks
