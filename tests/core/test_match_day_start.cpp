/*
 * Tests what one press of the toolbar's "Spiel" button does at the start of a match day, seen
 * through the screens' controls after the press. Each test fills in a finished training week, the
 * player's availability and the relevant board or account fields. It then presses and reads back
 * the line-up, the skills, the money, the share prices and which screens and buttons are open. An
 * accepted press uses exactly four random draws, one per share price. A refused press uses none.
 */
#include <gtest/gtest.h>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/depot.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

// Each test starts from the open training screen and reaches every screen through the game, so the
// accessors return the game's own records.
class MatchDayStart : public test::GameFixture {
protected:
    void SetUp() override {
        openTrainingScreen();
    }
    Form1& f1() { return game.Form1(); }
    Form2& f2() { return game.Form2(); }
    Form4& f4() { return game.Form4(); }
    Form5& f5() { return game.Form5(); }

    // A finished training week: the skills it leads to and its gain.
    void trained(std::array<int, 7> values, int dif) {
        // nT holds the values the week's training leads to; they become the skills in Label3 only
        // when a press is accepted.
        for (size_t i = 0; i < 7; ++i) f1().nT[i].Caption = str(values[i]);
        f1().dif = static_cast<int16_t>(dif);
        // Disabling Command1 marks the week's training as done; tests that want training still
        // open set it back to true.
        f1().Command1.Enabled = false;
    }
    void status(const char* availability, const char* matchesOut) {
        f5().injured[0].Caption = availability;
        f5().injured[1].Caption = matchesOut;
    }
    // An accepted press moves the four share prices: one draw each, here
    // draws that leave the start prices where they are.
    void press() {
        // Draws of 0.5 leave all four start prices unchanged, so a test can read prices such as 14
        // without working out the moves.
        rnd.push({0.5, 0.5, 0.5, 0.5});
        game.frmMDI().tlbMDI_ButtonClick("Spiel");
        // A press that uses fewer or more than four draws shows up here as a leftover or as a
        // failed pop in the fake.
        EXPECT_TRUE(rnd.script.empty()) << "every share draw is used";
    }
    void refusedPress() { game.frmMDI().tlbMDI_ButtonClick("Spiel"); }
    std::array<std::string, 7> skills() {
        std::array<std::string, 7> out;
        for (size_t i = 0; i < 7; ++i) out[i] = f1().Label3[i].Caption;
        return out;
    }
    static std::array<std::string, 7> texts(std::array<int, 7> v) {
        std::array<std::string, 7> out;
        for (size_t i = 0; i < 7; ++i) out[i] = str(v[i]);
        return out;
    }
};

