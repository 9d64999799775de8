// The week's news off the pitch: the private week, the football week, the
// money week, and the marriage on the newspaper sheet.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "life/Form7.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "week/Week.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// Fixture for the week's news. The player has six skills of 50 (total 300), 10000 in the bank, a
// fortune of 20000 and no children. Contentment is 3, the marker is single, fans, coach and
// national coach are at 3, the season is 1 and the age 24. Most tests call `SetUp` again at the
// top of each case, restoring these values on the same game.
class WeekNews : public test::GameFixture {
protected:
    void SetUp() override {
        openTrainingScreen();
        // 17 as the last league index matches the 18 clubs C0 to C17 that the football-week
        // fixture lists.
        game.LeagueLastIndex = 17;
        auto& f1 = game.Form1();
        for (size_t i = 0; i <= 5; ++i) f1.Label3[i].Caption = "50";
        f1.Label3[6].Caption = "300";
        auto& f5 = game.Form5();
        // `Label1[7]` is the bank balance and `Label1[9]` the fortune; the money events change
        // both by the same amount.
        f5.Label1[7].Caption = "10000";
        f5.Label1[9].Caption = "20000";
        f5.Label1[6].Caption = "700";
        // `Label1[15]` counts the children. `content` is the wife's contentment, which the private
        // and money weeks move up and down from 3.
        f5.Label1[15].Caption = "0";
        f5.content = 3;
        // `Check2` off means no risky investments; the money cases turn it on to allow
        // speculation.
        f5.Check2.Value = 0;
        // Both markers read single, and `marry` sets both to married. `Form2.Label1` decides which
        // private week is drawn.
        f5.Label1[11].Caption = "single";
        game.Form2().Label1.Caption = "-";
        game.frmMDI().soundaus = 0;
        auto& f4 = game.Form4();
        f4.fabo.Caption = f4.nabo.Caption = f4.trbo.Caption = "3";
        f4.saison.Caption = "1";
        // The player's age, which the age-dependent football and money events read.
        game.frmMDI().Label3.Caption = "24";
        // The sponsor and team-donation events compare this value: 45 gives the club's sponsor
        // bonus and 44.9 a private contract.
        game.Form3().Label1[3].Caption = "50";
        snd.played.clear();
    }
    void marry() {
        game.Form2().Label1.Caption = "married to";
        game.Form5().Label1[11].Caption = "married to";
    }
    std::vector<std::string> skills() {
        std::vector<std::string> s;
        for (auto& l : game.Form1().Label3) s.push_back(l.Caption);
        return s;
    }
    // The skills after moving skill k by `by` (none for k < 0).
    std::vector<std::string> skillsMoved(std::vector<std::string> s, int k, int by) {
        // k < 0 means no skill moves, and the list comes back unchanged.
        if (k < 0) return s;
        s[static_cast<size_t>(k)] = str(val(s[static_cast<size_t>(k)]) + by);
        // The total in slot 6 moves with the skill, so it stays the sum of the six.
        s[6] = str(val(s[6]) + by);
        return s;
    }
    void setSkill(int k, int v) {
        auto& l = game.Form1().Label3;
        // The total is corrected by the difference before the skill is overwritten, because the
        // old value is needed. For example, a total of 300 with skill 3 set from 50 to 10 gives
        // 260.
        l[6].Caption = str(l[6].Caption.num() - l[static_cast<size_t>(k)].Caption.num() + v);
        l[static_cast<size_t>(k)].Caption = str(v);
    }
};

using Prepare = std::function<void(Game&)>;
// A no-op preparation for cases that need no setup.
const Prepare none = [](Game&) {};

// ---- private week ------------------------------------------------------------------

