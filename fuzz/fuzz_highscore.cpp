// The high-score table "score.high", read when the career-score screen first
// opens. The reader refuses no file: it takes what it can, so the rule is
// that whatever the file holds, the table is ten rows of a name and a whole
// score, the hidden eleventh row stays empty, and the screen shows the table
// and a rank title. A career that then enters the table has it written back
// in the file's own form: twenty lines, each ended by CR LF, a name and a
// score in decimal digits per row.

#include "FuzzGame.h"

#include <cmath>
#include <string>

#include "core/Text.h"
#include "life/Form6.h"
#include "shell/Toolbar.h"

using namespace ks;
using namespace ks::fuzz;

namespace {

// Decimal digits, with a minus sign when negative, and nothing else.
bool wholeInDigits(const std::string& s) {
    size_t first = !s.empty() && s[0] == '-' ? 1 : 0;
    if (first == s.size()) return false;
    for (size_t i = first; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = PathOf("score.high");
    WriteFile(path, data, size);
    Session s;
    s.startCareer();
    toolbarHighscore(s.game);

    Form6& f6 = s.game.Form6();
    Require(f6.Visible, "the career-score screen shows");
    for (int k = 0; k < 10; ++k) {
        const auto& name = f6.label2[static_cast<size_t>(2 * k)].Caption.str();
        const auto& score = f6.label2[static_cast<size_t>(2 * k + 1)].Caption.str();
        const std::string row = "row " + std::to_string(k + 1);
        Require(name.find_first_of("\r\n") == std::string::npos, "the name of " + row + " holds a line break");
        Require(wholeInDigits(score), "the score of " + row + " is not a whole number in digits: \"" + score + "\"");
        Require(std::isfinite(f6.rowScore(k)), "the score of " + row + " is not finite");
    }
    Require(f6.label2[20].Caption.str().empty() && f6.label2[21].Caption.str() == "0", "the hidden row was filled");
    Require(!f6.label2[20].Visible && !f6.label2[21].Visible, "the hidden row shows");
    Require(!f6.Label1[20].Caption.str().empty(), "the career has no rank title");

    // A career with the best score there can be enters the table unless every
    // row already holds it, and the table is written whole.
    f6.score.Caption = "2147483647";
    f6.Command1_Click();
    if (f6.Command1.Enabled) return 0;
    const std::string bytes = ReadFile(path);
    size_t at = 0;
    for (int line = 0; line < 20; ++line) {
        const size_t end = bytes.find("\r\n", at);
        Require(end != std::string::npos, "the written table ends after " + std::to_string(line) + " lines");
        const std::string text = bytes.substr(at, end - at);
        Require(text.find_first_of("\r\n") == std::string::npos, "line " + std::to_string(line + 1) + " of the written table holds a lone line break");
        if (line % 2)
            Require(wholeInDigits(text), "the written score on line " + std::to_string(line + 1) + " is not a whole number in digits: \"" + text + "\"");
        at = end + 2;
    }
    Require(at == bytes.size(), "the written table holds more than twenty lines");
    return 0;
}
