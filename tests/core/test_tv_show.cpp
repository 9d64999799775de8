// The TV show: the welcome, three questions drawn by round with their answers'
// effects, the studio's six shots and their results, and the way back to the
// public-relations screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "life/Form7.h"
#include "life/ferns.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"
#include "state/Form4.h"
#include "support/Fakes.h"

using namespace ks;

namespace {

// Fixture for the TV-show form `ferns`. It puts the player's name, age and club on the main
// window's labels, which the show copies into its questions and answers. The four popularity
// values start at press 6, with fans, coach and national coach at zero.
class TvShow : public test::GameFixture {
protected:
    void SetUp() override {
        auto& mdi = game.frmMDI();
        mdi.Label2.Caption = "Kai Kestrel";
        mdi.Label3.Caption = "23";
        mdi.Label10.Caption = "FC Brenzbach 04";
        mdi.mnuNeu.Enabled = true; // as in a running career
        auto& f4 = game.Form4();
        f4.prbo.Caption = "6";
        f4.Tor[0].Caption = "12";
        for (Label* l : {&f4.fabo, &f4.trbo, &f4.nabo}) l->Caption = "0";
        // Sounds from earlier setup are dropped, so each test sees only its own.
        snd.played.clear();
    }
    ferns& show() { return game.ferns(); }
    Form4& f4() { return game.Form4(); }
    // Accepts the invitation; `r` draws the first question.
    void open(double r = 0.0) {
        rnd.push({r});
        // Button 5 on `Form7` accepts the invitation and takes one draw for the first question.
        game.Form7().Command1_Click(5);
    }
    // Answers all three questions with answer 0 and no side effects.
    void toStudio() {
        open();
        for (int i = 0; i < 2; ++i) {
            // Each of the first two answers takes two draws: one for the answer's effect on
            // popularity and one for the next question.
            rnd.push({0.0, 0.0});
            show().Command1_Click(0);
        }
        // The third answer draws no further question, so it takes only one draw.
        rnd.push({0.0});
        show().Command1_Click(0);
        ASSERT_EQ(show().interviewround, 3);
    }
    void shoot(int ring, int64_t holdMs) {
        show().Image1_MouseDown(ring);
        // The fake clock's milliseconds measure how long the ring was held, which sets the shot's
        // power.
        clock.ms += holdMs;
        show().Image1_MouseUp(ring);
    }
    // The four popularity values as "press fans coach national".
    std::string popularity() {
        return f4().prbo.Caption.str() + " " + f4().fabo.Caption.str() + " " + f4().trbo.Caption.str() + " " +
               f4().nabo.Caption.str();
    }
};

} // namespace

TEST_F(TvShow, TheShowWelcomesThePlayerAndLocksAllButNewGame) {
    open(0.0);
    ferns& s = show();
    // The welcome line and the first question (draw 0.0) are built from the name and club set in
    // the fixture.
    EXPECT_EQ(s.Label1.Caption, "Today we'd like to welcome Mr. Kai Kestrel from FC Brenzbach 04.");
    EXPECT_EQ(s.Label2.Caption,
              "Mr. Kai Kestrel, you play striking position for FC Brenzbach 04. Do you feel well in the team?");
    EXPECT_EQ(s.Command1[0].Caption, "FC Brenzbach 04 is currently definitely the best team for me!");
    EXPECT_EQ(s.Command1[1].Caption,
              "FC Brenzbach 04 is a good team. For my personal development however, a change is always interesting!");
    EXPECT_TRUE(s.Command1[0].Enabled);
    EXPECT_TRUE(s.Command1[1].Enabled);
    // The studio exit and the game frame stay hidden until the interview is over.
    EXPECT_FALSE(s.Command1[2].Visible);
    EXPECT_FALSE(s.Frame1.Visible);
    EXPECT_EQ(s.interviewround, 0);
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.Left, 0);
    EXPECT_EQ(s.Top, 0);
    // The show sits at the top left and is the last entry of the z-order.
    EXPECT_EQ(game.zOrder().back(), &s);
    auto& mdi = game.frmMDI();
    // While the show runs, toolbar buttons 1 to 19 and the save, open and `mnutor` menus are
    // disabled; only starting a new game remains.
    for (size_t p = 1; p <= 19; ++p) EXPECT_FALSE(mdi.tlbMDI.Buttons[p].Enabled) << p;
    EXPECT_FALSE(mdi.mnuSpeichern.Enabled);
    EXPECT_FALSE(mdi.mnuÖffnen.Enabled);
    EXPECT_FALSE(mdi.mnutor.Enabled);
    EXPECT_TRUE(mdi.mnuNeu.Enabled);
    // The studio game's settings are already in place: the hit label, a shot power starting at 1,
    // and a timer ticking every millisecond.
    EXPECT_EQ(s.Label21[3].Caption, "Hit");
    EXPECT_EQ(s.schu.Min, 1);
    EXPECT_EQ(s.Timer1.Interval, 1);
}

