#pragma once
// The private and finance screen. It is the store of the player's money and
// private life for the whole career: every screen that earns, spends or moves
// money writes the lines of Label1 directly, and every such write refreshes
// the fortune part of the career score through the caption hook.

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// Numbers of the screen's picture list (assets/private/<n>.svg).
namespace PrivatePicture {
inline constexpr const char* List = "private";
enum Number : int {
    House = 1,
    Condo = 2,
    Villa = 3,
    Castle = 4,
    SmallCar = 5,
    FamilyCar = 6,
    SportsCar = 7,
    Airplane = 8,
    Child = 9,
    FaceAngry = 10, // faces 10 to 16 by the wife's mood, see Form5::frau
    FaceHappiest = 16,
    Empty = 17, // shown for "nothing owned" when a saved game is read
    Watch = 18,
    Jewelry = 19,
};
} // namespace PrivatePicture

// Money is whole euros in doubles, exact to fifteen digits, which is also as
// much as a caption shows in full: MoneyCeiling. The bank account and the
// share depot are each held to AccountCeiling, whatever the casino, the depot
// and the weeks pay in, so the fortune (bank + property + shares) always stays
// exact and below MoneyCeiling.
inline constexpr double MoneyCeiling = 999'999'999'999'999.0;
inline constexpr double AccountCeiling = 99'999'999'999'999.0;
inline double HeldAccount(double euros) { return std::clamp(euros, -AccountCeiling, AccountCeiling); }

class Form5 : public Screen {
public:
    explicit Form5(Game& g);
    void Form_Load() override;

    // ---- labels ------------------------------------------------------------
    // Money lines are whole euros as decimal text. 0-5 headings, 6 income per
    // week, 7 bank account, 8 property and cars, 9 fortune (bank + property +
    // shares), 10 "EUR", 11 "single" / "married to", 12 age, 13 "years",
    // 14 "Children:", 15 number of children, 16 wife's name ("-" while single),
    // 17 coach heading, 18 coach cost per week ("-700" / "0"), 19 and 20 the
    // headings of karten and injured, 23 heading of vakt. Elements 21 and 22
    // do not exist on the screen and stay hidden. Every write to any of these
    // captions runs Label1_Change.
    std::array<Label, 24> Label1;
    Label vakt;                     // value of the shares held, euros
    Label zuf;                      // the wife's mood word ("-" until frau writes one)
    std::array<Label, 2> zufsdfsd;  // 1: heading "Status:" of zuf; 0 is not on the screen
    Label karten;                   // yellow cards collected, whole number as text
    std::array<Label, 2> injured;   // 0 "healthy" / "injured" / "barred"; 1 matches still out

    CheckBox Check1; // "adjust": private fitness coach hired; a change of Value runs Check1_Click
    CheckBox Check2; // "Risk investments ?": lets the week's money events draw speculation

    // 0 "go to the casino" (once per week), 1 to 10 the purchases (once per
    // career). Enabled = still available.
    std::array<Button, 11> Command1;
    Button Command2; // "Depository"
    Button Command3; // "Actions" (public-relations spending, once per week)

    // 0 car, 1 home, 2 wife's face, 3 children, 4 airplane; Picture2: 0 jewelry,
    // 1 watch. Numbers of PrivatePicture, 0 while empty.
    std::array<Picture, 5> Picture1;
    std::array<Picture, 2> Picture2;

    // ---- public variables ----------------------------------------------------
    double bank = 750;   // kept in the saved game; no rule reads it (line 7 is the account)
    int16_t haus = 0;    // best home: 0 none, 1 condo, 2 house, 3 villa, 4 castle
    int16_t auto_ = 0;   // best car: 0 none, 1 small, 2 family, 3 sports ("auto" in the game's names)
    int16_t flug = 0;    // 1 = airplane owned
    int16_t uhr = 0;     // 1 = watch owned
    int16_t schmuck = 0; // 1 = jewelry owned
    int16_t content = 0; // the wife's contentment; may leave 0..8 until the toolbar clamps it
    int16_t fit = 0;     // 1 while the fitness coach is hired
    Variant fitge = 0;   // the coach's weekly cost as booked: -700 while hired, else 0

    // ---- procedures and handlers ----------------------------------------------
    // Shows the wife's mood word and face for a contentment; does nothing for a
    // single player or a negative contentment. The number is not changed.
    void frau(int16_t& contentment);
    // The wife's face and the children's picture for the family the screen
    // holds, which a saved game keeps without its pictures: no face for a
    // single player, else the face of her contentment as the private key
    // shows it (below 0 the week has left the face of 0); the children's
    // picture exactly while there are children.
    void familyPictures();
    // The caption hook of Label1: the fortune part of the career score and the
    // rank title follow the fortune line. The index is not used.
    void Label1_Change(int Index);
    // Hires or dismisses the fitness coach as Check1 says. Nothing is paid here;
    // the weekly booking adds fitge.
    void Check1_Click();

    // Books one payment or charge, worked out by the caller as the new bank
    // account and the new fortune: the account is held to its ceiling, and the
    // fortune moves by what the account really took.
    void book(double newBank, double newFortune);

    // ---- the money buttons --------------------------------------------------------
    // 0 "go to the casino", 1 to 10 buy the purchase of that number.
    void Command1_Click(int Index);
    // "Depository": opens the share depot over this screen, any number of times.
    void Command2_Click();
    // "Actions": opens the public-relations spending screen, once a week.
    void Command3_Click();
    // True while the depot or the spending screen is open. Both work on a copy
    // of the bank account and write it back when they close, so the money
    // buttons here do nothing meanwhile: a purchase or a spin made then would
    // be overwritten by the stale copy.
    bool workingCopyOpen();
};

} // namespace ks