// Read with the cases below, a score of 8 puts the player on the field, 3 to 7 on the bench, and 2
// or less on the stand.
TEST_F(MatchDayStart, SelectionScoreDecidesFieldBenchOrStand) {
    // Score = floor(total / 60) + gain + round(popularity / 6), or / 5 with the
    // national coach; halves round to the even neighbour.
    struct Case {
        const char* what;
        int total, dif, trbo, nabo;
        int16_t kind;
        const char* place;
    } cases[] = {
        {"359/60 is 5: 5 + 3 + 0 = 8", 359, 3, 2, 0, Competition::League, "on the field"},
        {"419/60 rounds down to 6: 7", 419, 1, 0, 0, Competition::League, "on the bench"},
        {"3/6 = 0.5 rounds to 0: 7", 360, 1, 3, 0, Competition::League, "on the bench"},
        {"9/6 = 1.5 rounds to 2: 8", 360, 0, 9, 0, Competition::Cup, "on the field"},
        {"15/6 = 2.5 rounds to 2: 7", 360, -1, 15, 0, Competition::League, "on the bench"},
        {"-3/6 = -0.5 rounds to 0: 3", 180, 0, -3, 0, Competition::European, "on the bench"},
        {"-9/6 = -1.5 rounds to -2: 2", 180, 1, -9, 0, Competition::League, "on the stand"},
        {"negative score", 0, -5, 0, 0, Competition::League, "on the stand"},
        {"national: 7/5 rounds to 1: 8", 360, 1, -20, 7, Competition::National, "on the field"},
        {"national: -13/5 rounds to -3: 2", 360, -1, 20, -13, Competition::National, "on the stand"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Six skills of 60 with c.total as the seventh value, so only the total and the gain move
        // the score.
        trained({60, 60, 60, 60, 60, 60, c.total}, c.dif);
        f4().trbo.Caption = str(c.trbo);
        f4().nabo.Caption = str(c.nabo);
        f2().Spielart = c.kind;
        f2().halftime = 0;
        // spi and spito hold the per-competition counts, indexed by Spielart; they start at 4 and
        // 40 so that a single increment is visible.
        for (size_t k = 0; k < 4; ++k) {
            f4().spi[k].Caption = "4";
            f4().spito[k].Caption = "40";
        }
        press();
        EXPECT_EQ(f2().aufg.Caption, c.place);
        bool played = std::string(c.place) == "on the field";
        for (size_t k = 0; k < 4; ++k) {
            // Only a match actually played on the field counts, and only in its own competition's
            // slot.
            bool counted = played && k == static_cast<size_t>(c.kind);
            EXPECT_EQ(f4().spi[k].Caption, counted ? "5" : "4") << k;
            EXPECT_EQ(f4().spito[k].Caption, counted ? "41" : "40") << k;
        }
        // Only national matches get 45 as the end of the half; every other kind keeps the 0 set
        // above.
        EXPECT_EQ(f2().halftime, c.kind == Competition::National ? 45 : 0);
    }
}

TEST_F(MatchDayStart, AnInjuryIsServedOneMatchAtATime) {
    struct Case {
        const char* out;
        std::array<int, 7> trained;
        std::array<int, 7> after; // skills once the injured week is served
        const char* outAfter;
        const char* availability;
        int16_t ausf;
    } cases[] = {
        // Fitness builds up; skills of 55 and more fade by 10, lower ones stay.
        {"3", {60, 55, 54, 70, 80, 88, 407}, {50, 45, 54, 60, 70, 93, 372}, "2", "injured", 2},
        {"1", {40, 50, 54, 30, 20, 90, 284}, {40, 50, 54, 30, 20, 90, 284}, "0", "healthy", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.out);
        // The gain of 9 is passed but plays no part in the outcome, since an injured player is not
        // scored for the line-up.
        trained(c.trained, 9);
        // An injured player is not sent back to training, even while it is open.
        f1().Command1.Enabled = true;
        status("injured", c.out);
        press();
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_TRUE(f2().Visible);
        EXPECT_EQ(f2().aufg.Caption, "injured");
        EXPECT_EQ(skills(), texts(c.after));
        EXPECT_EQ(f5().injured[1].Caption, c.outAfter);
        EXPECT_EQ(f5().injured[0].Caption, c.availability);
        // ausf follows the matches still to be missed after this one is served.
        EXPECT_EQ(f2().ausf, c.ausf);
        // The status panel shows the total before the injury's changes.
        EXPECT_EQ(game.frmMDI().Label4.Caption, str(c.trained[6]));
    }
}

TEST_F(MatchDayStart, ABanIsServedInLeagueAndCupMatchesOnly) {
    struct Case {
        int16_t kind;
        const char* out;
        const char* place;
        const char* outAfter;
        const char* availability;
        int16_t ausf;
    } cases[] = {
        {Competition::League, "2", "barred", "1", "barred", 1},
        {Competition::Cup, "1", "barred", "0", "healthy", 0},
        // Elsewhere the ban waits and the line-up stands.
        {Competition::European, "1", "on the bench", "1", "barred", 1},
        {Competition::National, "2", "on the bench", "2", "barred", 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.kind);
        trained({60, 60, 60, 60, 60, 60, 360}, 0);
        f4().trbo.Caption = "0";
        f4().nabo.Caption = "0";
        f2().Spielart = c.kind;
        status("barred", c.out);
        press();
        EXPECT_EQ(f2().aufg.Caption, c.place);
        EXPECT_EQ(f5().injured[1].Caption, c.outAfter);
        EXPECT_EQ(f5().injured[0].Caption, c.availability);
        EXPECT_EQ(f2().ausf, c.ausf);
    }
}

TEST_F(MatchDayStart, OpenTrainingIsRefusedAfterTheMenusLockAndTheFitnessTopUp) {
    // A barred player still owes training, so this refusal shows that a ban alone does not excuse
    // it.
    status("barred", "1"); // only an injury excuses the player from training
    trained({70, 70, 70, 70, 70, 70, 420}, 5);
    f1().Command1.Enabled = true;
    // Fitness starts at 45 and total at 345; the refusal tops fitness up to 50 and raises the
    // total by the same 5.
    const int before[7] = {60, 60, 60, 60, 60, 45, 345};
    for (size_t i = 0; i < 7; ++i) f1().Label3[i].Caption = str(before[i]);
    // A match day other than 0 shows the board's start button, and the refusal leaves that in
    // place.
    f2().Spieltag = 4;
    game.show(game.Form3());
    // Label1(7) is left at 1000 after the refusal, which shows that no money is booked.
    game.Form5().Label1[7].Caption = "1000";

    refusedPress(); // no draws: the share prices do not move
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "You'd better be training some more.");
    EXPECT_EQ(ui.boxes[0].title, "no Training");
    EXPECT_EQ(ui.boxes[0].buttons, MsgButtons::OK);
    EXPECT_EQ(skills(), texts({60, 60, 60, 60, 60, 50, 350}));
    EXPECT_TRUE(f1().Visible);
    // The training screen is brought to the front at the corner so the player can finish the week
    // there.
    EXPECT_EQ(game.zOrder().back(), &f1());
    EXPECT_EQ(f1().Left, 0);
    EXPECT_EQ(f1().Top, 0);
    EXPECT_TRUE(game.Form3().Visible) << "nothing else is hidden";
    EXPECT_FALSE(f2().Visible);
    // The board's buttons and the menu lock are set before the check.
    EXPECT_TRUE(f2().start.Visible);
    EXPECT_FALSE(f2().Command1.Visible);
    auto& mdi = game.frmMDI();
    for (const MenuItem* m : {&mdi.mnuNeu, &mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnutor}) EXPECT_FALSE(m->Enabled);
    // Unlike an accepted press, a refusal leaves toolbar buttons 1 to 19 open.
    for (size_t p = 1; p <= 19; ++p) EXPECT_TRUE(mdi.tlbMDI.Buttons[p].Enabled) << p;
    EXPECT_EQ(game.Form5().Label1[7].Caption, "1000");
    // 14 is the start price of the first share, unchanged because a refused press draws nothing.
    EXPECT_EQ(game.depot().tkurs[0].Caption, "14");

    // Fitness 50 is not below 50: a second refusal changes nothing more.
    refusedPress();
    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(skills(), texts({60, 60, 60, 60, 60, 50, 350}));
}