TEST_F(TvShow, EachRoundAsksOneOfSixNeighbouringQuestions) {
    open();
    // Each case sets the round and the popularity values the question choice reads, then queues
    // one draw for `frage`.
    struct Case {
        int round;
        double r;
        const char* fans;
        const char* coach;
        const char* national;
        const char* question;
        const char* answer1;
        const char* nationalAfter; // asking 11 or 14 raises the national coach
    } cases[] = {
        {0, 0.1, "0", "0", "0", "Mr. Kai Kestrel, you play striking position for FC Brenzbach 04. Do you feel well in the team?",
         nullptr, "0"},
        {0, 0.11, "0", "0", "0", "Mr. Kai Kestrel,  how do you judge this season's objectives of FC Brenzbach 04 this year?",
         nullptr, "0"},
        {0, 0.5, "0", "0", "0", "Mr. Kai Kestrel, you play for FC Brenzbach 04. How do you like the city?", nullptr, "0"},
        {0, 0.51, "0", "0", "0", "Mr. Kai Kestrel, FC Brenzbach 04 isn't like Madrid. How you think about playing abroad?",
         nullptr, "0"},
        {0, 0.95, "0", "0", "0", "Mr.  Kai Kestrel, how do you feel after today's match?", nullptr, "0"},
        {1, 0.0, "0", "0", "0", "Mr.  Kai Kestrel, how do you feel after today's match?", nullptr, "0"},
        {1, 0.4, "5", "0", "0",
         "You are one of the favorite players of the fans of FC Brenzbach 04. Where does this popularity come from?",
         nullptr, "0"},
        {1, 0.4, "4.5", "0", "0", "You are not quite popular with the fans. What do you think of that?", nullptr, "0"},
        {2, 0.2, "0", "0", "5",
         "The national coach speaks very positively about you. What are your aims on the international stages?",
         "The national team's awesome , I'd give everything to be there one day.", "6"},
        {2, 0.2, "0", "0", "4", "The national coach ignores your performances so far. Do you know a reason for that?",
         nullptr, "5"},
        {2, 0.4, "0", "5", "0", "Your team coach is very confident about you. Where does this confidence come from?",
         nullptr, "0"},
        {2, 0.4, "0", "-1", "0", "Your relationship with the coach seems tense, what are the reasons for this?",
         nullptr, "0"},
        {2, 0.8, "0", "0", "-3", "There are rumors that you don't have a great interest in the national team?",
         "The national team is the most important one to me!\"", "-2"},
        {2, 0.99, "0", "0", "0", "You are 23 years old now, what will you do when you're 42?",
         "I could imagine myself as a coach or manager.", "0"},
    };
    ferns& s = show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " at " << c.r);
        // Rounds overlap: round 0 at 0.95 and round 1 at 0.0 ask the same after-match question.
        s.interviewround = static_cast<int16_t>(c.round);
        f4().fabo.Caption = c.fans;
        f4().trbo.Caption = c.coach;
        // Some questions depend on popularity. Fans at 5 get the popular wording and 4.5 the
        // unpopular one. National 5 and 4 get praise and neglect, and both raise the national
        // value by one, as the -3 case does.
        f4().nabo.Caption = c.national;
        // A marker, so the check below shows whether the question also rewrote the opening line.
        s.Label1.Caption = "welcome";
        rnd.push({c.r});
        // `frage` takes one draw, and within a round the draw's range picks the question, e.g. in
        // round 0 the question changes between 0.1 and 0.11 and between 0.5 and 0.51.
        s.frage();
        EXPECT_EQ(s.Label2.Caption, c.question);
        if (c.answer1) {
            EXPECT_EQ(s.Command1[1].Caption, c.answer1);
        }
        EXPECT_EQ(f4().nabo.Caption, c.nationalAfter);
        const bool twelve = c.round == 2 && c.r == 0.4; // question 12 thanks before it is answered
        EXPECT_EQ(s.Label1.Caption, twelve ? "Thank your very much for the interview." : "welcome");
    }
    // Club and age go into the answers as they stand, too.
    s.interviewround = 0;
    // Two draws: 0.51 picks the abroad question, whose first answer names the club. 0.75 is left
    // for the next `frage` call, which picks the age question in the same round.
    rnd.push({0.51, 0.75});
    s.frage();
    EXPECT_EQ(s.Command1[0].Caption, "I don't need to play abroad. It is important to me to play in a favorable "
                                     "environment, which applies for FC Brenzbach 04 der Fall.");
    s.frage();
    EXPECT_EQ(s.Label2.Caption, "Mr. Kai Kestrel, you are 23 years old now. How do you see your future in the "
                                "professional football league?");

    // After the third answer nothing more is drawn.
    s.interviewround = 3;
    s.frage();
    // No draw is taken once the round has reached 3.
    EXPECT_TRUE(rnd.script.empty());
}