TEST_F(WeekNews, MarriedWeekDrawsFamilyEvents) {
    // The first draw picks the event: (k + 0.5) / 22 lies in the middle of slot k of 22, here
    // slots 12 to 21. The baby slot takes a second draw.
    struct Case {
        const char* name;
        std::vector<double> draws;
        int children;
        int skill, value; // a skill set before the week (-1: none)
        const char *frau, *priv;
        int moved, by;  // the skill that moves, and by how much
        int content;    // contentment after (from 3)
        const char* sound;
    };
    // Guards seen in the cases: cleverness at 10 is not lowered, and fitness at 6 is not lowered
    // though contentment still rises. Set pieces rise from 89 but not from 90, and fitness rises
    // from 94 but not from 95. The son and child-problem events need a child, and four children
    // get no further baby even with a draw of 0.
    const Case cases[] = {
        {"nothing", {12.5 / 22}, 0, -1, 0, "no news", "-", -1, 0, 3, nullptr},
        {"TV", {13.5 / 22}, 0, -1, 0, "You're watching too much TV with your wife", " your cleverness decreases.", 3, -5, 3, nullptr},
        {"TV at the guard", {13.5 / 22}, 0, 3, 10, "You're watching too much TV with your wife", " your cleverness decreases.", -1, 0, 3, nullptr},
        {"bed", {14.5 / 22}, 0, -1, 0, "You've got problems in bed.", "Your wife gets more dissatisfied.", -1, 0, 2, "26.wav"},
        {"no baby", {15.5 / 22, 0.75}, 0, -1, 0, "no news", "-", -1, 0, 3, nullptr},
        {"no fifth child", {15.5 / 22, 0.0}, 4, -1, 0, "no news", "-", -1, 0, 3, nullptr},
        {"happy wife", {16.5 / 22}, 0, -1, 0, "You make your wife very happy,", " but that makes your fitness decrease.", 5, -5, 4, "25.wav"},
        {"happy wife, unfit", {16.5 / 22}, 0, 5, 6, "You make your wife very happy,", " but that makes your fitness decrease.", -1, 0, 4, "25.wav"},
        {"son, none", {17.5 / 22}, 0, -1, 0, "no news", "-", -1, 0, 3, nullptr},
        {"son", {17.5 / 22}, 1, 4, 89, "You play football with your son.", "You got a whole new idea for executing a free kick.", 4, 5, 3, nullptr},
        {"son at 90", {17.5 / 22}, 1, 4, 90, "You play football with your son.", "You got a whole new idea for executing a free kick.", -1, 0, 3, nullptr},
        {"homework", {18.5 / 22}, 2, -1, 0, "Helping permanently with the homework", " is good for you. You become more clever.", 3, 5, 3, nullptr},
        {"cooking", {19.5 / 22}, 0, -1, 0, "Your wife cooks too well,", " you get stouter and slower.", 1, -5, 3, nullptr},
        {"fit marriage", {20.5 / 22}, 0, 5, 94, "You're happy with your marriage ", "and that makes you stay fit.", 5, 5, 3, nullptr},
        {"fit marriage at 95", {20.5 / 22}, 0, 5, 95, "You're happy with your marriage ", "and that makes you stay fit.", -1, 0, 3, nullptr},
        {"child's problems", {21.5 / 22}, 1, -1, 0, "One of your children's got problems.", "You resolve them at the expense of your nerves and your fitness.", 5, -5, 3, nullptr},
        {"child's problems, none", {21.5 / 22}, 0, -1, 0, "no news", "-", -1, 0, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        marry();
        game.Form5().Label1[15].Caption = std::to_string(c.children);
        // Setting a skill first moves the total too, so `before` already holds the new values.
        if (c.skill >= 0) setSkill(c.skill, c.value);
        const auto before = skills();
        for (double d : c.draws) rnd.push({d});
        // The newspaper's button is shown beforehand, to see whether the week hides it.
        game.erg().Command1.Visible = true;
        PrivateLifeWeek(game);
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(game.erg().frau.Caption, c.frau);
        EXPECT_EQ(game.erg().priv.Caption, c.priv);
        EXPECT_EQ(skills(), skillsMoved(before, c.moved, c.by));
        EXPECT_EQ(game.Form5().content, c.content);
        EXPECT_EQ(snd.names(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        EXPECT_TRUE(game.erg().Command1.Visible) << "a married week never touches the button";
        // No case here brings a baby, so the children count is unchanged.
        EXPECT_EQ(game.Form5().Label1[15].Caption, std::to_string(c.children));
    }
}

TEST_F(WeekNews, ABabyComesRarerWithEveryChild) {
    struct Case { int children; double x; bool baby; };
    // x = whole(rnd * 10 * k * k) must be 6 or less, k = children + 1
    for (Case c : {Case{0, 0.69, true}, {0, 0.75, false}, {1, 6.5 / 40, true}, {1, 7.5 / 40, false},
                   {3, 6.5 / 160, true}, {3, 7.5 / 160, false}}) {
        // With one child k = 2, so 6.5 / 40 gives whole(6.5) = 6, a baby, while 7.5 / 40 gives 7
        // and none; with three children the factor is 160.
        SCOPED_TRACE(std::to_string(c.children) + " x " + std::to_string(c.x));
        SetUp();
        marry();
        auto& f5 = game.Form5();
        f5.Label1[15].Caption = std::to_string(c.children);
        // The picture and the `scki` score are cleared first, so the baby's values 9 and 60 show
        // up.
        f5.Picture1[3].number = 0;
        game.Form6().scki.Caption = "0";
        rnd.push({15.5 / 22, c.x});
        PrivateLifeWeek(game);
        EXPECT_EQ(game.erg().frau.Caption, c.baby ? "You'll have a baby!" : "no news");
        EXPECT_EQ(f5.Label1[15].Caption, std::to_string(c.children + (c.baby ? 1 : 0)));
        // A baby sets contentment to 5.
        EXPECT_EQ(f5.content, c.baby ? 5 : 3);
        EXPECT_EQ(f5.Picture1[3].number, c.baby ? 9 : 0);
        EXPECT_EQ(game.Form6().scki.Caption, c.baby ? "60" : "0");
        if (c.baby) {
            EXPECT_EQ(f5.zuf.Caption, "happy");
            EXPECT_EQ(snd.names(), std::vector<std::string>{"28.wav"});
        }
    }
}

TEST_F(WeekNews, SingleWeekDrawsNightsOutAndOffers) {
    // `r` is the slot of 30 the draw falls in. Slots 15 and 16 take a point from the fans or the
    // national coach, the others move one skill and the total; the fight does not lower fitness
    // that is already at 20.
    struct Case {
        const char* name;
        int r;
        int skill, value;
        const char *frau, *priv;
        int moved, by;
        const char *fabo, *nabo;
    };
    const Case cases[] = {
        {"nothing", 14, -1, 0, "no news", "-", -1, 0, "3", "3"},
        {"fans", 15, -1, 0, "Your fans see you hit bars every night,", " they think that you should concentrate more on your football.", -1, 0, "2", "3"},
        {"coach", 16, -1, 0, "The national coach doesn't like bachelors in the team,", " Your chances in the national team decrease!", -1, 0, "3", "2"},
        {"aftershave", 17, -1, 0, "You aftershafe falls down. You're saving it elegantly with your foot", " and bruise youself doing that. Shooting hurts.", 0, -5, "3", "3"},
        {"TV", 18, -1, 0, "You watch TV every night,", " your cleverness decreases.", 3, -5, "3", "3"},
        {"fight", 19, -1, 0, "You are involved in a fight,", " of course knock them down, but that doesn't make you any fitter.", 5, -10, "3", "3"},
        {"fight at 20", 19, 5, 20, "You are involved in a fight,", " of course knock them down, but that doesn't make you any fitter.", -1, 0, "3", "3"},
        {"football", 20, -1, 0, "You can't get enough of football.", "You're playing in another team just for fun, that makes you fit.", 5, 5, "3", "3"},
        {"disco", 21, -1, 0, "You're a genuine disco dancer ", "you perform terrifically on the dancefloor, but get slower and slower in training", 1, -5, "3", "3"},
        {"bars, never for a single", 22, -1, 0, "no news", "-", -1, 0, "3", "3"},
        {"concepts", 23, -1, 0, "You spend your leisure time watching football", " you develop some concepts for standard situation.", 4, 5, "3", "3"},
        {"drunk", 24, -1, 0, "You go out to get drunk, ", "this doesn't have a positive effect on your fitness.", 5, -5, "3", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.skill >= 0) setSkill(c.skill, c.value);
        const auto before = skills();
        // (r + 0.1) / 30 lies just inside slot r.
        rnd.push({(c.r + 0.1) / 30});
        game.erg().Command1.Visible = true;
        PrivateLifeWeek(game);
        EXPECT_EQ(game.erg().frau.Caption, c.frau);
        EXPECT_EQ(game.erg().priv.Caption, c.priv);
        EXPECT_EQ(skills(), skillsMoved(before, c.moved, c.by));
        EXPECT_EQ(game.Form4().fabo.Caption, c.fabo);
        EXPECT_EQ(game.Form4().nabo.Caption, c.nabo);
        // Only a week without an event takes the button away.
        EXPECT_EQ(game.erg().Command1.Visible, c.r >= 15);
    }
}

TEST_F(WeekNews, TheBrideIsDrawnBelowThreeHundredThousandAndByFortuneAbove) {
    // `c` is the second draw, and it picks the bride only below a fortune of 300000. From there
    // the fortune alone decides: at 300000 the bride is the one 0.76 gives below it, at 500000 and
    // 799999 another, and at 800000 a third.
    struct Case { double c; const char* fortune; const char* bride; };
    const Case cases[] = {
        {0.0, "0", "Doro Dissatisfied"},      {0.5, "0", "Doro Dissatisfied"}, // round(1.0) = 1
        {0.76, "299999", "Susi Sonnenschein"}, {0.0, "300000", "Susi Sonnenschein"},
        {0.0, "500000", "Lula Luxury"},        {0.9, "799999", "Lula Luxury"},
        {0.0, "800000", "Sandra Superstar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fortune) + " " + std::to_string(c.c));
        SetUp();
        game.Form5().Label1[9].Caption = c.fortune;
        // The button is hidden first; an offer shows it so the bride can be accepted.
        game.erg().Command1.Visible = false;
        // 25 / 30 is slot 25, the marriage offer to a single player, and the second draw goes to
        // the bride choice.
        rnd.push({25.0 / 30, c.c});
        PrivateLifeWeek(game);
        EXPECT_EQ(game.erg().frau.Caption, c.bride);
        EXPECT_EQ(game.erg().priv.Caption, "would like to marry you !");
        EXPECT_TRUE(game.erg().Command1.Visible);
    }
}

TEST_F(WeekNews, AnUnknownMarkerDrawsNoPrivateWeek) {
    game.Form2().Label1.Caption = "divorced";
    game.erg().frau.Caption = "old";
    PrivateLifeWeek(game); // no draws scripted
    // The divorced marker gives the empty news and takes no draw.
    EXPECT_EQ(game.erg().frau.Caption, "no news");
    EXPECT_EQ(game.erg().priv.Caption, "-");
}

// ---- marriage ------------------------------------------------------------------------

TEST_F(WeekNews, GettingMarriedChangesThePrivateScreenAndTheScore) {
    // Each bride has her own mood, contentment, picture on the private screen and score bonus
    // added to `Form6.scfr`. Mood follows contentment, e.g. 2 is normal and 5 happy.
    struct Case { const char* bride; const char* mood; int content; int picture; int bonus; };
    const Case cases[] = {
        {"Doro Dissatisfied", "dissatisfied", 1, 11, 50}, {"Zari Ruvor", "content", 3, 12, 60},
        {"Susi Sonnenschein", "happy", 5, 14, 70},        {"Lula Luxury", "normal", 2, 11, 90},
        {"Sandra Superstar", "angry", 0, 10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bride);
        SetUp();
        auto& paper = game.erg();
        auto& f5 = game.Form5();
        auto& f6 = game.Form6();
        f6.scfr.Caption = "10";
        paper.frau.Caption = c.bride;
        paper.Command1.Visible = true;
        // Accepting the name on the newspaper marries the player: the bride goes to `Label1[16]`,
        // both markers change, the button hides and sound 21 plays.
        paper.Command1_Click();
        EXPECT_EQ(f5.Label1[16].Caption, c.bride);
        EXPECT_EQ(f5.Label1[11].Caption, "married to");
        EXPECT_EQ(game.Form2().Label1.Caption, "married to");
        EXPECT_EQ(f5.zuf.Caption, c.mood);
        EXPECT_EQ(f5.content, c.content);
        EXPECT_EQ(f5.Picture1[2].number, c.picture);
        EXPECT_EQ(f6.scfr.Caption, std::to_string(10 + c.bonus));
        EXPECT_FALSE(paper.Command1.Visible);
        EXPECT_EQ(snd.names(), std::vector<std::string>{"21.wav"});
    }
}

TEST_F(WeekNews, AnUnknownNameOnlyPlaysTheSound) {
    auto& paper = game.erg();
    paper.frau.Caption = "no news";
    paper.Command1.Visible = true;
    game.frmMDI().soundaus = 1;
    // With sound off and a name that is not a bride, nothing changes and the button stays.
    paper.Command1_Click();
    EXPECT_TRUE(paper.Command1.Visible);
    EXPECT_EQ(game.Form2().Label1.Caption, "-");
    EXPECT_TRUE(snd.played.empty());
    game.frmMDI().soundaus = 0;
    // With sound on, the same click only plays the wedding sound.
    paper.Command1_Click();
    EXPECT_EQ(snd.names(), std::vector<std::string>{"21.wav"});
}

TEST_F(WeekNews, AfterTheWeddingTheWeeksAreMarriedWeeks) {
    game.erg().frau.Caption = "Zari Ruvor";
    // Marrying this bride gives contentment 3.
    game.erg().Command1_Click();
    rnd.push({14.5 / 22}); // a married draw: problems in bed
    PrivateLifeWeek(game);
    EXPECT_EQ(game.erg().frau.Caption, "You've got problems in bed.");
    // Problems in bed lower contentment to 2, whose mood is normal.
    EXPECT_EQ(game.Form5().zuf.Caption, "normal");
}

// ---- football week ---------------------------------------------------------------------

class FootballWeek : public WeekNews {
protected:
    // Adds a player on the field who is not out, at match day 10, with a training budget of 5 and
    // no bonus, training open, no yellow cards and healthy. The league has 18 clubs, C0 to C17,
    // with C1 his own, and every public-relations button is enabled.
    void SetUp() override {
        WeekNews::SetUp();
        auto& f2 = game.Form2();
        f2.aufg.Caption = PlayerStatus::OnTheField;
        // `ausf` counts the weeks the player is out, and several events are skipped while it is
        // above 0.
        f2.ausf = 0;
        f2.Spieltag = 10;
        auto& f1 = game.Form1();
        f1.train.Caption = "5";
        f1.Label5[5].Caption = "5";
        f1.bonus[0].Caption = "0";
        f1.Command1.Enabled = true;
        for (auto& u : f1.UpDown1) u.Enabled = true;
        auto& f5 = game.Form5();
        f5.karten.Caption = "0";
        f5.injured[0].Caption = "healthy";
        f5.injured[1].Caption = "0";
        auto& f3 = game.Form3();
        f3.List1.Clear();
        for (int i = 0; i <= 17; ++i) f3.List1.AddItem("C" + std::to_string(i));
        game.frmMDI().Label10.Caption = "C1";
        for (auto& b : game.Form7().Command1) b.Enabled = true;
    }
    // Each draw scales by 35 to r + 0.1, just above the slot value r. For 35 that draw would
    // exceed 1, so 0.999 (34.965 once scaled) is used, and the cases show it still gives event 35.
    static double drawFor(int r) { return r == 35 ? 0.999 : (r + 0.1) / 35; }
};

TEST_F(FootballWeek, OneEventOfTheWeekOnTheSportsLine) {
    // Event 35 brings a new coach on day 25, or a press campaign on day 33 with a sub-draw of 0.3.
    // Event 34 is a cold. Event 0 is a hurt (3 weeks at a total of 450), but not on day 1, on day
    // 18 or on the bench. Event 1 is a 2-week TV ban. Events 2, 4 and 9 are training bonuses
    // chosen by sub-draw or age. Event 5 is a bad hurt lasting 2 weeks at a total of 500 and 1
    // week at 100.
    struct Case {
        const char* name;
        int r;
        std::vector<double> more; // sub-draws
        Prepare setup;
        const char* line;
        int ausf;          // weeks out after
        const char* state; // Form5.injured(0) after
        bool trainingOpen;
        int bonus; // training points added by the bonus
    };
    // Preparations that set the total skill, the match day or the age before the week.
    auto total = [](int t) { return [t](Game& g) { g.Form1().Label3[6].Caption = std::to_string(t); }; };
    auto day = [](int d) { return [d](Game& g) { g.Form2().Spieltag = static_cast<int16_t>(d); }; };
    auto age = [](const char* a) { return [a](Game& g) { g.frmMDI().Label3.Caption = a; }; };
    // Already out for a week; the cold and the TV ban leave such a player alone.
    const Prepare out = [](Game& g) { g.Form2().ausf = 1; };
    const Prepare bench = [](Game& g) { g.Form2().aufg.Caption = PlayerStatus::OnTheBench; };
    const Case cases[] = {
        {"new coach", 35, {}, day(25), "Your team gets a new coach. You need to get to know each other first.", 0, "healthy", true, 0},
        {"press", 35, {0.3}, day(33), "The negative reports in the rainbow press get on your nerves. You give no more interviews until next match break.", 0, "healthy", true, 0},
        {"no press", 35, {0.31}, none, "no news", 0, "healthy", true, 0},
        {"cold", 34, {}, none, "A serious cold paralyzes you for this week. (Downtime: 1  weeks)", 1, "injured", false, 0},
        {"no cold while out", 34, {}, out, "no news", 1, "healthy", true, 0},
        {"hurt", 0, {}, total(450), "After the match, you discover that you've got hurt. (downtime: 3 weeks)", 3, "injured", false, 0},
        {"not hurt on day 1", 0, {}, day(1), "no news", 0, "healthy", true, 0},
        {"not hurt at the winter break", 0, {}, day(18), "no news", 0, "healthy", true, 0},
        {"not hurt on the bench", 0, {}, bench, "no news", 0, "healthy", true, 0},
        {"TV ban", 1, {}, none, "You've behaved very unfair in the last match, seeing the evidence of this on TV gets you barred for the next 2 weeks.", 2, "barred", true, 0},
        {"no TV ban while out", 1, {}, out, "no news", 1, "healthy", true, 0},
        {"nothing", 20, {}, none, "no news", 0, "healthy", true, 0},
        {"teammates", 2, {0.6}, none, "Your teammates likes you, that helps you perform in training. (Training Bonus +1)", 0, "healthy", true, 1},
        {"fan", 2, {0.4}, none, "You're having a good conversation with a fan, your motivation increases (Training Bonus +1)", 0, "healthy", true, 1},
        {"young", 4, {}, age("22"), "A newspaper claims you as the coming player for the world championships, your motivation increases (Training Bonus +1)", 0, "healthy", true, 1},
        {"topstar", 4, {}, age("23"), "A newspaper claims you as the coming topstar of the league. Your motivation increases (Training Bonus +1)", 0, "healthy", true, 1},
        {"badly hurt", 5, {}, total(500), "After the match, you discover that you've got hurt badly (downtime: 2 weeks)", 2, "injured", false, 0},
        // a weak player is out at least one week rather than "0 weeks"
        {"badly hurt, weak", 5, {}, total(100), "After the match, you discover that you've got hurt badly (downtime: 1 weeks)", 1, "injured", false, 0},
        {"badly hurt on the stand", 5, {}, [](Game& g) { g.Form2().aufg.Caption = PlayerStatus::OnTheStand; }, "no news", 0, "healthy", true, 0},
        {"captain", 9, {}, age("22"), "Your team captain would like to take more care of you. (Training bonus +1)", 0, "healthy", true, 1},
        {"important", 9, {}, age("25"), "Your team accepts you as an important player (Training Bonus +1)", 0, "healthy", true, 1},
        {"leading", 9, {}, age("26"), "Your team accepts you as a leading player. (Training Bonus +1)", 0, "healthy", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(game);
        game.Form1().bonus[0].Caption = "1"; // last week's bonus
        rnd.push({drawFor(c.r)});
        for (double d : c.more) rnd.push({d});
        // Only the first draw and the case's sub-draws are taken, as the empty script shows.
        FootballWeekEvents(game, Competition::League);
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(game.erg().sportl.Caption, c.line);
        EXPECT_EQ(game.Form2().ausf, c.ausf);
        EXPECT_EQ(game.Form5().injured[0].Caption, c.state);
        // For an injury or a ban, `injured[1]` shows the weeks out.
        if (std::string(c.state) != "healthy") { EXPECT_EQ(game.Form5().injured[1].Caption, std::to_string(c.ausf)); }
        // An injury or a cold closes training; a ban does not.
        EXPECT_EQ(game.Form1().Command1.Enabled, c.trainingOpen);
        EXPECT_EQ(game.Form1().UpDown1[4].Enabled, c.trainingOpen);
        // A bonus event adds one point to the budget of 5.
        EXPECT_EQ(game.Form1().train.Caption, std::to_string(5 + c.bonus));
        EXPECT_EQ(game.Form1().Label5[5].Caption, std::to_string(5 + c.bonus));
        // For events 11 to 33 the test expects last week's bonus to be cleared.
        if (c.r >= 11 && c.r <= 33) { EXPECT_EQ(game.Form1().bonus[0].Caption, "0"); }
        // A bonus event sets this week's bonus to 1.
        if (c.bonus) { EXPECT_EQ(game.Form1().bonus[0].Caption, "1"); }
    }
}

TEST_F(FootballWeek, EventsOnSkillsAndPopularity) {
    // The new coach on day 32 drops the coach's standing from 3 to 1. Sympathy (event 3) costs a
    // fan point and names a club from the list: C0 on day 4, and C2 on day 10 while C1 is the own
    // club. The key player raises skill 2 by 5, and the fitness events stop at 15. The real-guy
    // interview names the own club and raises fans and coach, but not from the bench.
    struct Case {
        const char* name;
        int r;
        std::vector<double> more;
        Prepare setup;
        const char* line;
        int moved, by;
        const char *fabo, *trbo;
    };
    // Sets skill k and keeps the total as the sum, as `setSkill` does.
    auto set = [](size_t k, const char* v) {
        return [k, v](Game& g) {
            auto& l = g.Form1().Label3;
            l[6].Caption = str(l[6].Caption.num() - l[k].Caption.num() + val(v));
            l[k].Caption = v;
        };
    };
    // Event 7 reads `spi[0]`: 29 gives the worn-out line and 28 the overmotivated one, and both
    // cost 5 fitness.
    auto games = [](const char* n) { return [n](Game& g) { g.Form4().spi[0].Caption = n; }; };
    const Case cases[] = {
        {"new coach", 35, {}, [](Game& g) { g.Form2().Spieltag = 32; }, "Your team gets a new coach. You need to get to know each other first.", -1, 0, "3", "1"},
        {"sympathy, early", 3, {}, [](Game& g) { g.Form2().Spieltag = 4; }, "In an interview, you show sympathy for C0. Your fans are wondering why?", -1, 0, "2", "3"},
        {"sympathy, not for the own club", 3, {}, none, "In an interview, you show sympathy for C2. Your fans are wondering why?", -1, 0, "2", "3"},
        {"key player", 6, {0.6}, none, "Your key player anticipates your moves exactly, that increases your chances to score.", 2, 5, "3", "3"},
        {"wingers at 95", 6, {0.4}, set(2, "95"), "You get on very good with the wingers. That increases your chances to score.", -1, 0, "3", "3"},
        {"worn out", 7, {}, games("29"), "You feel worn out, hopefully the break comes soon.", 5, -5, "3", "3"},
        {"overmotivated", 7, {}, games("28"), "You were overmotivated today. You need an infusion after the match. Your fitness decreases.", 5, -5, "3", "3"},
        {"overmotivated at 15", 7, {}, set(5, "15"), "You were overmotivated today. You need an infusion after the match. Your fitness decreases.", -1, 0, "3", "3"},
        {"given everything", 8, {}, none, "You've given everything. You'll feel this match in your bones for the next couple of days.", 5, -5, "3", "3"},
        {"given everything at 15", 8, {}, set(5, "15"), "no news", -1, 0, "3", "3"},
        {"real guy", 10, {}, none, "In an interview, you claim you've become a real C1 guy. That's what your coach and the fans like to hear!", -1, 0, "4", "4"},
        {"real guy from the bench", 10, {}, [](Game& g) { g.Form2().aufg.Caption = PlayerStatus::OnTheBench; }, "no news", -1, 0, "3", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(game);
        const auto before = skills();
        rnd.push({drawFor(c.r)});
        for (double d : c.more) rnd.push({d});
        FootballWeekEvents(game, Competition::League);
        EXPECT_EQ(game.erg().sportl.Caption, c.line);
        EXPECT_EQ(skills(), skillsMoved(before, c.moved, c.by));
        EXPECT_EQ(game.Form4().fabo.Caption, c.fabo);
        EXPECT_EQ(game.Form4().trbo.Caption, c.trbo);
    }
}

TEST_F(FootballWeek, ThePressCampaignClosesThePublicRelationsButResignation) {
    game.Form2().Spieltag = 5;
    // 0.999 picks event 35, and with this match day and a sub-draw of 0.0 it becomes the press
    // campaign.
    rnd.push({0.999, 0.0});
    FootballWeekEvents(game, Competition::League);
    auto& f7 = game.Form7();
    EXPECT_TRUE(f7.Command1[0].Enabled);
    // Button 0 stays enabled while buttons 1 to 5 are disabled.
    for (size_t i = 1; i <= 5; ++i) EXPECT_FALSE(f7.Command1[i].Enabled) << i;
}

TEST_F(FootballWeek, FiveYellowCardsBarForOneLeagueOrCupMatch) {
    // Exactly five cards after a league or cup match, even one spent on the bench, bar the player
    // for one match: the cards reset to 0, he is out one week and his status is barred. Four or
    // six cards, a European or national match, or a fresh red-card ban change nothing.
    struct Case {
        const char* name;
        const char* cards;
        int played;
        const char* status;
        int r;
        const char* line;
        const char* cardsAfter;
        int ausf;
        const char* statusAfter;
    };
    const char* ban = "You've got to break for the next match because of your yellow cards.";
    const std::string afterCold =
        std::string("A serious cold paralyzes you for this week. (Downtime: 1  weeks) ") + ban;
    const Case cases[] = {
        {"league", "5", Competition::League, PlayerStatus::OnTheField, 20, ban, "0", 1, PlayerStatus::Barred},
        {"cup", "5", Competition::Cup, PlayerStatus::OnTheBench, 20, ban, "0", 1, PlayerStatus::Barred},
        {"four cards", "4", Competition::League, PlayerStatus::OnTheField, 20, "no news", "4", 0, PlayerStatus::OnTheField},
        {"six cards", "6", Competition::League, PlayerStatus::OnTheField, 20, "no news", "6", 0, PlayerStatus::OnTheField},
        {"European", "5", Competition::European, PlayerStatus::OnTheField, 20, "no news", "5", 0, PlayerStatus::OnTheField},
        {"national", "5", Competition::National, PlayerStatus::OnTheField, 20, "no news", "5", 0, PlayerStatus::OnTheField},
        {"red card week", "5", Competition::League, PlayerStatus::NewlyBarred, 20, "no news", "5", 0, PlayerStatus::NewlyBarred},
        {"after a cold", "5", Competition::League, PlayerStatus::OnTheField, 34, afterCold.c_str(), "0", 1, PlayerStatus::OnTheField},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.Form5().karten.Caption = c.cards;
        game.Form2().aufg.Caption = c.status;
        rnd.push({drawFor(c.r)});
        // The competition is passed as `int16_t`.
        FootballWeekEvents(game, static_cast<int16_t>(c.played));
        EXPECT_EQ(game.erg().sportl.Caption, c.line);
        EXPECT_EQ(game.Form5().karten.Caption, c.cardsAfter);
        EXPECT_EQ(game.Form2().ausf, c.ausf);
        EXPECT_EQ(game.Form2().aufg.Caption, c.statusAfter);
        // `injured[1]` shows the one week out.
        if (c.ausf) { EXPECT_EQ(game.Form5().injured[1].Caption, "1"); }
    }
}

// ---- money week ------------------------------------------------------------------------

TEST_F(WeekNews, OneMoneyEventOfTheWeek) {
    // Each first draw is (r + 0.1) / 26, just inside slot r; slots 0 and 12 bring nothing.
    struct Case {
        const char* name;
        int r;
        std::vector<double> more;
        Prepare setup;
        const char* line;
        double change; // on bank and fortune alike
        int content;   // from 3
        const char* sound;
    };
    // Sets only the bank; the fortune stays 20000, which is why both are compared through their
    // changes.
    auto bank = [](const char* b) { return [b](Game& g) { g.Form5().Label1[7].Caption = b; }; };
    // Turns on risky investments with the given bank balance.
    auto risky = [](const char* b) {
        return [b](Game& g) {
            g.Form5().Check2.Value = 1;
            g.Form5().Label1[7].Caption = b;
        };
    };
    auto married = [](const char* season) {
        return [season](Game& g) {
            g.Form2().Label1.Caption = "married to";
            g.Form5().Label1[11].Caption = "married to";
            g.Form4().saison.Caption = season;
        };
    };
    // Sets the value the sponsor and team-donation events read.
    auto strength = [](const char* s) { return [s](Game& g) { g.Form3().Label1[3].Caption = s; }; };
    // Conditions seen in the cases: the real-estate loss needs risk, happens at 10001 but not at
    // 5000, and takes a quarter, 2500 of 10001. The orange-juice loss needs 3000. The wife's
    // events need the married marker, with season 2 bringing the inheritance and season 3 the
    // jealousy. The night out and the lifestyle cost only a single player. The taxes line at age
    // 22 turns into the insurance line at 24, and both need 20000.
    const Case cases[] = {
        {"none", 0, {}, none, "no news", 0, 3, nullptr},
        {"none past the list", 12, {}, none, "no news", 0, 3, nullptr},
        {"sponsor", 1, {0.5}, strength("45"), "Special Bonus by the sponsor 352.", 352, 3, nullptr},
        {"private sponsor", 1, {0.0}, strength("44.9"), "You sign a private sponsoring contract. One-time payment: 350.", 350, 3, nullptr},
        {"team in trouble", 2, {}, strength("45"), "Your team is in financial trouble. The team council agrees to donate 2000 per player.", -2000, 3, nullptr},
        {"charity", 2, {}, strength("46"), "The team council agrees upon a donation of 2000 per player for charity.", -2000, 3, nullptr},
        {"charity into the red", 2, {}, bank("1000"), "The team council agrees upon a donation of 2000 per player for charity.", -2000, 3, nullptr},
        {"real estate loss", 3, {}, risky("10001"), "You speculate with real estate investments and lose 1/4 of your credit balance - bad luck!", -2500, 3, nullptr},
        {"real estate, 5000", 3, {}, risky("5000"), "no news", 0, 3, nullptr},
        {"real estate, no risk", 3, {}, bank("10001"), "no news", 0, 3, nullptr},
        {"real estate win", 4, {0.0}, risky("0"), "You speculate with real estate investments and win - who'd have thought it 1000.", 1000, 3, nullptr},
        {"real estate big win", 4, {0.999}, risky("0"), "You speculate with real estate investments and win - who'd have thought it 6000.", 6000, 3, nullptr},
        {"pig halves", 5, {0.5}, risky("0"), "You speculate with pig halves (futures) and win - who'd have thought of that - 6000.", 6000, 3, nullptr},
        {"orange juice", 6, {}, risky("3000"), "You speculate with orange juice (futures) and lose 3000 - bad luck!", -3000, 3, nullptr},
        {"orange juice, poor", 6, {}, risky("2999"), "no news", 0, 3, nullptr},
        {"shopping spree", 7, {0.6}, married("1"), "Your wife has made a little shopping spree - she's happy, you're not quite. Cost: 5000", -5000, 4, "25.wav"},
        {"no shopping spree", 7, {0.4}, married("1"), "no news", 0, 3, nullptr},
        {"no wife to shop", 7, {}, none, "no news", 0, 3, nullptr},
        {"inheritance", 8, {}, married("2"), "Your wife has raked in a small inheritance. You receive 10000, but she mourns the death of her relative.", 10000, 2, "26.wav"},
        {"jealousy", 8, {}, married("3"), "Your wife is very jealous and can't cope with your popularity. She eases her frustration by going shopping: 3000", -3000, 2, "26.wav"},
        {"night out", 9, {}, bank("5000"), "You've had a gread night out. The next morning: Your watch, money and clothes are gone! Cost: 5000.", -5000, 3, nullptr},
        {"restaurant", 9, {}, married("1"), "You take your wife out to a famous restaurant. She's happy. The bill's just about 1000.", 0, 4, "27.wav"},
        {"lifestyle", 10, {}, bank("7000"), "Your excessive lifestyle hits your bank account. Cost: 7000. You should find yourself a wife!", -7000, 3, nullptr},
        {"lifestyle, married", 10, {}, married("1"), "no news", 0, 3, nullptr},
        {"taxes", 11, {}, [](Game& g) { g.Form5().Label1[7].Caption = "20000"; g.frmMDI().Label3.Caption = "22"; }, "A buddy of you helped you filing your taxes. That cost you 10.000.", -10000, 3, nullptr},
        {"insurance", 11, {}, bank("20000"), "You start thinking about your financial security after the end of your career. A bad life insurance costs you 10.000.", -10000, 3, nullptr},
        {"insurance, too poor", 11, {}, bank("19999"), "no news", 0, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(game);
        auto& money = game.Form5().Label1;
        // Both starting values are read after the preparation, so each expected value is the start
        // plus `change`.
        const double bank0 = money[7].Caption.num(), fortune0 = money[9].Caption.num();
        // (r + 0.1) / 26 lies just inside slot r.
        rnd.push({(c.r + 0.1) / 26});
        for (double d : c.more) rnd.push({d});
        MoneyWeekEvents(game);
        EXPECT_TRUE(rnd.script.empty());
        EXPECT_EQ(game.erg().fin.Caption, c.line);
        EXPECT_EQ(money[7].Caption, str(bank0 + c.change));
        EXPECT_EQ(money[9].Caption, str(fortune0 + c.change));
        // The wife's events move contentment: the shopping spree and the restaurant raise it to 4,
        // while the inheritance and the jealousy lower it to 2.
        EXPECT_EQ(game.Form5().content, c.content);
        EXPECT_EQ(snd.names(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
}

TEST_F(WeekNews, WithTheSoundOffTheWifeStillFeelsIt) {
    marry();
    game.frmMDI().soundaus = 1;
    // 9.1 / 26 is slot 9, which for a married player is the restaurant.
    rnd.push({9.1 / 26});
    MoneyWeekEvents(game);
    // Contentment still rises to 4, shown as very content, though no sound plays.
    EXPECT_EQ(game.Form5().content, 4);
    EXPECT_EQ(game.Form5().zuf.Caption, "very content");
    EXPECT_TRUE(snd.played.empty());
}

TEST_F(WeekNews, TheWeeksNewsRunInOrderAndCloseTheWeek) {
    auto& f2 = game.Form2();
    // The test expects `privnews` to reset this flag to 0.
    f2.specialWeek = 1;
    f2.aufg.Caption = PlayerStatus::OnTheField;
    game.Form1().Label3[6].Caption = "321";
    // a single week's offer, a football week without news, a sponsor
    rnd.push({25.0 / 30, 0.0, 20.1 / 35, 1.1 / 26, 0.0});
    // The private week comes first (offer in slot 25, bride draw 0.0 at a fortune of 20000), then
    // the football week (slot 20, no news), then the money week (slot 1, sponsor draw 0.0 with 50
    // in `Form3.Label1[3]`); all three take their draws from the one queue.
    privnews(game, Competition::League);
    EXPECT_TRUE(rnd.script.empty());
    EXPECT_EQ(game.erg().frau.Caption, "Doro Dissatisfied");
    EXPECT_EQ(game.erg().sportl.Caption, "no news");
    EXPECT_EQ(game.erg().fin.Caption, "Special Bonus by the sponsor 350.");
    EXPECT_EQ(f2.specialWeek, 0);
    // The main window's `Label4` takes the skill total, 321.
    EXPECT_EQ(game.frmMDI().Label4.Caption, "321");
}

} // namespace
