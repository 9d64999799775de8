// The private block of the week's news: a married player's family week or a
// single player's nights out and, now and then, a marriage offer.

#include "chance/erg.h"
#include "life/Form5.h"
#include "life/Form6.h"
#include "match/Form2.h"
#include "shell/sound.h"
#include "state/Form4.h"
#include "week/Week.h"
#include "week/WeekNews.h"

namespace ks {

namespace {

// Skills of Form1.Label3.
enum : size_t { Shot = 0, Speed = 1, Cleverness = 3, FreeKicks = 4, Fitness = 5 };

void Lines(Game& g, const char* frau, const char* priv) {
    g.erg().frau.Caption = frau;
    g.erg().priv.Caption = priv;
}

void Mood(Game& g) {
    auto& f5 = g.Form5();
    f5.frau(f5.content);
}

void AddContent(Game& g, int by) {
    auto& f5 = g.Form5();
    f5.content = sat16(f5.content + by);
}

double Children(Game& g) { return g.Form5().Label1[15].Caption.num(); }

// The more children, the rarer another; from the fifth on none comes.
void MaybeBaby(Game& g) {
    const double c = Children(g);
    const int k = c < 1 ? 1 : c == 1 ? 2 : c == 2 ? 3 : c == 3 ? 4 : 5;
    const double x = Int(FreshDraw(g) * 10 * k * k);
    if (k > 4 || x > 6) return;
    Lines(g, "You'll have a baby!", "Your wife gets more content.");
    AddContent(g, 2);
    SoundCue(g, 28);
    Mood(g);
    auto& f5 = g.Form5();
    f5.Label1[15].Caption = str(Children(g) + 1);
    f5.Picture1[3].number = PrivatePicture::Child;
    auto& f6 = g.Form6();
    f6.scki.Caption = str(f6.scki.Caption.num() + 60);
    f6.totalscore();
}

// The events that only move a skill. A skill moves only while it is on the
// right side of its guard before the change (a raise while below it, a fall
// while above it); the event's lines are written either way.
struct SkillEvent {
    int r;
    const char* frau;
    const char* priv;
    size_t skill;
    int by;
    double guard;
    bool needsChildren; // without children nothing at all is told
};

constexpr SkillEvent MarriedSkillEvents[] = {
    {13, "You're watching too much TV with your wife", " your cleverness decreases.", Cleverness, -5, 10, false},
    {17, "You play football with your son.", "You got a whole new idea for executing a free kick.", FreeKicks, 5, 90, true},
    {18, "Helping permanently with the homework", " is good for you. You become more clever.", Cleverness, 5, 90, true},
    {19, "Your wife cooks too well,", " you get stouter and slower.", Speed, -5, 10, false},
    {20, "You're happy with your marriage ", "and that makes you stay fit.", Fitness, 5, 95, false},
    {21, "One of your children's got problems.", "You resolve them at the expense of your nerves and your fitness.",
     Fitness, -5, 10, true},
};

// The single week's nights out. The bars every night are guarded by children
// like the family events, so a single player never sees them: the game has
// always drawn them so.
constexpr SkillEvent SingleSkillEvents[] = {
    {24, "You go out to get drunk, ", "this doesn't have a positive effect on your fitness.", Fitness, -5, 20, false},
    {23, "You spend your leisure time watching football", " you develop some concepts for standard situation.",
     FreeKicks, 5, 90, false},
    {22, "You hit the bars every night ", "the booze impacts your intellect negatively.", Cleverness, -5, 20, true},
    {21, "You're a genuine disco dancer ",
     "you perform terrifically on the dancefloor, but get slower and slower in training", Speed, -5, 10, false},
    {20, "You can't get enough of football.", "You're playing in another team just for fun, that makes you fit.",
     Fitness, 5, 95, false},
    {19, "You are involved in a fight,", " of course knock them down, but that doesn't make you any fitter.", Fitness,
     -10, 20, false},
    {18, "You watch TV every night,", " your cleverness decreases.", Cleverness, -5, 10, false},
    {17, "You aftershafe falls down. You're saving it elegantly with your foot",
     " and bruise youself doing that. Shooting hurts.", Shot, -5, 10, false},
};

void MoveGuarded(Game& g, size_t k, int by, double guard) {
    const double v = Skill(g, k);
    if (by > 0 ? v < guard : v > guard) MoveSkill(g, k, by);
}

// True when r names one of the events; it is then told (or, lacking
// children, silently skipped).
template <size_t N> bool SkillEventOf(Game& g, const SkillEvent (&events)[N], int r) {
    for (const SkillEvent& e : events) {
        if (e.r != r) continue;
        if (e.needsChildren && Children(g) <= 0) return true;
        Lines(g, e.frau, e.priv);
        MoveGuarded(g, e.skill, e.by, e.guard);
        return true;
    }
    return false;
}

void MarriedWeek(Game& g) {
    const int r = static_cast<int>(Int(FreshDraw(g) * 22));
    if (SkillEventOf(g, MarriedSkillEvents, r)) return;
    switch (r) {
    case 14:
        Lines(g, "You've got problems in bed.", "Your wife gets more dissatisfied.");
        SoundCue(g, 26);
        AddContent(g, -1);
        Mood(g);
        break;
    case 15: MaybeBaby(g); break;
    case 16:
        Lines(g, "You make your wife very happy,", " but that makes your fitness decrease.");
        SoundCue(g, 25);
        AddContent(g, 1);
        Mood(g);
        MoveGuarded(g, Fitness, -5, 6);
        break;
    default: Lines(g, "no news", "-"); break;
    }
}

// A rich player is courted by the woman of his fortune class; below that the
// draw picks one of the first three.
void MarriageOffer(Game& g) {
    auto& paper = g.erg();
    auto offer = [&](const char* name) {
        paper.priv.Caption = "would like to marry you !";
        paper.Command1.Visible = true;
        paper.frau.Caption = name;
    };
    const double c = CInt(2 * FreshDraw(g));
    if (c <= 1) offer("Doro Dissatisfied");
    if (c > 1) offer("Zari Ruvor");
    if (c >= 2) offer("Susi Sonnenschein");
    const double f = g.Form5().Label1[9].Caption.num();
    if (f >= 300000) offer("Susi Sonnenschein");
    if (f >= 500000) offer("Lula Luxury");
    if (f >= 800000) offer("Sandra Superstar");
}

void SingleWeek(Game& g) {
    const int r = CInt(FreshDraw(g) * 30);
    if (r >= 25) {
        MarriageOffer(g);
        return;
    }
    if (SkillEventOf(g, SingleSkillEvents, r)) return;
    auto& f4 = g.Form4();
    switch (r) {
    case 16:
        Lines(g, "The national coach doesn't like bachelors in the team,", " Your chances in the national team decrease!");
        f4.nabo.Caption = str(Int(f4.nabo.Caption.num()) - 1);
        break;
    case 15:
        Lines(g, "Your fans see you hit bars every night,", " they think that you should concentrate more on your football.");
        f4.fabo.Caption = str(Int(f4.fabo.Caption.num()) - 1);
        break;
    default:
        g.erg().priv.Caption = "-";
        g.erg().Command1.Visible = false;
        g.erg().frau.Caption = "no news";
        break;
    }
}

} // namespace

void PrivateLifeWeek(Game& g) {
    Lines(g, "no news", "-");
    const std::string marker = g.Form2().Label1.Caption;
    if (Married(g)) MarriedWeek(g);
    else if (marker == "-") SingleWeek(g);
}

} // namespace ks
