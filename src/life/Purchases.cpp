// The private screen's money buttons: the ten purchases, and the doors to the
// casino, the share depot and the public-relations spending.

#include <array>

#include "life/Form5.h"
#include "life/frmcasino.h"
#include "life/geldpunkt.h"
#include "life/depot.h"
#include "shell/sound.h"

namespace ks {

namespace {

using PictureBox = Picture& (*)(Form5&);

struct Purchase {
    int price;
    int contentment;
    int sound; // < 0: bought in silence
    int16_t Form5::*level;
    int16_t value;
    // A lesser car or home bought after a better one is paid for and pleases
    // the wife, but the better one stays the level and the picture.
    bool onlyIfBetter;
    PictureBox box;
    int picture;
};

Picture& carBox(Form5& f) { return f.Picture1[0]; }
Picture& homeBox(Form5& f) { return f.Picture1[1]; }
Picture& planeBox(Form5& f) { return f.Picture1[4]; }
Picture& jewelryBox(Form5& f) { return f.Picture2[0]; }
Picture& watchBox(Form5& f) { return f.Picture2[1]; }

constexpr int kCarSound = 13, kHomeSound = 11, kPlaneSound = 12;

// Buttons 1 to 10; the prices are the ones their captions name.
const std::array<Purchase, 10>& Purchases() {
    using P = PrivatePicture::Number;
    static const std::array<Purchase, 10> list{{
        {10000, 1, kCarSound, &Form5::auto_, 1, true, carBox, P::SmallCar},
        {20000, 1, kCarSound, &Form5::auto_, 2, true, carBox, P::FamilyCar},
        {200000, 3, kCarSound, &Form5::auto_, 3, false, carBox, P::SportsCar},
        {300000, 1, kHomeSound, &Form5::haus, 1, true, homeBox, P::Condo},
        {400000, 2, kHomeSound, &Form5::haus, 2, true, homeBox, P::House},
        {1000000, 2, kHomeSound, &Form5::haus, 3, true, homeBox, P::Villa},
        {5000000, 3, kPlaneSound, &Form5::flug, 1, false, planeBox, P::Airplane},
        {10000000, 4, kHomeSound, &Form5::haus, 4, false, homeBox, P::Castle},
        {100000, 2, -1, &Form5::schmuck, 1, false, jewelryBox, P::Jewelry},
        {50000, 1, -1, &Form5::uhr, 1, false, watchBox, P::Watch},
    }};
    return list;
}

} // namespace

bool Form5::workingCopyOpen() {
    const auto* d = game.find<ks::depot>();
    const auto* p = game.find<ks::geldpunkt>();
    return (d && d->Visible) || (p && p->Visible);
}

void Form5::Command1_Click(int Index) {
    if (Index < 0 || Index >= static_cast<int>(Command1.size())) return;
    Button& button = Command1[static_cast<size_t>(Index)];
    if (!button.Enabled || workingCopyOpen()) return;
    if (Index == 0) {
        GoToCasino(game);
        return;
    }
    const Purchase& p = Purchases()[static_cast<size_t>(Index - 1)];
    // The whole account may be spent, down to 0.
    double b = Int(Label1[7].Caption.num());
    if (b >= p.price) {
        Label1[8].Caption = str(Label1[8].Caption.num() + p.price);
        Label1[7].Caption = str(b - p.price);
        content = sat16(content + p.contentment);
        button.Enabled = false;
        if (p.sound >= 0) SoundCue(game, p.sound);
        if (!p.onlyIfBetter || this->*p.level < p.value) {
            this->*p.level = p.value;
            p.box(*this).number = p.picture;
        }
    } else {
        game.ui.msgBox("You don't have enough money!", "No money", MsgButtons::OK);
    }
    frau(content);
}

} // namespace ks
