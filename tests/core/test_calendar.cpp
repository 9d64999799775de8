// The fixture calendar and the special weeks: which match each advance sets
// up, the opponent draws, the tie records and the verdicts of the week.

#include <gtest/gtest.h>

#include "chance/HZ.h"
#include "chance/action.h"
#include "core/Redraw.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/national.h"
#include "season/titel.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/SaveGame.h"
#include "shell/Formstart.h"
#include "support/Fakes.h"
#include "support/Pools.h"
#include "week/Calendar.h"
#include "week/SpecialWeeks.h"

using namespace ks;
using ks::test::fillPool;

// GameFixture only runs SetUp once per test, so the table-driven tests below call SetUp again at
// the start of each case or section to rebuild this whole league and its pools.
class Calendar : public test::GameFixture {
protected:
    // An 18-club league "C17".."C0" in fixture order with the own club "C5"
    // at fixture position 12, and named pools for every competition.
    void SetUp() override {
        openTrainingScreen();
        // With a last index of 17 the league has 18 clubs. The week advance uses LeagueLastIndex +
        // 1 (day 18) for the winter break and 2 * LeagueLastIndex + 1 (day 35) for the season end.
        game.LeagueLastIndex = 17;
        auto& f3 = game.Form3();
        // The lists are cleared first because SetUp runs again inside a test; without this,
        // AddItem would append a second league after the first.
        f3.List3.Clear();
        f3.List4.Clear();
        // Names and strengths are added in step: i = 0 gives "C17" with "40", and i = 12 gives the
        // own club "C5" with "52".
        for (int i = 0; i <= 17; ++i) {
            f3.List3.AddItem("C" + std::to_string(17 - i));
            f3.List4.AddItem(std::to_string(40 + i));
        }
        // The pools hold 45, 30, 54 and 34 entries. The tests below expect entry k to read as the
        // prefix followed by k, such as "Na52" at index 52 or "Cup43" at index 43.
        fillPool(f3.pokal, f3.pokalst, "Cup", 45);
        fillPool(f3.int_, f3.intst, "Int", 30);
        fillPool(f3.na, f3.nast, "Na", 54);
        fillPool(f3.nae, f3.naest, "Nae", 34);
        // The own side before any national match is "C5" with strength "61". The case table checks
        // that only a national match replaces these with the nation.
        f3.Label1[2].Caption = "C5";
        f3.Label1[3].Caption = "61";
        f3.Label1[6].Caption = "match day";
        f3.Label1[9].Caption = "home match";
        // Being entered in the Champions league makes European days playable. The "out of Europe"
        // case sets this caption to "out" instead.
        f3.wetin.Caption = "Champions league";
        game.frmMDI().Label10.Caption = "C5";
        auto& nat = game.national();
        nat.nation.Caption = "Kestria";
        nat.nast.Caption = "72";
        // A qualification phase lets qualifier days be drawn; the "no qualifiers in a tournament
        // year" case switches it to "World Cup".
        nat.wmem.Caption = "World Cup Qualification";
        nat.punktena.Caption = "0";
        auto& f2 = game.Form2();
        f2.a = 1;
        // gewp at 1 keeps the club in the cup; the "out of the cup" case clears it so day 5 falls
        // back to a league match.
        f2.gewp = 1;
        f2.gewue = 1;
    }
    Form2& f2() { return game.Form2(); }
    Form3& f3() { return game.Form3(); }
    national& nat() { return game.national(); }
};

