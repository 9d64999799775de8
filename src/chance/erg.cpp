#include "chance/erg.h"

#include "life/Form5.h"
#include "life/Form6.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"

namespace ks {

ks::erg& Game::erg() { return get<ks::erg>(); }

erg::erg(Game& g) : Screen(g, "erg", true) {
    const char* heads[4] = {"Dori - Sports Magazine", "Private", "Finance", "Sports"};
    for (size_t i = 0; i < Label2.size(); ++i) Label2[i].Caption = heads[i];
    ueber.Caption = "New player with ";
    spa.Caption = "New player with ";
    frau.Caption = "no news";
    fin.Caption = "no news";
    sportl.Caption = "no news";
    Command1.Caption = "get married";
    // No offer stands before the first private-life week draws one.
    Command1.Visible = false;
}

void erg::Form_Load() {
    const frmMDI& mdi = game.frmMDI();
    ueber.Caption = "New player with " + mdi.Label10.Caption;
    // The sheet has always printed the closing bracket and "signs" without a blank between.
    spa.Caption = mdi.Label2.Caption + " (" + mdi.Label3.Caption + ")" + "signs the contract";
}

namespace {

// The women who may propose, and what each brings into the marriage.
struct Bride {
    const char* name;
    const char* mood;
    int16_t content;
    int picture; // of the private screen's picture list
    int bonus;   // to the wife's part of the career score
};
constexpr Bride Brides[] = {
    {"Doro Dissatisfied", "dissatisfied", 1, 11, 50}, {"Zari Ruvor", "content", 3, 12, 60},
    {"Susi Sonnenschein", "happy", 5, 14, 70},        {"Lula Luxury", "normal", 2, 11, 90},
    {"Sandra Superstar", "angry", 0, 10, 100},
};

} // namespace

void erg::Command1_Click() {
    Game& g = game;
    SoundCue(g, 21);
    for (const Bride& b : Brides) {
        if (frau.Caption != b.name) continue;
        auto& f5 = g.Form5();
        f5.Label1[16].Caption = b.name;
        f5.Label1[11].Caption = "married to";
        // The marker the private-life week reads: from now on it draws married weeks.
        g.Form2().Label1.Caption = "married to";
        f5.zuf.Caption = b.mood;
        f5.content = b.content;
        f5.Picture1[2].number = b.picture;
        auto& f6 = g.Form6();
        f6.scfr.Caption = str(f6.scfr.Caption.num() + b.bonus);
        f6.totalscore();
        Command1.Visible = false;
        return;
    }
}

} // namespace ks
