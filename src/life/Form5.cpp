/*
 * Sets up the private and finance screen and its figures. The constructor writes the design
 * captions and then attaches hooks, so any later write to a Label1 line makes Form6 recompute the
 * fortune part and the rank title. Form_Load resets the money and household values for a new
 * career. frau and familyPictures turn the wife's contentment into a mood word and a face picture.
 * book writes a payment or charge to the bank and fortune lines, holding the bank account to its
 * ceiling.
 */
#include "life/Form5.h"

#include <algorithm>

#include "life/Form6.h"
#include "shell/frmMDI.h"

namespace ks {

ks::Form5& Game::Form5() { return get<ks::Form5>(); }

// Design values. The hooks are attached last, so setting the design captions
// here runs nothing; from then on every write is a change the career score
// must follow.
Form5::Form5(Game& g) : Screen(g, "Form5", true) {
    // Indexed like Label1: entry i becomes the caption of Label1[i]. Element 12, the age, stays
    // empty until Form_Load copies it from the toolbar.
    static const char* const lines[24] = {
        "Finances", "Private", "Income per week", "Bank account", "Property/car", "Fortune", "750", "750", "0",
        "750", "EUR", "single", "", "years", "Children:", "0", "-",
        "Private physical fitness coach costs per week (700)", "0", "Yellow cards", "Status", "", "",
        "Fortune into shares",
    };
    for (size_t i = 0; i < Label1.size(); ++i) Label1[i].Caption = lines[i];
    Label1[21].Visible = false;
    Label1[22].Visible = false;
    vakt.Caption = "0";
    zuf.Caption = "-";
    zufsdfsd[0].Visible = false;
    zufsdfsd[1].Caption = "Status:";
    karten.Caption = "0";
    injured[0].Caption = "healthy";
    injured[1].Caption = "0";

    Check1.Caption = "adjust";
    Check2.Caption = "Risk investments ?";

    // Entry i becomes the caption of Command1[i], so the order here fixes which purchase each
    // index buys.
    static const char* const buttons[11] = {
        "go to the casino",
        "Small car (10,000. EUR)",
        "Family car (20,000. EUR)",
        "Sports car (200,000. EUR)",
        "Condo (300,000. EUR)",
        "House (400,000. EUR)",
        "Villa (1,000,000. EUR)",
        "Airplane (5,000,000. EUR)",
        "Castle (10,000,000. EUR) ",
        "Jewelry (100,000. EUR)",
        "Reitling watch (50,000. EUR)",
    };
    for (size_t i = 0; i < Command1.size(); ++i) Command1[i].Caption = buttons[i];
    Command2.Caption = "Depository";
    Command3.Caption = "Actions";

    for (auto& p : Picture1) p.list = PrivatePicture::List;
    for (auto& p : Picture2) p.list = PrivatePicture::List;

    for (size_t i = 0; i < Label1.size(); ++i)
        Label1[i].Caption.setHook([this, i] { Label1_Change(static_cast<int>(i)); });
    Check1.Value.setHook([this] { Check1_Click(); });
}

void Form5::Form_Load() {
    bank = 750;
    content = 0;
    fit = 0;
    fitge = 0;
    haus = 0;
    auto_ = 0;
    flug = 0;
    uhr = 0;
    schmuck = 0;
    // A caption write like any other: the career score follows (and the
    // career-score screen comes into being here if nothing has used it yet).
    Label1[12].Caption = game.frmMDI().Label3.Caption;
}

namespace {
struct Mood {
    const char* word;
    int picture;
};
const Mood& moodOf(int contentment) {
    static const Mood moods[8] = {
        {"angry", 10},  {"dissatisfied", 11}, {"normal", 11},     {"content", 12},
        {"very content", 13}, {"happy", 14},  {"very happy", 15}, {"absolutely happy", 16},
    };
    // Values above 7 show as the top mood, so 8 gives "absolutely happy" with face 16. Values
    // below 0 show as "angry"; for example, 3 gives "content" with face 12.
    return moods[std::clamp(contentment, 0, 7)];
}
bool single(const Form5& f) { return f.Label1[11].Caption == "single"; }
} // namespace

void Form5::frau(int16_t& contentment) {
    if (single(*this)) return;
    // For a negative value the word and face already on screen stay as they were.
    if (contentment < 0) return;
    const Mood& m = moodOf(contentment);
    zuf.Caption = m.word;
    Picture1[2].number = m.picture;
}

void Form5::familyPictures() {
    Picture1[2].number = single(*this) ? 0 : moodOf(content).picture;
    Picture1[3].number = Label1[15].Caption.num() >= 1 ? PrivatePicture::Child : 0;
}

void Form5::Label1_Change(int /*Index*/) {
    ks::Form6& f6 = game.Form6();
    f6.holdFortunePart();
    f6.totalscore();
}

void Form5::book(double newBank, double newFortune) {
    const double held = HeldAccount(newBank);
    Label1[7].Caption = str(held);
    Label1[9].Caption = str(newFortune - (newBank - held));
}

void Form5::Check1_Click() {
    if (Check1.Value == 1) {
        fit = 1;
        fitge = -700;
    } else {
        fit = 0;
        fitge = 0;
    }
    Label1[18].Caption = fitge.text();
}

} // namespace ks