TEST_F(TvShow, AnswersMoveThePressAndSometimesFansAndCoaches) {
    // Answer 0 lowers the press from 6 to 5 and answer 1 raises it to 7. With a draw above 0.6,
    // answer 0 also adds a point each to fans and coach, while answer 1 takes one from each and
    // adds one to the national coach.
    struct Case {
        int answer;
        double r;
        const char* after; // press fans coach national
    } cases[] = {
        {0, 0.6, "5 0 0 0"},  // 0.6 - 0.1 is a half and goes to 0
        {0, 0.61, "5 1 1 0"},
        {1, 0.6, "7 0 0 0"},
        {1, 0.61, "7 -1 -1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << " at " << c.r);
        // Each case starts a fresh game: the forms are discarded and collected, then the fixture
        // setup runs again.
        game.discardAll();
        game.collectGarbage();
        SetUp();
        open();
        // `c.r` decides the popularity changes after the answer, and 0.0 then picks round 1's
        // after-match question.
        rnd.push({c.r, 0.0});
        show().Command1_Click(c.answer);
        EXPECT_EQ(popularity(), c.after);
        EXPECT_EQ(show().interviewround, 1);
        EXPECT_EQ(show().Label2.Caption, "Mr.  Kai Kestrel, how do you feel after today's match?");
    }
}

TEST_F(TvShow, TheThirdAnswerHandsOverToTheStudioGame) {
    open();
    // The first two answers each take an effect draw and a question draw. 0.4 in round 2 is
    // question 12, which already shows the thanks.
    rnd.push({0.0, 0.0, 0.0, 0.4}); // the third question is 12
    show().Command1_Click(1);
    show().Command1_Click(1);
    ferns& s = show();
    EXPECT_EQ(s.Label1.Caption, "Thank your very much for the interview.");
    // The third question's first answer is kept, to check it stays on its button.
    const std::string third = s.Command1[0].Caption;
    // The third answer takes a single draw, for its effect.
    rnd.push({0.0});
    s.Command1_Click(1);
    EXPECT_EQ(s.interviewround, 3);
    EXPECT_EQ(s.Label1.Caption, "Thank you very much for the interview.");
    EXPECT_EQ(s.Label2.Caption, "We go on, with our little game: \"Beat the Goalie\"");
    EXPECT_EQ(s.Command1[0].Caption, third);
    EXPECT_FALSE(s.Command1[0].Enabled);
    EXPECT_FALSE(s.Command1[1].Enabled);
    EXPECT_TRUE(s.Command1[2].Visible);
    EXPECT_FALSE(s.Command1[2].Enabled);
    EXPECT_EQ(s.Command1[2].Caption, "Leaving the studio");
    EXPECT_TRUE(s.Frame1.Visible);
    // The studio starts with shot power 1 and only ring 1 live; the rings switch after three
    // shots, as the next test shows.
    EXPECT_EQ(s.schu.Value, 1);
    EXPECT_EQ(s.ere.Caption, "3 scores below and 3 above");
    EXPECT_TRUE(s.Image1[1].Enabled);
    EXPECT_FALSE(s.Image1[0].Enabled);
    // Three answers of 1 each raised the press by one, from 6 to 9.
    EXPECT_EQ(popularity(), "9 0 0 0");
    // No more answers count, and the way out waits for the game.
    s.Command1_Click(0);
    s.Command1_Click(2);
    EXPECT_EQ(s.interviewround, 3);
    EXPECT_TRUE(s.Visible);
}

TEST_F(TvShow, TheStudioResultFollowsTheHits) {
    // With no hits, fans, coach and national coach each lose one. One hit spares the coach, two
    // hits change nothing, three hits add one to each and six hits add two. The press is never
    // touched.
    struct Case {
        int hits;
        const char* after; // press fans coach national, from 0 0 0 0
        const char* line;
    } cases[] = {
        {0, "0 -1 -1 -1", "Thank your very much - and more success for the future."},
        {1, "0 -1 0 -1", "Thank your very much - and more success for the future."},
        {2, "0 0 0 0", "Thank your very much - and more success for the future."},
        {3, "0 1 1 1", "Thank you very much - for the great performance."},
        {6, "0 2 2 2", "Thank you very much - for the great performance."},
    };
    // A hit plays entry 29 of the sound table, and only its file name is compared.
    const std::string hitSound = std::filesystem::path(SoundTable()[29]).filename().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hits << " hits");
        game.discardAll();
        game.collectGarbage();
        SetUp();
        toStudio();
        // Popularity is zeroed after the interview, so the changes seen come from the studio
        // alone.
        for (Label* l : {&f4().prbo, &f4().fabo, &f4().trbo, &f4().nabo}) l->Caption = "0";
        snd.played.clear();
        ferns& s = show();
        for (int shot = 0; shot < 6; ++shot) {
            // The first three shots use ring 1 and the last three use ring 0.
            const int ring = shot < 3 ? 1 : 0;
            // The ring not in play takes no press.
            shoot(1 - ring, 250);
            EXPECT_EQ(s.Versuche.Caption, std::to_string(shot));
            // A shot held for 250 ms hits and one held for 400 ms misses, so exactly the first
            // `c.hits` shots hit.
            shoot(ring, shot < c.hits ? 250 : 400);
            EXPECT_EQ(s.Versuche.Caption, std::to_string(shot + 1));
            // The way out opens only with the sixth shot.
            EXPECT_EQ(s.Command1[2].Enabled, shot == 5);
        }
        EXPECT_EQ(s.treffer.Caption, std::to_string(c.hits));
        EXPECT_EQ(snd.names(), std::vector<std::string>(static_cast<size_t>(c.hits), hitSound));
        EXPECT_EQ(popularity(), c.after);
        EXPECT_EQ(s.ere.Caption, c.line);
        // Once the six shots are taken, no ring takes one more.
        EXPECT_FALSE(s.Image1[0].Enabled);
        EXPECT_FALSE(s.Image1[1].Enabled);
        shoot(0, 250);
        shoot(1, 250);
        EXPECT_EQ(s.Versuche.Caption, "6");
    }
}

