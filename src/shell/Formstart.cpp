/*
 * Creates a career from the new-game screen and answers whether one exists. The constructor sets
 * the age choices, six nation buttons and the skill sliders, whose last two show the spent and
 * remaining budget. Form_Load plays the jingle, works out those sums and loads the German league
 * files, filling the scorer lists and the club and cup lists of Form3, or ends the program when
 * the files fail. The handlers keep the name free of control characters, the age within its list,
 * the nation to leagues that load and the skills within budget. The start button copies every
 * choice into the other screens and opens the career.
 */
#include "shell/Formstart.h"

#include "life/Form6.h"
#include "match/Form2.h"
#include "season/national.h"
#include "shell/Navigation.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"
#include "shell/start.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/League.h"
#include "state/SaveGame.h"

namespace ks {

ks::Formstart& Game::Formstart() { return get<ks::Formstart>(); }

bool CareerStarted(Game& game) {
    // A frmMDI that was never made counts as no career.
    const frmMDI* mdi = game.find<frmMDI>();
    return mdi && mdi->tlbMDI.Visible;
}

void BackToNewGameScreen(Game& game) {
    const start* launcher = game.find<start>();
    const bool launcherOpen = launcher && launcher->Visible;
    // Load game is enabled unless the launcher is on view with its Command1 showing.
    if (!(launcherOpen && launcher->Command1.Visible)) game.frmMDI().mnuÖffnen.Enabled = true;
    if (!launcherOpen) ShowAtCorner(game, game.Formstart());
}

Formstart::Formstart(Game& g) : Screen(g, "Formstart") {
    // The box starts at 19, while a typed age outside the list falls back to 17.
    Combo2.Text = "19";
    for (const char* a : {"17", "18", "19", "20", "21", "22"}) Combo2.AddItem(a);
    // Pairs of country and flag number; the loop relies on Toolbar1 holding exactly six buttons.
    const std::pair<const char*, int> nations[] = {{"Germany", 1}, {"Spain", 2}, {"Italy", 3},
                                                   {"France", 4},  {"England", 5}, {"Netherlands", 7}};
    for (size_t i = 0; i < Toolbar1.size(); ++i) {
        Toolbar1[i].Key = nations[i].first;
        Toolbar1[i].Caption = nations[i].first;
        Toolbar1[i].Image = nations[i].second;
    }
    Toolbar1[0].Value = true;
    // Skill sliders 0 to 4 reach 100, fitness at 5 only 90, and each starts at 5.
    for (int i = 0; i < 6; ++i) {
        Slider1[static_cast<size_t>(i)].Min = 0;
        Slider1[static_cast<size_t>(i)].Max = i == 5 ? 90 : 100;
        Slider1[static_cast<size_t>(i)].Value = 5;
    }
    Slider1[6].Max = 600;
    Slider1[7].Max = 151;
    // The two sums only show the budget; the player cannot move them.
    Slider1[6].Enabled = false;
    Slider1[7].Enabled = false;
    Command1.Caption = "start game";
    const char* captions[14] = {"Player name", "Age:", "League and nation", "Team choice:", "Player skills",
                                "(distributing 150 points)", "Shot strength", "Speed", "Dori-instinct", "Cleverness",
                                "freekicks / penalty", "Physical fitness", "Total", "For distribution"};
    for (size_t i = 0; i < Label2.size(); ++i) Label2[i].Caption = captions[i];
}

void Formstart::Form_Load() {
    game.LeagueLastIndex = 17;
    // The start-up jingle greets every new game, whatever the sound switch says.
    auto& s = game.sound();
    s.song = 2;
    s.Command2_Click();
    game.Form2().Runde = 0;

    int sum = 0;
    for (int i = 0; i < 6; ++i) sum += Slider1[static_cast<size_t>(i)].Value;
    // With all six at 5, the total is 30 and 151 - 30 = 121 is left to distribute.
    Slider1[6].Value = sum;
    Slider1[7].Value = 151 - sum;

    // The German league, the cup field and the international pools. Without
    // them no career can start, so a damaged file ends the program in order.
    // The files pass the same check as the nation buttons' league load.
    const LeagueCountry& germany = *findLeagueCountry("Germany");
    std::string problem;
    auto scorers = readScorerFile(game, germany.scorerFile, problem);
    std::optional<ClubRecords> clubs;
    // The clubs are read only after the scorers succeed, so problem holds the message of the first
    // failure.
    if (scorers) clubs = readLeagueClubs(game, germany, problem);
    if (!scorers || !clubs) {
        game.ui.msgBox(problem + " Kestrano cannot start without it.", "Data file", MsgButtons::OK, MsgIcon::Critical);
        game.ui.endProgram();
        return;
    }
    auto& f4 = game.Form4();
    f4.List1[3].Clear();
    f4.List1[0].Clear();
    // The same scorer names fill both lists; Command1_Click later appends the player to each.
    for (const auto& n : *scorers) {
        f4.List1[3].AddItem(n);
        f4.List1[0].AddItem(n);
    }
    auto& f3 = game.Form3();
    // The check above guarantees all 163 records.
    auto name = [&](int k) { return clubs->names[static_cast<size_t>(k)]; };
    auto strength = [&](int k) { return clubs->strengths[static_cast<size_t>(k)]; };
    // Records 0 to 17 are the league; List3 and List4 take them in reverse, so they start with
    // record 17.
    for (int i = 0; i <= 17; ++i) {
        Combo1.AddItem(name(i));
        f3.List1.AddItem(name(i));
        f3.tabver.AddItem(name(i));
        f3.List2.AddItem(strength(i));
        f3.pokal.AddItem(name(i));
        f3.pokalst.AddItem(strength(i));
        f3.List3.AddItem(name(17 - i));
        f3.List4.AddItem(strength(17 - i));
    }
    auto fill = [&](ListBox& names, ListBox& strengths, int from, int to) {
        for (int i = from; i <= to; ++i) {
            names.AddItem(name(i));
            strengths.AddItem(strength(i));
        }
    };
    // The cup list continues past the league with records 18 to 44; the other pools take 45 to 74,
    // 75 to 128 and 129 to 162, the last of the 163 records.
    fill(f3.pokal, f3.pokalst, 18, 44);
    fill(f3.int_, f3.intst, 45, 74);
    fill(f3.na, f3.nast, 75, 128);
    fill(f3.nae, f3.naest, 129, 162);
    // Germany with flag 1 matches the first nation button, which the constructor pressed.
    land = "Germany";
    landnr = 1;
}

void Formstart::Text1_Change(const std::string& typed) {
    // The name goes into the status panel, the saved game (one value per
    // line) and a proposed file name, so line breaks and other control
    // characters never get in.
    Text1.Text = stripControl(typed);
}

void Formstart::Combo2_Change() {
    const std::string& t = Combo2.Text;
    for (const char* a : {"17", "18", "19", "20", "21", "22"})
        if (t == a) return;
    // Anything else, such as 23 or an empty box, becomes 17.
    Combo2.Text = "17";
}

void Formstart::Toolbar1_ButtonClick(const std::string& key) {
    const LeagueCountry* c = findLeagueCountry(key);
    if (!c) return;
    // A league whose files cannot serve is refused: the nation stays as it was.
    if (LoadLeague(game, c->name)) {
        land = c->name;
        landnr = static_cast<int16_t>(c->flag);
        Combo1.ListIndex = -1;
        Combo1.Text = "";
    }
    // The pressed states follow land, so a refused nation's button pops back out.
    for (auto& b : Toolbar1) b.Value = b.Key == land;
}

void Formstart::Slider1_MouseDown(int Index) {
    if (Index < 0 || Index > 5) return;
    altwert = Slider1[static_cast<size_t>(Index)].Value;
}

void Formstart::Slider1_MouseUp(int Index) {
    if (Index < 0 || Index > 5) return;
    auto& s = Slider1[static_cast<size_t>(Index)];
    // Example: with 121 left, moving a slider from 5 to 50 gives a difference of 45 and leaves 76,
    // so Total goes from 30 to 75. The move is undone when nothing would be left, so at most 150
    // of the 151 points are spent; lowering a slider returns points.
    int difference = s.Value - static_cast<int>(altwert.num());
    int rest = Slider1[7].Value - difference;
    if (rest > 0) {
        Slider1[7].Value = rest;
        Slider1[6].Value = Slider1[6].Value + difference;
    } else {
        s.Value = static_cast<int>(altwert.num());
    }
}

void Formstart::Slider1_Set(int Index, int value) {
    if (Index < 0 || Index > 5) return;
    auto& s = Slider1[static_cast<size_t>(Index)];
    // MouseDown records the old value, the new one is clamped to the slider's range, and MouseUp
    // accepts or undoes it against the budget.
    Slider1_MouseDown(Index);
    s.Value = std::clamp(value, s.Min, s.Max);
    Slider1_MouseUp(Index);
}

void Formstart::Command1_Click() {
    if (Text1.Text.empty()) {
        game.ui.msgBox("You need to chose a name.", "no name");
        return;
    }
    auto& mdi = game.frmMDI();
    game.Form2().Spieltag = 0;
    mdi.mnuÖffnen.Enabled = true;
    mdi.mnuSpeichern.Enabled = true;
    mdi.mnuNeu.Enabled = true;
    mdi.mnutor.Enabled = true;
    ealter = Combo2.Text.empty() ? 17 : CInt(val(Combo2.Text.str()));
    auto& f3 = game.Form3();
    // Table ranks run from 1 to LeagueLastIndex + 1, which is 18 for the German league.
    for (int i = 1; i <= game.LeagueLastIndex + 1; ++i) f3.List5.AddItem(std::to_string(i));
    mdi.Label3.Caption = str(ealter);
    ename = stripControl(Text1.Text.str());
    mdi.Label2.Caption = ename;
    mdi.Picture3.number = landnr;
    auto& nat = game.national();
    nat.Picture1.number = landnr;
    mdi.Label8.Caption = land;
    nat.nation.Caption = land;
    nat.nast.Caption = "68";
    // Without a valid choice from the list, the club at index 9 is taken.
    if (!Combo1.Text.empty() && Combo1.ListIndex >= 0) {
        everein = Combo1.Text;
        nr = static_cast<int16_t>(Combo1.ListIndex);
        f3.Label1[2].Caption = everein;
        f3.Label1[3].Caption = f3.List2.List(nr);
    } else {
        everein = f3.List1.List(9);
        f3.Label1[2].Caption = everein;
        nr = 9;
        f3.Label1[3].Caption = f3.List2.List(9);
    }
    auto& f4 = game.Form4();
    f4.List1[0].AddItem(ename);
    f4.List1[3].AddItem(ename);
    mdi.Label10.Caption = everein;
    game.Form6().staver.Caption = "* " + everein + " * ";
    // Slider 0 is speed and 1 is shot strength, so the first two are crossed here.
    eschuss = static_cast<int16_t>(Slider1[1].Value);
    eschnell = static_cast<int16_t>(Slider1[0].Value);
    eGOAL = static_cast<int16_t>(Slider1[2].Value);
    eclever = static_cast<int16_t>(Slider1[3].Value);
    estandart = static_cast<int16_t>(Slider1[4].Value);
    efit = static_cast<int16_t>(Slider1[5].Value);
    etotal = sat16(eschuss + eschnell + eGOAL + eclever + estandart + efit);
    mdi.Label4.Caption = str(etotal);
    mdi.tlbMDI.Visible = true;
    game.hide(*this);
    ShowAtCorner(game, f3);
    mdi.desktopBackColor = true;
    // Club indices 0 to 2 play in the Champions league with its points shown from 0, 3 to 5 in the
    // UEFA-Cup, and any other in neither.
    if (nr >= 0 && nr <= 2) {
        f3.wetin.Caption = "Champions league";
        f3.chpu.Caption = "0";
        f3.chpu.Visible = true;
        f3.chpul.Visible = true;
    } else if (nr >= 3 && nr <= 5) {
        f3.wetin.Caption = "UEFA-Cup";
    }
    // The training screen takes the starting skills over and trains the
    // first week as it opens; every screen a saved game holds opens here
    // with it, so that a save at any week reads the game and changes nothing.
    OpenSavedScreens(game);
}

} // namespace ks