TEST_F(MatchDayStart, AnAcceptedPressOpensTheMatchDayAndLocksTheWeek) {
    // Match day 0 offers the board's Command1; any other day offers start.
    struct Case { int16_t day; bool go; } boards[] = {{0, false}, {5, true}};
    for (auto& b : boards) {
        SCOPED_TRACE(b.day);
        auto& mdi = game.frmMDI();
        for (size_t p = 1; p <= 19; ++p) mdi.tlbMDI.Buttons[p].Enabled = true;
        // These screens are shown first so the test can check that the press hides them, leaving
        // only the match-day screen.
        for (Screen* s : std::initializer_list<Screen*>{&f1(), &game.Form6(), &game.erg()}) game.show(*s);
        trained({61, 62, 63, 64, 65, 66, 381}, 4);
        f1().Label3[5].Caption = "49"; // topped up, then replaced by the trained value
        f1().nTb.Visible = true;
        f2().Spieltag = b.day;
        f2().Left = 80;

        press();
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_TRUE(snd.played.empty());
        // The match-day screen alone, in front, at the corner, with the board's one button.
        EXPECT_EQ(game.zOrder().back(), &f2());
        EXPECT_EQ(f2().Left, 0);
        for (Screen* s : game.zOrder())
            EXPECT_TRUE(!s->inSwitchSet() || s->Visible == (s == &f2())) << s->name();
        EXPECT_EQ(f2().start.Visible, b.go);
        EXPECT_EQ(f2().Command1.Visible, !b.go);
        // The trained values become the skills; next week's training is open.
        EXPECT_EQ(skills(), texts({61, 62, 63, 64, 65, 66, 381}));
        EXPECT_EQ(mdi.Label4.Caption, "381");
        EXPECT_FALSE(f1().nTb.Visible);
        // The trained values are hidden once they are taken over as skills.
        for (auto& l : f1().nT) EXPECT_FALSE(l.Visible);
        EXPECT_TRUE(f1().Command1.Enabled);
        // Nothing leads away until the week is closed.
        for (size_t p = 1; p <= 19; ++p) EXPECT_FALSE(mdi.tlbMDI.Buttons[p].Enabled) << p;
        for (const MenuItem* m : {&mdi.mnuNeu, &mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnutor}) EXPECT_FALSE(m->Enabled);
    }
}