// Each case starts from day s and its state, runs one advance and checks the whole match set up.
// League opponents follow fixture order and skip the own club at position 12: day 1 gives C17, day
// 12 gives C6 (position 11) and day 34 gives C0. In "after a cup week", day 2 first steps back to
// 1 and then advances to 2 again, which gives C16.
TEST_F(Calendar, EachAdvanceSetsUpTheMatchItsDayCallsFor) {
    struct Case {
        const char* what;
        int s;
        // Applied after the defaults set in the loop, so a case can override cu, kader, gewp or
        // any caption.
        std::function<void(Game&)> state;
        std::vector<double> draws;
        int16_t spielart;
        int16_t spieltag;      // after the advance
        const char* kind;      // Form3.Label1(6)
        const char* number;    // Form3.Label1(7)
        const char* opponent;  // Form3.Label1(4)
        const char* venue;     // Form3.Label1(9), "home match" before
        const char* points;    // national.punktena, "0" before
    } cases[] = {
        {"season start", 0, [](Game&) {}, {}, 0, 1, "match day", "1", "C17", "home match", "0"},
        {"cup round 1", 1, [](Game&) {}, {0.0}, 1, 2, "Cup round", "1", "Cup10", "away match", "0"},
        {"out of the cup", 5, [](Game& g) { g.Form2().gewp = 0; }, {}, 0, 6, "match day", "6", "C12", "home match", "0"},
        {"European match 1", 3, [](Game&) {}, {0.5}, 2, 4, "Champions league", "1", "Int12", "home match", "0"},
        {"European match not yet due", 9, [](Game& g) { g.Form2().cu = 2; }, {}, 0, 10, "match day", "10", "C8", "home match", "0"},
        {"out of Europe", 3, [](Game& g) { g.Form3().wetin.Caption = "out"; }, {}, 0, 4, "match day", "4", "C14", "home match", "0"},
        {"European list index from a damaged save", 3, [](Game& g) { g.Form2().cu = 99; }, {}, 0, 4, "match day", "4", "C14", "home match", "0"},
        {"friendly 1", 7, [](Game& g) { g.Form2().kader = 4; }, {0.9, 0.5}, 3, 8, "international match", "1", "Na26", "away match", "0"},
        {"friendly without call-up", 7, [](Game& g) { g.Form2().kader = 1; }, {0.9}, 0, 8, "match day", "8", "C10", "home match", "0"},
        {"qualifier 1", 11, [](Game& g) { g.Form2().kader = 2; }, {0.2, 0.0}, 3, 12, "Quali", "1", "Nae14", "home match", "0"},
        {"qualifier 1 without the player", 11, [](Game&) {}, {0.2, 0.5}, 0, 12, "match day", "12", "C6", "home match", "4"},
        {"qualifier 3 without the player", 33, [](Game&) {}, {0.2, 0.1}, 0, 34, "match day", "34", "C0", "home match", "0"},
        {"no qualifiers in a tournament year", 11, [](Game& g) { g.national().wmem.Caption = "World Cup"; }, {}, 0, 12, "match day", "12", "C6", "home match", "0"},
        {"after a cup week", 2, [](Game& g) { g.Form3().Label1[6].Caption = "Cup round"; }, {}, 0, 2, "match day", "2", "C16", "home match", "0"},
    };
    // SetUp is called explicitly so that each case starts from the same league, pools and
    // captions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        f2().Spieltag = static_cast<int16_t>(c.s);
        // Only day 3 starts with cu at 0, before the first European match; every other case starts
        // one match in, unless its state lambda overrides it.
        f2().cu = c.s == 3 ? 0 : 1;
        f2().Runde = 0;
        f2().Rundeue = 0;
        f2().kader = 0;
        c.state(game);
        // The exact draws this advance may take, in order. The check right after the call shows
        // that all of them were consumed.
        rnd.script.assign(c.draws.begin(), c.draws.end());

        NextFixture(game);

        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(f2().Spielart, c.spielart);
        // specialWeek is set exactly when the match is not a league match (Spielart nonzero); the
        // week advance reads it to put the breaks off.
        EXPECT_EQ(f2().specialWeek, c.spielart != 0);
        EXPECT_EQ(f2().Spieltag, c.spieltag);
        // The kind and the number are written both to Form3 and to the match board's Label2, and
        // both copies must agree.
        EXPECT_EQ(f3().Label1[6].Caption, c.kind);
        EXPECT_EQ(f2().Label2[0].Caption, c.kind);
        EXPECT_EQ(f3().Label1[7].Caption, c.number);
        EXPECT_EQ(f2().Label2[1].Caption, c.number);
        EXPECT_EQ(f3().Label1[4].Caption, c.opponent);
        EXPECT_EQ(f3().Label1[9].Caption, c.venue);
        // Only the qualifier the player sits out is settled here. "qualifier 1 without the player"
        // moves the nation from 0 to 4 points, while "qualifier 3 without the player" leaves it at
        // 0.
        EXPECT_EQ(nat().punktena.Caption, c.points);
        // The board is ready for kickoff, with the own score back at "0".
        EXPECT_TRUE(f2().start.Visible);
        EXPECT_EQ(f2().tb.Caption, "0");
        // Only a national match puts the nation on the own side.
        const bool national = c.spielart == Competition::National;
        EXPECT_EQ(f3().Label1[2].Caption, national ? "Kestria" : "C5");
        EXPECT_EQ(f3().Label1[3].Caption, national ? "72" : "61");
        if (national) {
            // altst keeps the club's strength "61" while Label1[3] shows the nation's "72". The
            // NationalMatch tests check that the club's values come back after the week.
            EXPECT_EQ(f2().altst.text(), "61");
            EXPECT_EQ(nat().nagegner[0].Caption, c.opponent);
            // Day 7 is the friendly slot; the national days tested here are otherwise qualifiers.
            EXPECT_EQ(nat().freund.Caption, c.s == 7 ? "friendly match" : "Qualifying match");
        }
        if (c.spielart == Competition::Cup) {
            EXPECT_EQ(f2().Runde, 1);
        }
        if (c.spielart == Competition::European) {
            EXPECT_EQ(f2().cu, 1);
            EXPECT_EQ(f2().Rundeue, 1);
        }
        // This holds for both European (2) and national (3) matches, since the comparison covers
        // every competition code from European upward.
        if (c.spielart >= Competition::European) {
            EXPECT_EQ(f2().uefavar.num(), 1);
        }
    }
}

