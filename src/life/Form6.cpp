#include "life/Form6.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/LineFile.h"
#include "life/Form5.h"
#include "core/Text.h"
#include "shell/frmMDI.h"

namespace ks {

ks::Form6& Game::Form6() { return get<ks::Form6>(); }

std::string RankTitle(double score, RankWording wording) {
    struct Band {
        double below;
        const char* title;
    };
    static const Band ladder[] = {
        {50, "dishwasher"},          {100, "funny player"},        {150, "Wood foot"},
        {220, "Iron foot"},          {300, "Amateur"},             {400, "Nine days' wonder"},
        {500, "Average professional"}, {600, "Key player"},        {700, "Regional star"},
        {800, "International class"}, {900, "World class"},
    };
    if (std::isnan(score)) return ladder[0].title;
    for (const Band& b : ladder)
        if (score < b.below) {
            if (wording == RankWording::Toolbar && b.below == 150) return "wood foot";
            return b.title;
        }
    // The game's ladder ends "below 999" / "above 999" and so leaves exactly
    // 999 without a title, keeping whatever title stood before; it counts as
    // a Superstar here.
    if (score <= 999) return "Superstar";
    return "One of the greatest of all times";
}

Form6::Form6(Game& g) : Screen(g, "Form6", true) {
    for (Label* l : {&score, &scfr, &scki, &scve}) l->Caption = "0";
    for (auto& l : scbu) l.Caption = "0";
    for (auto* pair : {&wm, &euro, &champ, &uefa, &meis, &pok, &konig, &fuja})
        for (auto& l : *pair) l.Caption = "0";

    static const char* const heads[23] = {
        "Current Score", "Private", "Wife", "Children", "Fortune", "Sporting", "National League goals",
        "National team goals", "Cup goals", "International goals", "Title", "League champion", "World's champion",
        "European champion", "Cup-winner", "UEFA cup", "Champions League", "Top scorer", "Player of the year",
        "judgment:", "dishwasher", "The best of all times", "Your teams:",
    };
    for (size_t i = 0; i < Label1.size(); ++i) Label1[i].Caption = heads[i];

    for (size_t i = 0; i < label2.size(); ++i) label2[i].Caption = i % 2 ? "0" : "";
    label2[20].Visible = false;
    label2[21].Visible = false;

    Command1.Caption = "Highscore update";

    // Attached last: the design values above change nothing.
    for (Label* l : {&scfr, &scki, &scbu[0], &scbu[1], &scbu[2], &scbu[3], &wm[0], &euro[0], &champ[0], &uefa[0],
                     &meis[0], &pok[0], &konig[0], &fuja[0]})
        l->Caption.setHook([this] { holdFortunePart(); });
}

void Form6::Form_Load() {
    highscorePath = game.pathOf("score.high");
    // The program ships the table; a missing file, or one cut short, gives
    // empty rows where lines are missing rather than stopping the game. A
    // score is a whole number in the range the career score is summed in: a
    // fraction is dropped (rounded down), a number beyond the range is held
    // at its bound and one that is not a number counts 0, so every score
    // shows and is written back as plain decimal digits.
    if (auto lines = readLines(highscorePath)) {
        size_t n = std::min(lines->size(), size_t{20});
        for (size_t i = 0; i < n; ++i)
            label2[i].Caption = i % 2 ? str(clampedInt(val((*lines)[i]))) : (*lines)[i];
    }
    totalscore();
}

void Form6::totalscore() { Label1[20].Caption = RankTitle(score.Caption.num()); }

void Form6::Command1_Click() {
    // The toolbar sums the score within the same range; held here as well, so
    // the row written is plain digits whatever the caption holds.
    const double n = clampedInt(score.Caption.num());
    nscore = n;
    ascore = n;
    // The first row whose score is below: among equal scores the older stays higher.
    int k = 0;
    while (k < 10 && !(rowScore(k) < n)) ++k;
    if (k == 10) return;

    // The new table is worked out aside and only shown once it is safely in
    // the file, so a failed write leaves screen, file and button as they were
    // and a second try cannot enter the career twice.
    std::array<std::string, 22> rows;
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = label2[i].Caption;
    const size_t at = static_cast<size_t>(2 * k);
    for (size_t i = rows.size() - 1; i >= at + 2; --i) rows[i] = rows[i - 2];
    rows[at] = game.frmMDI().Label2.Caption;
    rows[at + 1] = str(n);
    if (!writeLines(highscorePath, std::vector<std::string>(rows.begin(), rows.begin() + 20))) {
        game.ui.msgBox("The high-score table could not be saved to \"" + highscorePath +
                           "\". The table stays as it was; you can try again.",
                       "Highscore", MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) label2[i].Caption = rows[i];
    Command1.Enabled = false;
}

double Form6::heldFortunePart(double part) const {
    double others = 0;
    for (const Label* l : {&scfr, &scki, &scbu[0], &scbu[1], &scbu[2], &scbu[3], &wm[0], &euro[0], &champ[0], &uefa[0],
                           &meis[0], &pok[0]})
        others += roundHalfEven(l->Caption.num());
    // The week's sum leaves out these two; the score counts them.
    const double honours = roundHalfEven(konig[0].Caption.num()) + roundHalfEven(fuja[0].Caption.num());
    const double lo = double(INT32_MIN) - std::min(others, others + honours);
    const double hi = double(INT32_MAX) - std::max(others, others + honours);
    return std::clamp(part, lo, std::max(lo, hi));
}

void Form6::holdFortunePart() {
    // Not a 16-bit number: a fortune beyond 327,670,000 euros must still
    // score its full part rather than stop at 32767.
    const ks::Form5* f5 = game.find<ks::Form5>();
    const double part = f5 ? roundHalfEven(f5->Label1[9].Caption.num() / 10000) : scve.Caption.num();
    scve.Caption = str(heldFortunePart(part));
}

double Form6::rowScore(int k) const {
    if (k < 0 || k > 10) return 0;
    return label2[static_cast<size_t>(2 * k + 1)].Caption.num();
}

} // namespace ks
