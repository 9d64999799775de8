#include <gtest/gtest.h>

#include "match/Form2.h"
#include "support/Fakes.h"

using namespace ks;

using ScorePictures = test::GameFixture;

namespace {
// The number of the one picture on view; 0 when none or several are.
int shownPicture(Form2& f) {
    int shown = 0, n = 1;
    for (const Picture* p : f.images()) {
        if (p->Visible) shown = shown ? -1 : n;
        ++n;
    }
    return shown < 0 ? 0 : shown;
}
} // namespace

TEST_F(ScorePictures, EveryWriteOfEitherScoreShowsThePictureOfTheDifference) {
    Form2& f = game.Form2();
    ASSERT_EQ(shownPicture(f), 1);
    struct Write {
        Label Form2::*score;
        const char* value;
        const char* standing; // own : opponent after the write
        int picture;
    } writes[] = {
        {&Form2::tb, "1", "1:0", 5},    {&Form2::tb, "2", "2:0", 6},   {&Form2::tb, "5", "5:0", 7},
        {&Form2::ta, "4", "5:4", 5},    {&Form2::ta, "5", "5:5", 1},   {&Form2::ta, "5", "5:5", 1},
        {&Form2::ta, "6", "5:6", 3},    {&Form2::ta, "7", "5:7", 2},   {&Form2::ta, "9", "5:9", 4},
        {&Form2::tb, "6", "6:9", 4},    {&Form2::tb, "10", "10:9", 5}, {&Form2::tb, "12", "12:9", 7},
        // A score that is not a whole number may fit no picture: the last one stays.
        {&Form2::tb, "9.5", "9.5:9", 7}, {&Form2::ta, "11.5", "9.5:11.5", 2},
        // The week's reset, one score after the other.
        {&Form2::ta, "0", "9.5:0", 7},  {&Form2::tb, "0", "0:0", 1},
    };
    for (const Write& w : writes) {
        (f.*w.score).Caption = w.value;
        EXPECT_EQ(f.tb.Caption + ":" + f.ta.Caption, w.standing);
        EXPECT_EQ(shownPicture(f), w.picture) << w.standing;
    }
}
