// The high-score table "score.high", read when the career-score screen first
// opens. The reader refuses no file: it takes what it can, so the rule is
// that whatever the file holds, the table is ten rows of a name and a score
// that is a number, the hidden eleventh row stays empty, and the screen
// shows the table and a rank title.

#include "FuzzGame.h"

#include <cmath>

#include "core/Text.h"
#include "life/Form6.h"
#include "shell/Toolbar.h"

using namespace ks;
using namespace ks::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteFile(PathOf("score.high"), data, size);
    Session s;
    s.startCareer();
    toolbarHighscore(s.game);

    Form6& f6 = s.game.Form6();
    Require(f6.Visible, "the career-score screen shows");
    for (int k = 0; k < 10; ++k) {
        const auto& name = f6.label2[static_cast<size_t>(2 * k)].Caption.str();
        const auto& score = f6.label2[static_cast<size_t>(2 * k + 1)].Caption.str();
        Require(name.find_first_of("\r\n") == std::string::npos, "a name in the table holds a line break");
        Require(str(val(score)) == score, "the score of row " + std::to_string(k + 1) + " is not a number: \"" + score + "\"");
        Require(std::isfinite(f6.rowScore(k)), "the score of row " + std::to_string(k + 1) + " is not finite");
    }
    Require(f6.label2[20].Caption.str().empty() && f6.label2[21].Caption.str() == "0", "the hidden row was filled");
    Require(!f6.label2[20].Visible && !f6.label2[21].Visible, "the hidden row shows");
    Require(!f6.Label1[20].Caption.str().empty(), "the career has no rank title");
    return 0;
}
