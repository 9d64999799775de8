/*
 * Runs the TV show. OpenShow greys the public-relations screen's TV button, locks navigation and
 * asks the first question. Each of the three answers moves the Form4 popularity captions and asks
 * the next question; the third answer hands over to the studio shot game. The shared ShotGame
 * handlers count each shot and call shotTaken, which moves the six shots from the lower ring to
 * the upper one and scores the hits. interviewround, treffer and Versuche carry the show's
 * progress between calls, and leaveStudio resets them and returns to the public-relations screen.
 */
#include "life/ferns.h"

#include "life/Form7.h"
#include "life/Popularity.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"

namespace ks {

ks::ferns& Game::ferns() { return get<ks::ferns>(); }

namespace {

// One question with its two replies: answer0 becomes the caption of Command1[0] and answer1 the
// caption of Command1[1].
struct Question {
    std::string text;
    std::string answer0;
    std::string answer1;
};

// The sixteen questions of the show with their two answers each, as the
// anchorman puts them to this player.
Question question(Game& g, int q) {
    // The name, age and club are read from the main window's captions on every call, so each
    // question carries the values shown at that moment.
    auto& mdi = g.frmMDI();
    auto& f4 = g.Form4();
    const std::string name = mdi.Label2.Caption;
    const std::string age = mdi.Label3.Caption;
    const std::string club = mdi.Label10.Caption;
    // frage only asks 0 to 15; any number outside 0 to 14 gets the last question.
    switch (q) {
    case 0:
        return {"Mr. " + name + ", you play striking position for " + club + ". Do you feel well in the team?",
                club + " is currently definitely the best team for me!",
                club + " is a good team. For my personal development however, a change is always interesting!"};
    case 1:
        return {"Mr. " + name + ",  how do you judge this season's objectives of " + club + " this year?",
                "This year we've got a great team and I am convinced that we meet the fan's expectations!",
                "We are in a transitional phase this year, we need to adjust our expectations!"};
    case 2:
        return {"Mr. " + name + ", you play for " + club + ". How do you like the city?",
                "It is a very beautiful city. I already feel this city has become my second place of home.",
                "I feel very well in my team."};
    case 3:
        return {"Mr. " + name + ", " + club + " isn't like Madrid. How you think about playing abroad?",
                "I don't need to play abroad. It is important to me to play in a favorable environment, which "
                "applies for " +
                    club + " der Fall.",
                "Of course I feel good within my current team. But playing in a team like that is something every "
                "player dreams of."};
    case 4:
        return {"Mr. " + name + ", you are " + age +
                    " years old now. How do you see your future in the professional football league?",
                "I'd like to bring my current team to great success!",
                "It is important to me to make the best out of my career. I want to go for the World Cup!"};
    case 5:
        return {"Mr.  " + name + ", how do you feel after today's match?",
                "I am not quite satisfied with my performance!",
                "I am rather worn out, since I have given everything - as always."};
    case 6:
        return {"The referees are not doing a very good job this season. How is your opinion concerning the "
                "referee's job today?",
                "The referees are just doing their job,  they give the best they can.",
                "I am fed up with those severe mistakes of the referees."};
    // Questions 7, 11 and 12 pick their wording by whether fabo, nabo or trbo rounds to 5 or more.
    case 7:
        return {Popular(f4.fabo) ? "You are one of the favorite players of the fans of " + club +
                                       ". Where does this popularity come from?"
                                 : "You are not quite popular with the fans. What do you think of that?",
                "Our fans are the best fans in the whole league - they know I am just like them.",
                "I like our fans a lot. They always keep us going."};
    case 8:
        return {"As a professional football player, you are making a lot of money. Do you think the salaries are "
                "appropriate?",
                "Sure, I might make my money easier than others. On the other hand, everybody takes what he can get.",
                "The salaries are far too high. I'd waive part of my salary at once for lowering the entrance fees. "
                "If only the board would agree."};
    case 9:
        return {"A lot of football matches are broadcasted on TV these days. Do you think that this is good for "
                "the league?",
                "For me, I can't get enough of football on TV.",
                "Yeah, the fans are being overwhelmed with football broadcasts, who should find the time to look at "
                "all of them?"};
    case 10:
        return {"You are well-known for not being a child of sadness. How does this go together with playing in "
                "the professional league?",
                "I am just a guy who pushes the envelope every now and then.",
                "From now on I'll concentrate on football."};
    case 11:
        return {Popular(f4.nabo) ? "The national coach speaks very positively about you. What are your aims on the "
                                   "international stages?"
                                 : "The national coach ignores your performances so far. Do you know a reason for "
                                   "that?",
                "I concentrate on my team, everything else will come.",
                "The national team's awesome , I'd give everything to be there one day."};
    case 12:
        return {Popular(f4.trbo) ? "Your team coach is very confident about you. Where does this confidence come "
                                   "from?"
                                 : "Your relationship with the coach seems tense, what are the reasons for this?",
                "Our coach is one of the best there are. I try to keep to his advice.",
                "We've got a very good coach, we get along very good personally as well."};
    case 13:
        return {"How do you estimate the development of the national team in the next couple of years?",
                "We are becoming World- and European Champions - who else would?",
                "With me as their striker, every country could win a championship!"};
    case 14:
        return {"There are rumors that you don't have a great interest in the national team?",
                "For me, the club-team comes first.", "The national team is the most important one to me!\""};
    default:
        return {"You are " + age + " years old now, what will you do when you're 42?",
                "I'd go on playing professional football - what else should I do?",
                "I could imagine myself as a coach or manager."};
    }
}

// Versuche is compared with these as decimal text, so the thresholds are the captions "3" and "6".
constexpr int kShotsPerRing = 3;
constexpr int kShots = 2 * kShotsPerRing;

} // namespace

// The studio bar ticks every millisecond and never shows less than 1; the
// ring being shot at stays enabled while held.
ferns::ferns(Game& g) : ShotGame(g, "ferns", 1, 1, false) {
    Label21[3].Caption = "Hit";
    Command1[2].Caption = "Leaving the studio";
    Command1[2].Visible = false;
    // The rings wait, greyed, until the interview hands over to the game.
    Image1[0].Enabled = false;
    Image1[1].Enabled = false;
    // Images 2 to 4 are hidden, and ring() gives nullptr above index 1, so only images 0 and 1
    // ever take shots.
    for (size_t i = 2; i <= 4; ++i) Image1[i].Visible = false;
    Image1[5].list = "ferns";
    Image1[5].number = 1;
    Frame1.Visible = false;
}

Picture* ferns::ring(int Index) {
    if (Index < 0 || Index > 1) return nullptr;
    return &Image1[static_cast<size_t>(Index)];
}

// Disabling Form7's button 5 uses up the TV appearance for this leg. frage is called last, and it
// fills in the question for the current interviewround.
void ferns::OpenShow() {
    auto& mdi = game.frmMDI();
    game.Form7().Command1[5].Enabled = false;
    Label1.Caption = "Today we'd like to welcome Mr. " + mdi.Label2.Caption + " from " + mdi.Label10.Caption + ".";
    Command1[0].Enabled = true;
    Command1[1].Enabled = true;
    // There is no way out of the show but through the studio; only "New game" stays.
    NavigationLock(game, 1, 19, LockSave | LockLoad | LockBeatGoalie);
    ShowAtCorner(game, *this);
    frage();
}

void ferns::frage() {
    // The third answer still calls frage; after it, no question is left to ask.
    if (interviewround >= 3) return;
    game.rnd.Randomize();
    const double r = game.rnd.Rnd();
    // Each round asks one of six neighbours; the two at the ends at half weight.
    const int q = 5 * interviewround + static_cast<int>(roundHalfEven(5 * r));
    Question asked = question(game, q);
    Label2.Caption = asked.text;
    Command1[0].Caption = asked.answer0;
    Command1[1].Caption = asked.answer1;
    auto& f4 = game.Form4();
    // Being asked question 11 or 14 raises nabo by one on its own, before any answer is given.
    if (q == 11 || q == 14) MovePopularity(f4.nabo, +1);
    if (q == 12) Label1.Caption = "Thank your very much for the interview.";
}

void ferns::Command1_Click(int Index) {
    if (Index == 2) {
        // The way out opens only when the sixth shot is done.
        if (Command1[2].Visible && Command1[2].Enabled) leaveStudio();
        return;
    }
    // The answers count only while the interview runs.
    if ((Index != 0 && Index != 1) || interviewround >= 3) return;
    // On the third answer the studio game is set up first; that answer's popularity moves below
    // still apply, and the frage call that follows asks nothing.
    if (interviewround == 2) startStudioGame();
    ++interviewround;
    auto& f4 = game.Form4();
    // Answer 0 lowers prbo by one and may raise fabo and trbo. Answer 1 raises prbo and may lower
    // fabo and trbo while raising nabo.
    if (Index == 0) {
        MovePopularity(f4.prbo, -1);
        game.rnd.Randomize();
        // The generator is reseeded before each draw. Rnd minus 0.1 rounds to 1 only for draws
        // above about 0.6 (e.g. 0.75 gives 0.65, which rounds to 1), so roughly four answers in
        // ten carry the extra moves.
        if (CInt(game.rnd.Rnd() - 0.1) == 1) {
            MovePopularity(f4.fabo, +1);
            MovePopularity(f4.trbo, +1);
        }
    } else {
        MovePopularity(f4.prbo, +1);
        game.rnd.Randomize();
        if (CInt(game.rnd.Rnd() - 0.1) == 1) {
            MovePopularity(f4.fabo, -1);
            MovePopularity(f4.trbo, -1);
            MovePopularity(f4.nabo, +1);
        }
    }
    frage();
}

void ferns::startStudioGame() {
    Label1.Caption = "Thank you very much for the interview.";
    Label2.Caption = "We go on, with our little game: \"Beat the Goalie\"";
    schu.Value = 1;
    // The lower ring (index 1) opens first, matching this caption. The exit button is shown but
    // greyed until the sixth shot.
    ere.Caption = "3 scores below and 3 above";
    Command1[2].Visible = true;
    Command1[2].Enabled = false;
    Command1[0].Enabled = false;
    Command1[1].Enabled = false;
    Frame1.Visible = true;
    Image1[1].Enabled = true;
    Image1[0].Enabled = false;
}

void ferns::shotTaken(int /*Index*/) {
    // The release handler has already counted this shot, so "3" means the third shot is done and
    // the upper ring takes over from the lower one.
    if (Versuche.Caption == str(kShotsPerRing)) {
        Image1[1].Enabled = false;
        Image1[0].Enabled = true;
    }
    if (Versuche.Caption != str(kShots)) return;
    Image1[0].Enabled = false;
    Image1[1].Enabled = false;
    auto& f4 = game.Form4();
    const double h = treffer.Caption.num();
    // With h hits out of six: 0 lowers nabo, fabo and trbo; 1 lowers nabo and fabo; 2 changes
    // nothing; 3 to 5 raise all three once; 6 raises them twice.
    if (h <= 1) {
        MovePopularity(f4.nabo, -1);
        MovePopularity(f4.fabo, -1);
    }
    if (h == 0) MovePopularity(f4.trbo, -1);
    const int rounds = h >= kShots ? 2 : h >= 3 ? 1 : 0;
    for (int i = 0; i < rounds; ++i) {
        MovePopularity(f4.trbo, +1);
        MovePopularity(f4.nabo, +1);
        MovePopularity(f4.fabo, +1);
    }
    // The closing words split at 2 hits, independent of the popularity thresholds above.
    ere.Caption = h <= 2 ? "Thank your very much - and more success for the future."
                         : "Thank you very much - for the great performance.";
    Command1[2].Enabled = true;
}

void ferns::leaveStudio() {
    // Unlocks the same items that OpenShow locked. Resetting interviewround and both counters lets
    // the next OpenShow start at round 0 with no shots; schu is set again by startStudioGame.
    NavigationUnlock(game, 1, 19, LockSave | LockLoad | LockBeatGoalie);
    Command1[2].Visible = false;
    interviewround = 0;
    treffer.Caption = "0";
    Versuche.Caption = "0";
    game.hide(*this);
    Frame1.Visible = false;
    ShowAtCorner(game, game.Form7());
}

} // namespace ks
