/*
 * Checks number parsing and printing, whole-number conversion, control-character stripping,
 * line-file input and output, and RedrawUntil. val reads a lenient numeric prefix, while
 * typedNumber accepts only a whole, plain decimal string. CInt and CLng round half to even and
 * saturate; Int floors and Fix truncates. Line files keep every byte apart from line ends and
 * always write CR LF. RedrawUntil reseeds before every redraw and stops at a cap.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/LineFile.h"
#include "core/Redraw.h"
#include "core/Text.h"
#include "support/Fakes.h"

using namespace ks;

// Blanks inside the number are skipped ("1 2" reads 12), a comma ends it ("1,5" reads 1), and an
// exponent with no digits is ignored ("2E" reads 2).
TEST(Text, ValReadsTheNumericPrefixIgnoringBlanks) {
    struct Case { const char* in; double out; } cases[] = {
        {" 17 ", 17}, {"-700 ", -700}, {"", 0}, {"   ", 0}, {"abc", 0}, {"12abc", 12},
        {"1 2", 12}, {"0.5", 0.5}, {".5", 0.5}, {"-", 0}, {"+3", 3}, {"1e3", 1000}, {"2E", 2},
        {"3.5.1", 3.5}, {"1,5", 1}, {"  -12.25  ", -12.25},
        // Beyond a double: too small is 0, too large the largest double.
        {"1e-400", 0}, {"-1e-400", 0}, {"0.0000000001e-320", 0}, {"1e400", 1.7976931348623157e308},
        {"-123e350", -1.7976931348623157e308},
    };
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so 0.5 and 1e3
    // compare exactly enough.
    for (auto& c : cases) EXPECT_DOUBLE_EQ(val(c.in), c.out) << '"' << c.in << '"';
}

// typedNumber returns nullopt unless the whole string, blanks and tabs aside, is an optional sign
// followed by digits, with digits on both sides of any point; 400 nines overflow and are rejected
// too.
TEST(Text, TypedNumbersAreReadStrictly) {
    struct Case { std::string in; std::optional<double> out; } cases[] = {
        {"100", 100}, {"  -5 ", -5}, {"+3", 3}, {"2.7", 2.7}, {"0.5", 0.5}, {"\t42\t", 42}, {"-0", 0},
        {"", {}}, {"   ", {}}, {"abc", {}}, {"12abc", {}}, {"nan", {}}, {"inf", {}}, {"-inf", {}},
        {"0x10", {}}, {"1e3", {}}, {".5", {}}, {"5.", {}}, {"1 000", {}}, {"1,5", {}}, {"--1", {}},
        {"+", {}}, {std::string(400, '9'), {}},
    };
    for (auto& c : cases) EXPECT_EQ(typedNumber(c.in), c.out) << '"' << c.in << '"';
    // sat64 holds values at the int64 limits and turns NaN into 0; add64 saturates instead of
    // wrapping.
    EXPECT_EQ(sat64(12000000000.0), 12000000000);
    EXPECT_EQ(sat64(2.5), 2);
    EXPECT_EQ(sat64(1e30), INT64_MAX);
    EXPECT_EQ(sat64(-1e30), INT64_MIN);
    EXPECT_EQ(sat64(std::nan("")), 0);
    EXPECT_EQ(add64(INT64_MAX - 1, 5), INT64_MAX);
    EXPECT_EQ(add64(INT64_MIN + 1, -5), INT64_MIN);
    EXPECT_EQ(add64(12000000000, -2), 11999999998);
}

// The table shows the three rules side by side. At -0.5, Int gives -1 (floor), Fix gives 0
// (truncation) and CInt gives 0 (half to even). Only CInt clamps, to the 16-bit range, so 40000
// becomes 32767.
TEST(Text, WholeNumberConversionsRoundHalfToEvenAndSaturate) {
    struct Case { double in; int cint; double intPart; double fix; } cases[] = {
        {0.5, 0, 0, 0}, {1.5, 2, 1, 1}, {2.5, 2, 2, 2}, {-0.5, 0, -1, 0}, {-1.5, -2, -2, -1},
        {-2.5, -2, -3, -2}, {2.4999, 2, 2, 2}, {-3.7, -4, -4, -3}, {40000, 32767, 40000, 40000},
        {-40000, -32768, -40000, -40000},
    };
    for (auto& c : cases) {
        EXPECT_EQ(CInt(c.in), c.cint) << c.in;
        EXPECT_EQ(Int(c.in), c.intPart) << c.in;
        EXPECT_EQ(Fix(c.in), c.fix) << c.in;
    }
    // CLng rounds the same way but clamps to 32 bits, so 1e12 becomes 2147483647.
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(CLng(3.5), 4);
    EXPECT_EQ(CLng(1e12), 2147483647);
    // Where code needs an int: the whole part, held within 32 bits first.
    for (auto [in, out] : {std::pair{5e9, 2147483647}, std::pair{-5e9, -2147483647 - 1}, std::pair{-1.5, -2},
                           std::pair{std::nan(""), 0}, std::pair{99.9, 99}})
        EXPECT_EQ(clampedInt(in), out) << in;
}

// Captions carry no padding. The saved form ends with a blank and puts a blank before non-negative
// numbers in place of a sign. 1/3 prints to 15 significant digits.
TEST(Text, NumbersPrintForCaptionsAndSavedGames) {
    struct Case { double in; const char* caption; const char* saved; } cases[] = {
        {17, "17", " 17 "}, {0, "0", " 0 "}, {-700, "-700", "-700 "}, {-3, "-3", "-3 "},
        {0.5, "0.5", " 0.5 "}, {123456789012345, "123456789012345", " 123456789012345 "},
        {1.0 / 3, "0.333333333333333", " 0.333333333333333 "},
    };
    for (auto& c : cases) {
        EXPECT_EQ(str(c.in), c.caption);
        EXPECT_EQ(saveNum(c.in), c.saved);
    }
}

// Removes CR, LF, tab and DEL but keeps non-ASCII characters such as ü.
TEST(Text, PlayerTextLosesControlCharacters) {
    EXPECT_EQ(stripControl("Jo\r\nhn\tX\x7f"), "JohnX");
    EXPECT_EQ(stripControl("Müller"), "Müller");
}

// The lines read back equal the ones written, while on disk each character takes one byte and
// every line, even the empty one and the last, ends in CR LF.
TEST(LineFile, RoundTripsWindows1252WithCrLf) {
    test::TempFolder dir;
    std::vector<std::string> lines = {"Müller", "€ 5", "", "end"};
    ASSERT_TRUE(writeLines(dir.file("a.txt"), lines));
    auto raw = readLines(dir.file("a.txt"));
    ASSERT_TRUE(raw);
    EXPECT_EQ(*raw, lines);
    // On disk: one byte per character and CR LF after every line.
    std::ifstream f(dir.file("a.txt"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "M\xFCller\r\n\x80 5\r\n\r\nend\r\n");
}

// Bytes 1 to 255, except CR and LF, are read and written back unchanged.
TEST(LineFile, EveryByteButTheLineEndsComesBackAsItWas) {
    test::TempFolder dir;
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') bytes.push_back(static_cast<char>(b));
    dir.write("in.txt", bytes + "\r\n");
    auto lines = readLines(dir.file("in.txt"));
    ASSERT_TRUE(lines);
    ASSERT_TRUE(writeLines(dir.file("out.txt"), *lines));
    std::ifstream f(dir.file("out.txt"), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()), bytes + "\r\n");
}

// fileErrorText turns errno values into the text shown to the player; writeLines puts the same
// text into the optional why string.
TEST(LineFile, WriteFailuresNameTheirCause) {
    struct Case { int err; const char* text; } cases[] = {
        {ENOSPC, "the disk is full"},
        {EACCES, "the folder is write-protected or you may not write there"},
        {EROFS, "the drive is read-only"},
        {ENOENT, "the folder does not exist"},
    };
    for (auto& c : cases) EXPECT_EQ(fileErrorText(c.err), c.text);
    test::TempFolder dir;
    std::string why;
    EXPECT_FALSE(writeLines(dir.file("no/such/folder/x.txt"), {"x"}, &why));
    EXPECT_EQ(why, "the folder does not exist");
}

// CR alone, LF alone and CR LF each end a line, and a last line with no ending is still returned.
// Missing files and folders make readLines and writeLines fail instead of returning empty results.
TEST(LineFile, AnyLineEndEndsALineAndMissingFilesAreReported) {
    test::TempFolder dir;
    dir.write("b.txt", "a\rb\nc\r\nd");
    auto lines = readLines(dir.file("b.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(readLines(dir.file("missing.txt")));
    EXPECT_FALSE(writeLines(dir.file("no/such/folder/x.txt"), {"x"}));
}

// The predicate first holds on the third draw, 0.7, and two reseeds are counted, one before each
// redraw.
TEST(Redraw, ReseedsBetweenDrawsAndKeepsTheLastDrawAtTheCap) {
    test::ScriptedRandom rnd;
    rnd.push({0.1, 0.2, 0.7});
    EXPECT_EQ(RedrawUntil(rnd, [&] { return rnd.Rnd(); }, [](double v) { return v > 0.5; }), 0.7);
    EXPECT_EQ(rnd.reseeds, 2);

    rnd.reseeds = 0;
    rnd.push({0.1, 0.2, 0.3});
    // The predicate never holds, so the third draw is returned at a cap of 3; with the true
    // argument, three reseeds are counted.
    EXPECT_EQ(RedrawUntil(rnd, [&] { return rnd.Rnd(); }, [](double) { return false; }, true, 3), 0.3);
    EXPECT_EQ(rnd.reseeds, 3);
}
