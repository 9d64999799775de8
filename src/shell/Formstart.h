#pragma once
// The new-game screen, where a career is created. It also keeps, for the whole
// run, which league the player plays in and his club's index, and the starting
// skills that the training screen takes over.

#include <array>
#include <cstdint>
#include <string>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

struct NationButton {
    std::string Key;     // the country name
    std::string Caption;
    int Image = 0;       // flag picture
    bool Value = false;  // pressed
};

class Formstart : public Screen {
public:
    explicit Formstart(Game& g);
    void Form_Load() override;

    TextBox Text1;       // the player's name
    ComboBox Combo2;     // the age, 17 to 22
    std::array<NationButton, 6> Toolbar1;
    ComboBox Combo1;     // the league's clubs; the chosen index is the club index
    // 0 Speed, 1 Shot strength, 2 Dori-instinct, 3 Cleverness, 4 freekicks /
    // penalty, 5 Physical fitness, 6 Total, 7 For distribution.
    std::array<Slider, 8> Slider1;
    Button Command1;     // "start game"
    std::array<Label, 14> Label2;

    // Public state.
    std::string land;    // the league's country
    int16_t landnr = 0;  // the player's nation as its flag number
    int16_t eschuss = 0, eschnell = 0, eGOAL = 0, eclever = 0, estandart = 0, efit = 0;
    int16_t etotal = 0;
    int16_t nr = 0;      // the player's club index in the league lists

    // Handlers.
    void Text1_Change(const std::string& typed);
    void Combo2_Change();
    void Toolbar1_ButtonClick(const std::string& key);
    void Slider1_MouseDown(int Index);
    void Slider1_MouseUp(int Index);
    // Any other change of a skill slider (keyboard, wheel, a click beside the
    // knob) is held to the same budget as a mouse move.
    void Slider1_Set(int Index, int value);
    void Command1_Click();

private:
    std::string ename;
    int16_t ealter = 0;
    std::string everein;
    Variant altwert;
};

// A career exists from "start game" or a loaded game on, until "New game"
// discards it; the toolbar is on view exactly while one does.
bool CareerStarted(Game& game);

// Before a career, the way back from the practice game or the launcher's
// "Playing on": the new-game screen as the player left it, in front unless
// the launcher still stands before it. "Load game" is offered unless the
// launcher's play buttons still wait; "Save game" and "New game" wait for
// the career.
void BackToNewGameScreen(Game& game);

} // namespace ks
