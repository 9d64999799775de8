#pragma once
// The career-score screen: the parts of the career score, the score as last
// summed, its rank title, the clubs of the career, why a career ended, and the
// high-score table "The best of all times" read from score.high.

#include <array>
#include <string>

#include "core/Controls.h"
#include "core/Game.h"

namespace ks {

// Who names the rank: the toolbar's Highscore key spells one band in lower
// case ("wood foot"), the career-score screen does not ("Wood foot").
enum class RankWording { Screen, Toolbar };

// The rank title a career score earns. The one ladder for every place that
// names a rank (the career-score screen and the toolbar's Highscore key).
std::string RankTitle(double score, RankWording wording = RankWording::Screen);

// The career score, like every score of the high-score table, is a 32-bit
// whole number. Of its parts only the fortune's can outgrow that range (a
// fortune at the money's ceiling is worth ten billion points), so it alone is
// held, and only where its sum with the other parts as they stand would leave
// the range: the score is the plain sum wherever that sum exists, and always
// the sum of the parts the screen shows.
class Form6 : public Screen {
public:
    explicit Form6(Game& g);
    void Form_Load() override;
    // Made ahead, it must equal a new record after any amount of play: compared
    // member by member as declared, so a member added later is compared too.
    bool operator==(const Form6&) const = default;

    // All score captions are whole numbers as decimal text, "0" at creation.
    Label score;                 // the career score as last summed by the toolbar
    Label scfr;                  // wife part
    Label scki;                  // children part
    Label scve;                  // fortune part: fortune / 10000, halves to even, held by heldFortunePart
    std::array<Label, 4> scbu;   // goal points by competition: 0 league, 1 cup, 2 European, 3 national
    // The career honours: element 0 the points they brought, 1 how many were won.
    std::array<Label, 2> wm;     // World's champion, 60 points each
    std::array<Label, 2> euro;   // European champion, 40
    std::array<Label, 2> champ;  // Champions League, 35
    std::array<Label, 2> uefa;   // UEFA cup, 25
    std::array<Label, 2> meis;   // League champion, 30
    std::array<Label, 2> pok;    // Cup-winner, 20
    std::array<Label, 2> konig;  // Top scorer, 80
    std::array<Label, 2> fuja;   // Player of the year, 50
    Label staver;                // the clubs of the career in order: "* first * second * ..."; "" at creation
    Label endb;                  // why the career ended; "" while it runs

    // Headings, and at 20 the rank title ("dishwasher" at creation):
    // 0 "Current Score", 1 "Private", 2 "Wife", 3 "Children", 4 "Fortune",
    // 5 "Sporting", 6 "National League goals", 7 "National team goals",
    // 8 "Cup goals", 9 "International goals", 10 "Title", 11 "League champion",
    // 12 "World's champion", 13 "European champion", 14 "Cup-winner",
    // 15 "UEFA cup", 16 "Champions League", 17 "Top scorer",
    // 18 "Player of the year", 19 "judgment:", 21 "The best of all times",
    // 22 "Your teams:".
    std::array<Label, 23> Label1;

    // The high-score table: row k (0 = best) has its name at 2k and its score
    // at 2k + 1. Elements 20 and 21 are a hidden eleventh row that takes the
    // row pushed out below the tenth; it is never shown nor written.
    std::array<Label, 22> label2;
    Button Command1;      // "Highscore update"; enabled = an update is offered
    double ascore = 0;    // the score at the last high-score update
    double nscore = 0;    // the week's career score for the update test
    // Where the table was read from and is written back to; taken at creation.
    std::string highscorePath;

    // "Highscore update": enters the career into the table when its score
    // beats a row, and writes the table back to the file.
    void Command1_Click();

    // Sets the rank title from the score as last summed; it does not sum.
    void totalscore();
    // The score of table row k (0 = best) as a number; a score that is not a number counts 0.
    double rowScore(int k) const;
    // The fortune's part as it may stand beside the other parts: held where
    // the career score, or the week's sum without the top-scorer and
    // player-of-the-year points, would leave the 32-bit range.
    double heldFortunePart(double part) const;
    // Writes the fortune's part from the fortune line of the private screen,
    // held beside the other parts as they stand now; each of them runs it at
    // every change, so what a save holds is what its load works out again.
    void holdFortunePart();
};

} // namespace ks