TEST_F(TvShow, AStudioShotIsTimedLikeThePracticeShot) {
    toStudio();
    ferns& s = show();
    // `soundaus` = 1 silences the hit sound.
    game.frmMDI().soundaus = 1;
    // Across midnight the time of day wraps; the monotonic clock does not.
    clock.seconds = 86399.9;
    s.Image1_MouseDown(1);
    clock.ms += 120;
    // A timer tick 120 ms after the press shows power 12, one point per 10 ms held.
    s.Timer1_Timer();
    EXPECT_EQ(s.schu.Value, 12);
    clock.seconds = 0.15;
    clock.ms += 130;
    // The release comes 250 ms after the press, so the power is 25 and the shot hits.
    s.Image1_MouseUp(1);
    EXPECT_EQ(s.shotpower, 25);
    EXPECT_EQ(s.ere.Caption, "Hit!");
    EXPECT_EQ(s.treffer.Caption, "1");
    EXPECT_TRUE(s.Image1[1].Enabled) << "the studio ring stays live while held";
    EXPECT_TRUE(snd.played.empty());
    // A very short click still counts as a shot of power 1.
    shoot(1, 0);
    EXPECT_EQ(s.schu.Value, 1);
    // Power 1 is too low to hit.
    EXPECT_EQ(s.ere.Caption, "Past!");
}

