/*
 * Runs SetUpLeagueMatchDay for match days 1 to 35 of an 18-club league and reads the opponent
 * caption after each day. The fixture fills the club list; season() names the own club and steps
 * the match-day counter.
 */
#include <gtest/gtest.h>

#include "match/Form2.h"
#include "state/Form3.h"
#include "week/Week.h"
#include "support/Fakes.h"

using namespace ks;

class LeagueMatchDay : public test::GameFixture {
protected:
    // An 18-club league "C0".."C17"; fixture order is club order reversed.
    void SetUp() override {
        auto& f3 = game.Form3();
        game.LeagueLastIndex = 17;
        f3.List3.Clear();
        f3.List4.Clear();
        for (int i = 0; i <= 17; ++i) {
            // Position i holds C(17-i): position 0 is C17, position 5 is C12 and position 17 is
            // C0.
            f3.List3.AddItem("C" + std::to_string(17 - i));
            f3.List4.AddItem(std::to_string(40 + i));
        }
    }
    // The opponents of match days 1 to 2G+1 for the own club at fixture position k.
    std::vector<std::string> season(int k) {
        auto& f2 = game.Form2();
        auto& f3 = game.Form3();
        f3.Label1[2].Caption = f3.List3.List(k);
        f2.a = 1;
        std::vector<std::string> out;
        for (int d = 1; d <= 35; ++d) {
            f2.Spieltag = static_cast<int16_t>(d);
            SetUpLeagueMatchDay(game);
            out.push_back(f3.Label1[4].Caption);
        }
        return out;
    }
};

TEST_F(LeagueMatchDay, EachHalfMeetsEveryOtherClubOnce) {
    // Both ends of the fixture list and one position inside it.
    for (int k : {0, 5, 17}) {
        SCOPED_TRACE(k);
        auto days = season(k);
        std::vector<std::string> expectHalf;
        for (int i = 0; i <= 17; ++i)
            if (i != k) expectHalf.push_back("C" + std::to_string(17 - i));
        // For k = 5 the first half runs C17 to C13, then C11 to C0, skipping the own club C12.
        EXPECT_EQ(std::vector<std::string>(days.begin(), days.begin() + 17), expectHalf);
        EXPECT_EQ(std::vector<std::string>(days.begin() + 17, days.begin() + 34), expectHalf);
        EXPECT_EQ(days[34], ""); // the season-end set-up runs past the list
        EXPECT_EQ(game.Form2().a, 1);
    }
    EXPECT_EQ(game.Form2().Label2[0].Caption, "match day");
    EXPECT_EQ(game.Form3().Label1[7].Caption, "35");
    EXPECT_TRUE(game.Form2().start.Visible);
}
