// "Highscore update": the career enters "The best of all times" and the table
// is written back to score.high, or, when the file cannot be written, nothing
// changes but a message.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "life/Form6.h"
#include "shell/frmMDI.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

class HighScore : public test::GameFixture {
protected:
    // Ten rows, best first: "Legend 1" 1000, "Legend 2" 900, ... "Legend 10" 100.
    void SetUp() override {
        std::string file;
        for (int k = 1; k <= 10; ++k) file += "Legend " + std::to_string(k) + "\r\n" + std::to_string(1100 - 100 * k) + "\r\n";
        folder.write("score.high", file);
        game.frmMDI().Label2.Caption = "Kai Kestrel";
    }
    Form6& f6() { return game.Form6(); }
    // Presses "Highscore update" with the score the toolbar last summed.
    void press(const char* sum) {
        f6().score.Caption = sum;
        f6().Command1_Click();
    }
    std::string fileBytes() const {
        std::ifstream f(folder.file("score.high"), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // The table as "name score" per row, rows joined by "|".
    std::string rows() {
        std::string s;
        for (size_t k = 0; k < 10; ++k)
            s += (k ? "|" : "") + f6().label2[2 * k].Caption.str() + " " + f6().label2[2 * k + 1].Caption.str();
        return s;
    }
    std::string rowsOfFile() const {
        std::string s, bytes = fileBytes();
        size_t k = 0;
        for (size_t at = 0; at < bytes.size(); ++k) {
            size_t end = bytes.find("\r\n", at);
            if (end == std::string::npos) return s + "<no CR LF>";
            s += (k == 0 ? "" : k % 2 ? " " : "|") + bytes.substr(at, end - at);
            at = end + 2;
        }
        return k == 20 ? s : s + "<" + std::to_string(k) + " lines>";
    }
};

const std::string kLegends = "Legend 1 1000|Legend 2 900|Legend 3 800|Legend 4 700|Legend 5 600|Legend 6 500|"
                             "Legend 7 400|Legend 8 300|Legend 9 200|Legend 10 100";

} // namespace

TEST_F(HighScore, ACareerEntersBelowTheFirstRowItBeats) {
    struct Case {
        const char* score;
        const char* table;   // the rows afterwards
        bool entered;
        const char* pushedOut; // the hidden eleventh row
    } cases[] = {
        {"1250.7", "Kai Kestrel 1250|Legend 1 1000|Legend 2 900|Legend 3 800|Legend 4 700|Legend 5 600|Legend 6 500|"
                   "Legend 7 400|Legend 8 300|Legend 9 200",
         true, "Legend 10 100"},
        // Equal to row 3: the older entry stays above.
        {"800", "Legend 1 1000|Legend 2 900|Legend 3 800|Kai Kestrel 800|Legend 4 700|Legend 5 600|Legend 6 500|"
                "Legend 7 400|Legend 8 300|Legend 9 200",
         true, "Legend 10 100"},
        {"101", "Legend 1 1000|Legend 2 900|Legend 3 800|Legend 4 700|Legend 5 600|Legend 6 500|Legend 7 400|"
                "Legend 8 300|Legend 9 200|Kai Kestrel 101",
         true, "Legend 10 100"},
        // Equal to the last row: not entered, and the button stays.
        {"100", kLegends.c_str(), false, " 0"},
        {"-40", kLegends.c_str(), false, " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        game.discardAll();
        game.collectGarbage();
        game.frmMDI().Label2.Caption = "Kai Kestrel";
        SetUp();
        press(c.score);
        const double n = std::floor(std::stod(c.score));
        EXPECT_EQ(f6().ascore, n);
        EXPECT_EQ(f6().nscore, n);
        EXPECT_EQ(rows(), c.table);
        EXPECT_EQ(rowsOfFile(), c.table);
        EXPECT_EQ(f6().label2[20].Caption.str() + " " + f6().label2[21].Caption.str(), c.pushedOut);
        EXPECT_EQ(f6().Command1.Enabled, !c.entered);
        EXPECT_TRUE(ui.boxes.empty());
    }
}

TEST_F(HighScore, AnEmptyTableTakesAnyPositiveScoreAndAPlayerMayHoldSeveralRows) {
    std::filesystem::remove(folder.file("score.high"));
    press("0");
    EXPECT_TRUE(f6().Command1.Enabled) << "0 does not beat an empty row";
    EXPECT_FALSE(std::filesystem::exists(folder.file("score.high")));
    press("180");
    EXPECT_FALSE(f6().Command1.Enabled);
    press("240");
    EXPECT_EQ(rows(), "Kai Kestrel 240|Kai Kestrel 180| 0| 0| 0| 0| 0| 0| 0| 0");
    EXPECT_EQ(rowsOfFile(), rows());
    // The file is the table whole: twenty lines, each ended by CR LF.
    EXPECT_EQ(fileBytes(), "Kai Kestrel\r\n240\r\nKai Kestrel\r\n180\r\n" + [] {
        std::string s;
        for (int k = 0; k < 8; ++k) s += "\r\n0\r\n";
        return s;
    }());

    // The next career reads what this one left behind.
    game.discardAll();
    game.collectGarbage();
    EXPECT_EQ(rows(), "Kai Kestrel 240|Kai Kestrel 180| 0| 0| 0| 0| 0| 0| 0| 0");
    EXPECT_TRUE(f6().Command1.Enabled);
    EXPECT_EQ(f6().ascore, 0);
}

TEST_F(HighScore, AFailedWriteKeepsTableFileAndButtonAndSaysSo) {
    const std::string before = fileBytes();
    // The table was read from the program's folder; the write goes where no
    // folder exists, so it fails and the file that was read stays as it was.
    f6().highscorePath = folder.file("gone/score.high");
    press("950");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find("could not be saved"), std::string::npos) << ui.boxes[0].text;
    EXPECT_EQ(ui.boxes[0].title, "Highscore");
    EXPECT_EQ(rows(), kLegends);
    EXPECT_EQ(f6().label2[20].Caption, "");
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(f6().Command1.Enabled);
    EXPECT_EQ(f6().ascore, 950);

    // Once the file can be written, a second press enters the career once.
    f6().highscorePath = folder.file("score.high");
    press("950");
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(rows(), "Legend 1 1000|Kai Kestrel 950|Legend 2 900|Legend 3 800|Legend 4 700|Legend 5 600|"
                      "Legend 6 500|Legend 7 400|Legend 8 300|Legend 9 200");
    EXPECT_EQ(rowsOfFile(), rows());
    EXPECT_FALSE(f6().Command1.Enabled);
}

// The table's file holds each score as a whole number in decimal digits. A
// score line that is not one is read as the whole number below it, held in
// the range the career score is summed in, so the screen and the next
// rewrite show digits only, never a fraction or an exponent.
TEST_F(HighScore, AScoreLineIsReadAsAWholeNumberAndWrittenBackInDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"42.5", "42"},
        {"99999999999999999999", "2147483647"},
        {"1e400", "2147483647"},
        {"-1e400", "-2147483648"},
        {"-7.5", "-8"},
        {"2e3", "2000"},
        {" 250 ", "250"},
        {"0.999", "0"},
        {"1e-400", "0"},
        {"nan", "0"},
        {"abc", "0"},
    };
    for (auto& [line, whole] : cases) {
        SCOPED_TRACE(line);
        // Row 9 holds the score under test; an entry at row 1 moves it to row 10.
        std::string file;
        for (int k = 1; k <= 10; ++k)
            file += "Legend " + std::to_string(k) + "\r\n" + (k == 9 ? std::string(line) : std::to_string(1100 - 100 * k)) + "\r\n";
        folder.write("score.high", file);
        game.discardAll();
        game.collectGarbage();
        EXPECT_EQ(f6().label2[17].Caption, whole);
        EXPECT_EQ(f6().rowScore(8), std::stod(whole));
        press("100000");
        ASSERT_TRUE(ui.boxes.empty());
        EXPECT_EQ(f6().label2[19].Caption, whole);
        const std::string written = rowsOfFile();
        EXPECT_EQ(written.substr(written.rfind('|')), "|Legend 9 " + std::string(whole)) << written;
    }
}