TEST_F(MatchDayStart, TheBoardShowsTheNextMatchAndThePaperStartsBlank) {
    auto& l = game.Form3().Label1;
    l[2].Caption = "Hamburg";
    l[3].Caption = "71";
    l[4].Caption = "Bremen";
    l[8].Caption = "68";
    l[9].Caption = "away match";
    auto& paper = game.erg();
    paper.spaz.Caption = "injured for 3 weeks";
    paper.frau.Caption = "Sandra";
    paper.priv.Caption = "A new car";
    paper.fin.Caption = "Shares up";
    paper.sportl.Caption = "Derby won";
    paper.Command1.Visible = true;
    trained({60, 60, 60, 60, 60, 60, 360}, 2);

    press();
    auto& board = f2().Label2;
    // Board mapping: home team from Form3 label 2, away team from label 4, venue from 9, home
    // strength from 3, away strength from 8.
    EXPECT_EQ(board[2].Caption, "Hamburg");
    EXPECT_EQ(board[3].Caption, "Bremen");
    EXPECT_EQ(board[4].Caption, "away match");
    EXPECT_EQ(board[5].Caption, "71");
    EXPECT_EQ(board[6].Caption, "68");
    // The paper's items are reset, each to its own blank text: "-" for the injury and private
    // lines, "no news" for the others.
    EXPECT_EQ(paper.spaz.Caption, "-");
    EXPECT_EQ(paper.frau.Caption, "no news");
    EXPECT_EQ(paper.priv.Caption, "-");
    EXPECT_EQ(paper.fin.Caption, "no news");
    EXPECT_EQ(paper.sportl.Caption, "no news");
    EXPECT_FALSE(paper.Command1.Visible);
}

TEST_F(MatchDayStart, TheWeeksMoneyIsBookedAndTheWeeklyButtonsOpen) {
    struct Case {
        const char* what;
        int coach;       // Check1: the fitness coach hired
        Variant fitge;   // as a saved game may leave it: text
        const char* fortune;
        const char* bank;
    } cases[] = {
        {"with the coach", 1, Variant(), "45100", "20300"},
        {"without", 0, Variant(), "45800", "21000"},
        {"coach cost read back from a saved game", 0, Variant("-700"), "45100", "20300"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f = f5();
        f.Check1.Value = c.coach;
        if (!c.fitge.isEmpty()) f.fitge = c.fitge;
        f.Label1[6].Caption = "1000";
        f.Label1[9].Caption = "44800";
        f.Label1[7].Caption = "20000";
        // The starting fortune scores 4 on the career score, so the 5 below can only come from the
        // booked write.
        EXPECT_EQ(game.Form6().scve.Caption, "4");
        f.Command1[0].Enabled = false;
        f.Command3.Enabled = false;
        trained({60, 60, 60, 60, 60, 60, 360}, 2);

        press();
        EXPECT_EQ(f.Label1[9].Caption, c.fortune);
        EXPECT_EQ(f.Label1[7].Caption, c.bank);
        EXPECT_EQ(f.Label1[6].Caption, "1000");
        // The career score's fortune part followed the write (4.48 became 4.51).
        EXPECT_EQ(game.Form6().scve.Caption, "5");
        // The two weekly buttons are disabled before the press so that it is the press that opens
        // them.
        EXPECT_TRUE(f.Command1[0].Enabled);
        EXPECT_TRUE(f.Command3.Enabled);
    }
}

TEST_F(MatchDayStart, ThePressMovesTheSharePrices) {
    auto& d = game.depot();
    // With 2 shares in the fourth company, the holding is 2 × 130 = 260 after the rise.
    d.stuck[3].Caption = "2";
    trained({60, 60, 60, 60, 60, 60, 360}, 2);
    // Only the last draw, near 1, moves a price; the first three at 0.5 leave theirs unchanged.
    rnd.push({0.5, 0.5, 0.5, 0.999}); // DAZ rises by 50/600: 120 to 130
    int reseeds = rnd.reseeds;
    game.frmMDI().tlbMDI_ButtonClick("Spiel");
    // The fake's generator is reseeded once per share draw.
    EXPECT_EQ(rnd.reseeds - reseeds, 4);
    EXPECT_EQ(d.tkurs[3].Caption, "130");
    EXPECT_EQ(f5().vakt.Caption, "260");
}
