// The sports page of the weekly paper. The four competitions share one shape
// (title, result line by goal difference, player line by status, scoring
// line by goals) and differ only in their texts, so the texts are tables and
// one routine writes them. The texts are the paper's own, odd blanks and
// spellings included: readers know them that way.

#include <array>
#include <string>
#include <string_view>

#include "chance/action.h"
#include "chance/erg.h"
#include "life/Form5.h"
#include "match/Form2.h"
#include "shell/frmMDI.h"
#include "state/Form4.h"
#include "week/Calendar.h"
#include "week/Week.h"

namespace ks {

namespace {

// What the templates name: {O} own side, {P} opponent, {G} own goals,
// {A} opponent's goals, {N} the player, {W} weeks out, {S} his scorer-list goals.
struct Pieces {
    std::string O, P, G, A, N, W, S;
};

// Fills a template in one pass, so a club called "{P}" stays a club name.
std::string Fill(std::string_view t, const Pieces& p) {
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '{' && i + 2 < t.size() && t[i + 2] == '}') {
            const std::string* v = nullptr;
            switch (t[i + 1]) {
            case 'O': v = &p.O; break;
            case 'P': v = &p.P; break;
            case 'G': v = &p.G; break;
            case 'A': v = &p.A; break;
            case 'N': v = &p.N; break;
            case 'W': v = &p.W; break;
            case 'S': v = &p.S; break;
            default: break;
            }
            if (v) {
                out += *v;
                i += 2;
                continue;
            }
        }
        out += t[i];
    }
    return out;
}

// Bands of the goal difference d, in the order they are tested.
enum Band { Rout, ByTwo, ByOne, Level, Thrashed, Narrow, Bands };
Band BandOf(int d) {
    if (d >= 3) return Rout;
    if (d == 2) return ByTwo;
    if (d == 1) return ByOne;
    if (d == 0) return Level;
    if (d <= -3) return Thrashed;
    return Narrow;
}

// Player lines by status word; a status without a line (on the field,
// audience) leaves the line as it stood.
const char* const StatusWords[] = {PlayerStatus::Replaced,     PlayerStatus::OnTheStand,  PlayerStatus::Injured,
                                   PlayerStatus::NewlyInjured, PlayerStatus::NewlyBarred, PlayerStatus::Barred,
                                   PlayerStatus::OnTheBench};
constexpr size_t StatusCount = std::size(StatusWords);

struct Member {
    const char* title;
    std::array<const char*, Bands> result;
    std::array<const char*, StatusCount> player;
    bool scorerList; // the league adds the scorer-list sentence to the player line
};

const Member League{
    "Dori - Sports Magazine",
    {"Canter victory for  {O} against {P} with  {G} : {A}", "Clear victory for {O} against {P} with  {G} : {A}",
     "Tight victory for  {O} against {P} with  {G} : {A}", "{O} and {P} end up tied  {G} : {A}",
     "{O} is being outplayed by {P} with {G} : {A}. ", "{O} loses against {P} with {G} : {A}"},
    {"{N} was replaced. ", "{N} wasn't appointed to the team. ", "{N} is unfortuntately still injured. ",
     "{N} is injured. His recovery time's approximately {W} weeks. ", "{N} got the red card. He's barred for {W} weeks. ",
     "{N} will still be barred for the next {W} weeks. ", "{N} wasn't substituted."},
    true};

const Member Cup{
    "GOAL - Cup News",
    {"Clear victory in the battle for the Cup for {O} against {P} with  {G} : {A}",
     "Clear victory in the battle for the Cup for {O} against {P} with  {G} : {A}",
     "{O} enters the next round against {P} with  {G} : {A}",
     "{O} is out of the battle for the cup. Tight defeat against {P} with {G} : {A}",
     "{O} disgraces themselves in the cup battle. Clear defeat agains {P} with {G} : {A}",
     "{O} is out of the battle for the cup. Tight defeat against {P} with {G} : {A}"},
    {"{N} was replaced.", "{N} wasn't appointed to the team.", "{N} is unfortuntately still injured.",
     "{N} is injured. His recovery time's approximately {W} weeks. ", "{N} got the red card. He's barred for {W} weeks. ",
     "{N} will still be barred for the next {W} weeks.", "{N} didn't get the chance to play."},
    false};

// The European and national members share their player lines.
constexpr std::array<const char*, StatusCount> AbroadPlayerLines{
    "{N} was replaced.", "{N} wasn't appointed to the team.", "{N} is unfortuntately still injured.",
    "{N} is injured. His recovery time's approximately {W} weeks.", "{N} got the red card. He's barred for {W} weeks.",
    "{N} will still be barred for the next {W} weeks.", "{N} didn't get the chance to play."};

const Member European{
    "Gazzetta dello Dori",
    {"Clear victory for {O} against {P} with  {G} : {A}", "Clear victory for {O} against {P} with  {G} : {A}",
     "{O} wins against {P} with  {G} : {A}", "{O} ends the match tied against {P} with {G} : {A}",
     "{O} disgrace themselves internationally. Clear defeat against {P} with {G} : {A}",
     "{O} on a bad patch. Tight defeat against {P} with {G} : {A}"},
    AbroadPlayerLines,
    false};

const Member National{
    "World Football",
    {"Great match. Great victory for {O} against {P} with  {G} : {A}",
     "Clear victory for {O} against {P} with  {G} : {A}", "{O} wins against {P} with  {G} : {A}",
     "{O} ends the match tied against {P} with {G} : {A}",
     "{O} disgraces themselves in the international match. Clear defeat against {P} with {G} : {A}",
     "{O} wasn't lucky. Tight defeat against {P} with {G} : {A}"},
    AbroadPlayerLines,
    false};