// Day 25 has both a qualifier and the sixth European match due. The European match is set up as
// the week's match, and the qualifier is settled by draws alone.
TEST_F(Calendar, AQualifierOnTheDayOfAEuropeanMatchIsDecidedWithoutThePlayer) {
    f2().Spieltag = 25;
    f2().cu = 5; // the sixth European match follows day 25
    f2().Rundeue = 5;
    f2().kader = 4;
    rnd.push({0.99, 0.5}); // the qualifier: two wins; the European draw
    NextFixture(game);
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(nat().punktena.Caption, "6");
    EXPECT_EQ(f2().kader, 4); // no call-up was drawn
    EXPECT_EQ(f2().Spielart, Competition::European);
    EXPECT_EQ(f2().cu, 6);
    EXPECT_EQ(f3().Label1[6].Caption, "Champions league");
    EXPECT_EQ(f3().Label1[7].Caption, "6");
    EXPECT_EQ(f3().Label1[4].Caption, "Int12");
    // The club plays under its own name and strength.
    EXPECT_EQ(f3().Label1[2].Caption, "C5");
    EXPECT_EQ(f3().Label1[3].Caption, "61");
    EXPECT_EQ(f2().Spieltag, 26);
}

// A draw of 0.9999 hits the last pool index. When that entry is the own one, the entry before it
// is taken rather than the next, which would lie past the end.
TEST_F(Calendar, AnOwnEntryAtTheEndOfAPoolGivesWayToTheOneBeforeIt) {
    // The friendly draws the last nation, which is the player's own.
    f3().na.SetList(53, "Kestria");
    f2().Spieltag = 7;
    f2().kader = 4;
    rnd.push({0.9, 0.9999});
    NextFixture(game);
    // drawIndex records the entry actually used, after the own entry was stepped past. The
    // opponent captions on Form3 and on the national screen are read from that entry.
    EXPECT_EQ(f2().drawIndex, 52);
    EXPECT_EQ(f3().Label1[4].Caption, "Na52");
    EXPECT_EQ(f3().Label1[8].Caption, "102");
    EXPECT_EQ(nat().nagegner[0].Caption, "Na52");

    // The cup's first round draws the last club of the field, the own club.
    SetUp();
    // The cup pool has 45 entries, so 44 is its last index, which now holds the own club.
    f3().pokal.SetList(44, "C5");
    f2().Spieltag = 1;
    rnd.push({0.9999});
    NextFixture(game);
    EXPECT_EQ(f3().Label1[4].Caption, "Cup43");

    // Elsewhere the next entry stands in.
    SetUp();
    // Index 3 is not at the end of the pool, so when it holds the own nation, index 4 stands in
    // for it.
    f3().nae.SetList(3, "Kestria");
    f2().Spieltag = 33;
    f2().kader = 4;
    rnd.push({0.9, 0.3});
    NextFixture(game);
    EXPECT_EQ(f3().Label1[4].Caption, "Nae4");
}