TEST_F(TvShow, LeavingTheStudioReturnsToPublicRelationsWithTheNavigationBack) {
    toStudio();
    ferns& s = show();
    // Six 250 ms shots, three per ring, finish the game.
    for (int shot = 0; shot < 6; ++shot) shoot(shot < 3 ? 1 : 0, 250);
    ASSERT_TRUE(s.Command1[2].Enabled);
    // Leaving hides the show, resets its round and counters, brings `Form7` to the front and gives
    // back the navigation that the show locked.
    s.Command1_Click(2);
    EXPECT_FALSE(s.Visible);
    EXPECT_FALSE(s.Frame1.Visible);
    EXPECT_FALSE(s.Command1[2].Visible);
    EXPECT_EQ(s.interviewround, 0);
    EXPECT_EQ(s.Versuche.Caption, "0");
    EXPECT_EQ(s.treffer.Caption, "0");
    Form7& f7 = game.Form7();
    EXPECT_TRUE(f7.Visible);
    EXPECT_EQ(game.zOrder().back(), &f7);
    EXPECT_FALSE(f7.Command1[5].Enabled) << "one show per leg";
    auto& mdi = game.frmMDI();
    for (size_t p = 1; p <= 19; ++p) EXPECT_TRUE(mdi.tlbMDI.Buttons[p].Enabled) << p;
    EXPECT_TRUE(mdi.mnuSpeichern.Enabled);
    EXPECT_TRUE(mdi.mnuÖffnen.Enabled);
    EXPECT_TRUE(mdi.mnutor.Enabled);

    // The next leg's show starts from the first round, with the game put away.
    f7.Command1[5].Enabled = true;
    f4().prbo.Caption = "6";
    // A draw of 0.99 in round 0 gives the after-match question, which shows the round was reset.
    open(0.99);
    EXPECT_EQ(s.interviewround, 0);
    EXPECT_FALSE(s.Frame1.Visible);
    EXPECT_EQ(s.Label2.Caption, "Mr.  Kai Kestrel, how do you feel after today's match?");
    EXPECT_EQ(s.Label1.Caption, "Today we'd like to welcome Mr. Kai Kestrel from FC Brenzbach 04.");
}
