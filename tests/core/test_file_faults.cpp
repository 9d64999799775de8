// Faults found in the file readers while fuzzing them. Each case is disabled until
// the reader it names is mended; the fix enables it.

#include <gtest/gtest.h>

#include <limits>

#include "core/LineFile.h"
#include "core/Text.h"

using namespace ks;

// A saved game whose player name holds one of the five bytes Windows-1252
// leaves unassigned loads, but its next save writes "?" there: loading and
// saving a file must give back its bytes.
TEST(FileFaults, UnassignedWindows1252BytesComeBackUnchanged) {
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(byte)), byte) << static_cast<int>(b);
    }
}

// A number too small for a double is as good as 0, not the largest double.
TEST(FileFaults, ANumberTooSmallToHoldReadsAsZero) {
    EXPECT_EQ(val("1e-400"), 0.0);
    EXPECT_EQ(val("-1e-400"), 0.0);
    EXPECT_EQ(val(" 1e400 "), std::numeric_limits<double>::max());
}