// pogegner[0..4] record the five clubs met in rounds 1 to 5 as Cup6 to Cup10. The redraw must
// avoid all of them as well as the own entry at index 4.
TEST_F(Calendar, ALaterRoundNeverDrawsAClubMetBefore) {
    // Round 6 draws 0 to 10; the first draw hits a club met in round 2, the
    // second the own club's entry, whose neighbour is free.
    f3().pokal.SetList(4, "C5");
    for (int k = 0; k < 5; ++k) f3().pogegner[static_cast<size_t>(k)].Caption = "Cup" + std::to_string(k + 6);
    f2().Spieltag = 29;
    f2().Runde = 5;
    rnd.push({0.7, 0.4});
    // The reseed counter is zeroed so that only this advance's reseeds are counted: one for each
    // of the two draws.
    rnd.reseeds = 0;
    NextFixture(game);
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(rnd.reseeds, 2);
    EXPECT_EQ(f2().Runde, 6);
    EXPECT_EQ(f3().Label1[7].Caption, "6");
    EXPECT_EQ(f3().Label1[4].Caption, "Cup5");
    // This caption is set from the chosen entry Cup5, not from the first draw.
    EXPECT_EQ(f3().Label1[8].Caption, "55");
}

// RedrawCap bounds the redraw loop. When every draw keeps hitting a club already met, the scan
// falls back to the first free entry, and with none free it keeps the last draw.
TEST_F(Calendar, AnExhaustedRedrawTakesTheNextFreeClubOrKeepsItsLastDraw) {
    // Every club of the European range but one has been met.
    for (int i = 0; i < 30; ++i) f3().int_.SetList(i, "Met");
    f3().int_.SetList(20, "Free");
    f3().intgegner[0].Caption = "Met";
    f2().Spieltag = 3;
    f2().cu = 0;
    // Every draw of 0.0 hits index 0, which is "Met". An empty script afterwards shows the advance
    // took exactly RedrawCap draws before falling back.
    rnd.script.assign(RedrawCap, 0.0);
    NextFixture(game);
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(f3().Label1[4].Caption, "Free");
    EXPECT_EQ(f2().drawIndex, 20);

    // Nothing free at all: the last draw stands, and the loop still ends.
    SetUp();
    for (int i = 0; i < 30; ++i) f3().int_.SetList(i, "Met");
    f3().intgegner[0].Caption = "Met";
    f2().Spieltag = 3;
    f2().cu = 0;
    rnd.script.assign(RedrawCap, 0.0);
    NextFixture(game);
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(f3().Label1[4].Caption, "Met");
    // Even with no free opponent, the week is still set up as a European match.
    EXPECT_EQ(f2().Spielart, Competition::European);
}

// ---- the records of the week just played --------------------------------------