// A won final is told as a final; level or lost finals keep the normal line.
constexpr std::array<const char*, 3> CupFinal{
    "{O} .shows a magic performance in the cup finals and wins with {P} with  {G} : {A}",
    "{O} wins the cup. Great performance and victory against {P} with  {G} : {A}",
    "{O} wins the cup against {P} with  {G} : {A}"};
constexpr const char* EuropeanFinal = "{O} wins the cup against {P} with  {G} : {A}";

// Scoring lines by goals: none with few chances, none with some, one, two, more.
struct Scoring {
    const char* line;
    const char* scorerList;
};
const Scoring ScoringLines[] = {
    {"{N} had just few chances and did not score.", "In the scorer list, he's still noted with {S}  ."},
    {"{N} had some chances and did not score.", "In the scorer list, he's still noted with {S}  ."},
    {"{N} scored.", "In the scorer list, he's now noted with {S}  ."},
    {"{N} with good performance and 2 goals.", "This brings his notation in the scorer list to {S} goals."},
    {"{N} showed a spectacular performance.", "In the battle for the top scorer, he now got {S} goals to his favor."},
};

bool Absent(const std::string& status) {
    return status == PlayerStatus::OnTheStand || status == PlayerStatus::Injured || status == PlayerStatus::Barred ||
           status == PlayerStatus::OnTheBench;
}

Pieces PiecesOf(Game& g) {
    auto& f2 = g.Form2();
    Pieces p;
    p.O = f2.Label2[2].Caption;
    p.P = f2.Label2[3].Caption;
    p.G = f2.tb.Caption;
    p.A = f2.ta.Caption;
    p.N = g.frmMDI().Label2.Caption;
    p.W = g.Form5().injured[1].Caption;
    p.S = g.Form4().List1[1].List(12);
    return p;
}

// A score beyond any match (a damaged saved game) is held to +-1000 rather
// than overflowing a whole number; the bands and the tie records read the same.
int GoalDifference(Game& g) {
    auto& f2 = g.Form2();
    const double d = Int(f2.tb.Caption.num()) - Int(f2.ta.Caption.num());
    return d >= 1000 ? 1000 : d <= -1000 ? -1000 : static_cast<int>(d);
}

void Title(Game& g, const Member& m) { g.erg().Label2[0].Caption = m.title; }

void ResultLine(Game& g, const Member& m, int d) { g.erg().ueber.Caption = Fill(m.result[BandOf(d)], PiecesOf(g)); }

void PlayerAndScoringLines(Game& g, const Member& m) {
    auto& paper = g.erg();
    const Pieces p = PiecesOf(g);
    const std::string status = g.Form2().aufg.Caption;
    for (size_t i = 0; i < StatusCount; ++i)
        if (status == StatusWords[i]) {
            paper.spaz.Caption = Fill(m.player[i], p);
            break;
        }
    if (Absent(status)) {
        // The league page was cleared at the start of the week and stays so.
        if (!m.scorerList) paper.spa.Caption = "";
        return;
    }
    const action* act = g.find<action>();
    const int goals = act ? act->nGOALt : 0;
    if (goals < 0) return;
    const Scoring& s = ScoringLines[goals == 0 ? (g.Form2().chance < 2 ? 0 : 1) : goals >= 3 ? 4 : goals + 1];
    paper.spa.Caption = Fill(s.line, p);
    if (m.scorerList) paper.spaz.Caption = paper.spaz.Caption.str() + Fill(s.scorerList, p);
}

void LeagueReport(Game& g) {
    Title(g, League);
    ResultLine(g, League, GoalDifference(g));
    PlayerAndScoringLines(g, League);
}

void CupReport(Game& g) {
    const int d = GoalDifference(g);
    Title(g, Cup);
    ResultLine(g, Cup, d);
    CupTieRecord(g, d);
    if (d >= 1 && g.Form2().Runde == 6) g.erg().ueber.Caption = Fill(CupFinal[d >= 3 ? 0 : d == 2 ? 1 : 2], PiecesOf(g));
    PlayerAndScoringLines(g, Cup);
}

void EuropeanReport(Game& g) {
    ChampionsLeaguePoints(g);
    Title(g, European);
    ChampionsLeagueVerdict(g);
    const int d = GoalDifference(g);
    ResultLine(g, European, d);
    EuropeanTieRecord(g, d);
    if (d >= 1 && g.Form2().Rundeue == 7) g.erg().ueber.Caption = Fill(EuropeanFinal, PiecesOf(g));
    PlayerAndScoringLines(g, European);
}

void NationalReport(Game& g) {
    Title(g, National);
    ResultLine(g, National, GoalDifference(g));
    PlayerAndScoringLines(g, National);
}

} // namespace

void WeeklyMatchReport(Game& g) {
    auto& f2 = g.Form2();
    // Before the season's first match day no league or cup match was played.
    if (f2.Spieltag > 0) {
        if (f2.Spielart == Competition::League) LeagueReport(g);
        if (f2.Spielart == Competition::Cup) CupReport(g);
    }
    if (f2.Spielart == Competition::European) EuropeanReport(g);
    NationalQualificationVerdict(g);
    if (f2.Spielart == Competition::National) NationalReport(g);

    // The match is over: the next one starts from no chances and no goals.
    f2.toran.Caption = "";
    f2.chance = 0;
    if (auto* act = g.find<action>()) act->nGOALt = 0;
}

} // namespace ks