TEST_F(Calendar, TieRecordsNameTheOpponentOnTheBoard) {
    // d is the match's goal difference from the own side. The counter (b for the cup, bue for
    // Europe) is the slot in the met list where the opponent is written, and the round tells
    // whether this was the final (cup round 6, European round 7).
    struct Case {
        const char* what;
        int16_t spielart;
        int16_t counter;   // Form2.b or Form2.bue before
        int16_t round;     // Form2.Runde or Form2.Rundeue
        const char* competition;
        int d;
        int16_t counterAfter;
        bool recorded;
        const char* wetpo;
        const char* tpo, *tch, *tue;
    } cases[] = {
        {"cup round 3 won", 1, 2, 3, "Champions league", 1, 3, true, "still in the competition", "", "", ""},
        {"cup final drawn", 1, 5, 6, "Champions league", 0, 5, true, "out", "Opp", "", ""},
        {"cup final won", 1, 5, 6, "Champions league", 2, 6, true, "still in the competition", "", "", ""},
        {"cup counter out of range", 1, 7, 4, "Champions league", -1, 7, false, "out", "", "", ""},
        {"European final lost, Champions league", 2, 6, 7, "Champions league", -1, 7, true, "still in the competition", "", "Opp", ""},
        {"European final lost, other cup", 2, 6, 7, "UEFA-Cup", -2, 7, true, "still in the competition", "", "", "Opp"},
        {"European final drawn", 2, 6, 7, "UEFA-Cup", 0, 7, true, "still in the competition", "", "", ""},
        {"European counter out of range", 2, -3, 2, "UEFA-Cup", 1, -3, false, "still in the competition", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unloading titel gives every case empty tpo, tch and tue captions to compare against.
        game.unload<titel>();
        // Filling both met lists with "-" lets the count below find only this case's own entry.
        for (auto* l : {&f3().pogegner, &f3().intgegner})
            for (auto& x : *l) x.Caption = "-";
        f3().wetpo.Caption = "still in the competition";
        f3().wetin.Caption = c.competition;
        f2().Label2[3].Caption = "Opp";
        // With drawIndex pointing at another club, the record has to take the opponent's name from
        // the board's Label2[3]. A name taken from the pool would fail the count.
        f2().drawIndex = 0; // as after a load: the index names another club
        const bool cup = c.spielart == Competition::Cup;
        (cup ? f2().b : f2().bue) = c.counter;
        (cup ? f2().Runde : f2().Rundeue) = c.round;
        if (cup) CupTieRecord(game, c.d);
        else EuropeanTieRecord(game, c.d);
        EXPECT_EQ(cup ? f2().b : f2().bue, c.counterAfter);
        auto& met = cup ? f3().pogegner : f3().intgegner;
        int found = 0;
        for (auto& x : met) found += x.Caption == "Opp";
        // A counter outside the met list (7 for the cup, -3 for Europe) records no name and leaves
        // the counter unchanged. A cup loss still sets wetpo to "out".
        EXPECT_EQ(found, c.recorded ? 1 : 0);
        if (c.recorded) {
            // The opponent is written at the slot the counter held before the match, not at the
            // one it moves to.
            EXPECT_EQ(met[static_cast<size_t>(c.counter)].Caption, "Opp");
        }
        EXPECT_EQ(f3().wetpo.Caption, c.wetpo);
        EXPECT_EQ(game.titel().tpo.Caption, c.tpo);
        EXPECT_EQ(game.titel().tch.Caption, c.tch);
        EXPECT_EQ(game.titel().tue.Caption, c.tue);
    }
}

// Points are counted from tb (own) and ta (opponent): a win adds 3 (4 to 7) and a draw adds 1 (4
// to 5), to both champpunkt and chpu. In round 3 the verdict resets champpunkt to 0. A draw from 9
// reaches 10 and goes through, while a loss at 8 is out and sets wetin to "out". Round 4, the
// UEFA-Cup and a qualifier add no points.
TEST_F(Calendar, ChampionsLeagueGroupPointsAndTheVerdictAfterRoundThree) {
    struct Case {
        int16_t spielart;
        const char* competition;
        const char* matchNo;
        const char* own;
        const char* opp;
        int16_t before;
        int16_t round;
        int16_t after;      // HZ.champpunkt after
        const char* chpu;   // Form3.chpu after; "4" before
        const char* message;
        const char* wetin;
    } cases[] = {
        {2, "Champions league", "1", "10", "9", 4, 1, 7, "7", nullptr, "Champions league"},
        {2, "Champions league", "2", "1", "1", 4, 2, 5, "5", nullptr, "Champions league"},
        {2, "Champions league", "3", "0", "1", 9, 3, 0, "4", nullptr, "Champions league"},
        {2, "Champions league", "3", "1", "1", 9, 3, 0, "5",
         "You've reached 10 points in the Champions League. You've entered the next round", "Champions league"},
        {2, "Champions league", "3", "0", "2", 8, 3, 0, "4", "You've reached 8 points in the Champions League. You're out.", "out"},
        {2, "Champions league", "4", "3", "0", 0, 4, 0, "4", nullptr, "Champions league"},
        {2, "UEFA-Cup", "3", "3", "0", 4, 3, 4, "4", nullptr, "UEFA-Cup"},
        {3, "Champions league", "2", "1", "1", 4, 2, 4, "4", nullptr, "Champions league"}, // a qualifier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.competition) + " " + c.matchNo + " " + c.own + ":" + c.opp);
        // Boxes from the previous case are cleared, so the size check sees only this case's
        // message.
        ui.boxes.clear();
        f2().Spielart = c.spielart;
        f3().wetin.Caption = c.competition;
        f3().chpu.Caption = "4";
        game.HZ().champpunkt = c.before;
        f2().Label2[1].Caption = c.matchNo;
        f2().Rundeue = c.round;
        f2().tb.Caption = c.own;
        f2().ta.Caption = c.opp;
        ChampionsLeaguePoints(game);
        // Only European rows run the verdict; the qualifier row only checks that its points are
        // skipped.
        if (c.spielart == Competition::European) ChampionsLeagueVerdict(game);
        EXPECT_EQ(game.HZ().champpunkt, c.after);
        EXPECT_EQ(f3().chpu.Caption, c.chpu);
        ASSERT_EQ(ui.boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(ui.boxes[0].text, c.message);
            EXPECT_EQ(ui.boxes[0].title, "Champions league");
        }
        EXPECT_EQ(f3().wetin.Caption, c.wetin);
    }
}

// The verdict runs only on match number "34" in a qualification phase. With 9 points the team is
// qualified, with 8 it is not and nabo becomes "1". A tournament phase, or any other match number,
// leaves qual at "*" and nabo at "5" and shows no box.
TEST_F(Calendar, QualificationVerdictAfterLeagueDay34) {
    struct Case {
        const char* matchNo;
        const char* phase;
        const char* points;
        const char* qual;
        const char* nabo;
        const char* message;
    } cases[] = {
        {"34", "World Cup Qualification", "9", "qualified", "5",
         "The National Team reached 9 points in the qualification. They enter the next round."},
        {"34", "European Cup Qualification", "8", "not qualified", "1",
         "The national team reached 8 points in the qualification. They've got to watch the tournament from home. "
         "The National Coach is being replaced."},
        {"34", "World Cup", "8", "*", "5", nullptr},
        {"3", "World Cup Qualification", "8", "*", "5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.matchNo) + " " + c.phase + " " + c.points);
        ui.boxes.clear();
        // The marker "*" shows whether the verdict wrote qual at all.
        nat().qual.Caption = "*";
        nat().wmem.Caption = c.phase;
        nat().punktena.Caption = c.points;
        game.Form4().nabo.Caption = "5";
        f2().Label2[1].Caption = c.matchNo;
        NationalQualificationVerdict(game);
        EXPECT_EQ(nat().qual.Caption, c.qual);
        EXPECT_EQ(game.Form4().nabo.Caption, c.nabo);
        ASSERT_EQ(ui.boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(ui.boxes[0].text, c.message);
            EXPECT_EQ(ui.boxes[0].title, "Qualification");
        }
    }
}

// Unlike Calendar, this fixture starts a real career through the start screen, so the pools and
// the save file are the game's own.
class CalendarCareer : public test::GameFixture {
protected:
    void startCareer() {
        game.Formstart().Text1_Change("Tom");
        pressStartGame();
    }
};

// drawIndex is not saved, so after a load the cup record must take the opponent's name from the
// match board. Otherwise slot 0 would hold whatever club index 0 now names.
TEST_F(CalendarCareer, ACupOpponentLoadedBeforeTheMatchIsTheOneRecordedAfterIt) {
    startCareer();
    auto& f2 = game.Form2();
    f2.Spieltag = 1;
    rnd.push({0.5});
    NextFixture(game);
    const std::string drawn = game.Form3().Label1[4].Caption;
    // A draw of 0.5 lands on index 27 of the cup pool.
    ASSERT_EQ(drawn, game.Form3().pokal.List(27));

    const std::string path = folder.file("cup.qvl");
    ASSERT_TRUE(SaveGameFile(game, path));
    game.discardAll();
    game.collectGarbage();
    // Spare draws are scripted for the load and the screen change, then cleared so none of them
    // reach the tie record.
    rnd.script.assign(64, 0.5);
    ASSERT_EQ(LoadGameFile(game, path), std::nullopt);
    game.Form1().Command1.Enabled = false; // this week's training is done
    game.frmMDI().tlbMDI_ButtonClick("Spiel");
    rnd.script.clear();

    auto& g2 = game.Form2();
    EXPECT_EQ(g2.drawIndex, 0); // the draw's index did not survive the load
    EXPECT_EQ(g2.Label2[3].Caption, drawn);
    g2.tb.Caption = "2";
    g2.ta.Caption = "1";
    // A win (d = 1) writes the opponent into slot 0, since b was 0, and moves b to 1.
    CupTieRecord(game, 1);
    EXPECT_EQ(game.Form3().pogegner[0].Caption, drawn);
    EXPECT_EQ(g2.b, 1);
}

// The nation plays as the own side ("Kestria", "72"), while altst holds the club's "61" and frmMDI
// the club's name. nagegner[0] and [1] hold the opponent's name and strength. When the week ends,
// nagegner returns to "-" and Form3 to "FC Home" with "61".
class NationalMatch : public test::GameFixture {
protected:
    void SetUp() override {
        setUpMatchBoard();
        game.show(f2());
        auto& f2 = game.Form2();
        f2.Spielart = Competition::National;
        f2.altst = "61";
        f2.kickoffCount = 1;
        game.frmMDI().Label10.Caption = "FC Home";
        auto& f3 = game.Form3();
        f3.Label1[2].Caption = "Kestria";
        f3.Label1[3].Caption = "72";
        f3.wetin.Caption = "Champions league";
        game.national().nagegner[0].Caption = "Na3";
        game.national().nagegner[1].Caption = "55";
        game.national().punktena.Caption = "2";
    }
    Form2& f2() { return game.Form2(); }
    HZ& hz() { return game.HZ(); }
    // Scripts two draws per minute; the tests use it for stretches of minutes in which they expect
    // nothing to happen.
    void quiet(int minutes) {
        for (int i = 0; i < minutes; ++i) rnd.push({0.5, 0.5});
    }
    void expectClubBack() {
        EXPECT_EQ(game.Form3().Label1[2].Caption, "FC Home");
        EXPECT_EQ(game.Form3().Label1[3].Caption, "61");
    }
    void expectWeekOver() {
        EXPECT_TRUE(f2().Command1.Visible);
        EXPECT_FALSE(hz().Visible);
        EXPECT_EQ(game.national().nagegner[0].Caption, "-");
        EXPECT_EQ(game.national().nagegner[1].Caption, "-");
        expectClubBack();
    }
};

TEST_F(NationalMatch, AFriendlyEndsAfterNinetyMinutesWithTheClubBack) {
    game.national().freund.Caption = "friendly match";
    quiet(46);
    f2().start_Click();
    quiet(47);
    hz().Command1_Click();
    EXPECT_TRUE(rnd.script.empty());
    expectWeekOver();
    // A friendly leaves the qualification points at "2".
    EXPECT_EQ(game.national().punktena.Caption, "2");
}

// A qualifier week plays two matches in a row. After the first, the 2:1 win lifts the points from
// 2 to 5, the board returns to 0:0 and the week is not yet closed (Command1 hidden), with the club
// already back on Form3. The 0:0 second match then adds 1, giving 6.
TEST_F(NationalMatch, AQualifierWeekScoresEachOfItsTwoMatches) {
    game.national().freund.Caption = "Qualifying match";
    f2().uefavar = 1;
    f2().Label2[1].Caption = "2";
    f2().tb.Caption = "2";
    f2().ta.Caption = "1";
    game.HZ().champpunkt = 3;
    quiet(46);
    rnd.push({0.5}); // leading at half time: the substitution draw
    f2().start_Click();
    quiet(47);
    hz().Command1_Click();
    ASSERT_EQ(hz().Label5.Caption, "second leg");
    EXPECT_EQ(hz().ab.Caption, "2"); // the box shows the first match
    EXPECT_EQ(game.national().punktena.Caption, "5");
    EXPECT_EQ(f2().tb.Caption + ":" + f2().ta.Caption, "0:0");
    EXPECT_FALSE(f2().Command1.Visible);
    expectClubBack();

    quiet(45);
    hz().Command1_Click(); // the second match, minutes 1 to 45
    ASSERT_EQ(hz().Label5.Caption, "halftime");
    // champpunkt stays at 3 even though the first match was won.
    EXPECT_EQ(game.HZ().champpunkt, 3); // no Champions-league points for a qualifier
    quiet(47);
    hz().Command1_Click();
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(game.national().punktena.Caption, "6");
    expectWeekOver();
}

TEST_F(NationalMatch, ADivePenaltyInTheLastMinuteLeavesOnlyContinue) {
    game.national().freund.Caption = "friendly match";
    game.Form1().schalb[0].Value = true; // the player tries dives
    // The match starts at minute 89 with halftime at 90, so only one quiet minute is scripted
    // before the last minute's draw.
    f2().hze.Value = 89;
    f2().abc = 89;
    f2().halftime = 90;
    quiet(1);                          // minute 89
    rnd.push({2594.0 / 3000.0});       // minute 90: a dive earns a penalty
    f2().start_Click();
    EXPECT_TRUE(game.action().Visible);
    // The penalty is the chance: "O.K." would step past the last minute and
    // leave the match with no end.
    EXPECT_FALSE(f2().cok.Visible);
}
