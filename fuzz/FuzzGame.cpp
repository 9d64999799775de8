/*
 * Gives each fuzz target a game on deterministic ports: a repeatable random source, a clock that
 * moves only when a session moves it, and a process-wide temporary program folder filled with the
 * shipped league files. A Session drives that game by its own button handlers, first to start a
 * career and then to play a week. Snapshot flattens everything an input could change into
 * comparable lines, and RequireSame compares two snapshots. Every broken rule ends in Broken,
 * which prints the rule and aborts so that libFuzzer keeps the input.
 */
#include "FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "chance/HZ.h"
#include "chance/action.h"
#include "life/Form6.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "season/saison.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "state/Form3.h"
#include "state/Form4.h"
#include "state/League.h"
#include "state/SaveGame.h"

namespace ks::fuzz {

namespace fs = std::filesystem;

// Draws are counted so a snapshot shows whether an input used the random source at all.
double SeededRandom::Rnd() {
    ++draws;
    // splitmix64: a full-period generator of one word, good enough for play.
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits are scaled by 2^-53, so the result lies in [0, 1) and never reaches 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// Reseeding mixes a fixed constant into the state instead of reading real time, so a reseed
// replays the same way for the same input.
void SeededRandom::Randomize() {
    ++reseeds;
    state ^= 0xD1B54A32D192ED03ULL;
}

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

struct Folder {
    std::string path;
    std::map<std::string, std::string> shipped;

    Folder() {
        // mkdtemp replaces the trailing XXXXXX in place, which works because base.data() is
        // writable.
        std::string base = fs::temp_directory_path() / "kestrano-fuzz-XXXXXX";
        if (!mkdtemp(base.data())) Broken("no temporary program folder could be made");
        path = base;
        for (const auto& c : LeagueCountries()) {
            for (const char* name : {c.clubFile, c.scorerFile}) {
                std::string bytes = readAll(fs::path(KS_DATA_DIR) / name);
                // An empty read is treated as a missing file, because the folder is useless
                // without every league file.
                if (bytes.empty()) Broken(std::string("the shipped league file ") + name + " is missing");
                shipped[name] = bytes;
                WriteFile(path + "/" + name, bytes);
            }
        }
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Being a function-local static, the folder is made on the first call and removed at normal
// process exit.
Folder& folder() {
    static Folder f;
    return f;
}

template <class List> void addList(std::vector<std::string>& out, const char* name, const List& l) {
    // A header of name, count and selected index comes first; a list of 3 items with index 1 gives
    // "Combo1 3 @1", followed by one indented line per item.
    out.push_back(std::string(name) + " " + std::to_string(l.ListCount()) + " @" + std::to_string(l.ListIndex));
    for (const auto& item : l.items) out.push_back("  " + item);
}

} // namespace

const std::string& ProgramFolder() { return folder().path; }
std::string PathOf(const std::string& file) { return folder().path + "/" + file; }

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Failing to open the file also leaves the stream failed, so this one check covers both
    // opening and writing.
    if (!f) Broken("the input could not be written to " + path);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    WriteFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string ReadFile(const std::string& path) { return readAll(path); }

// at() throws for any name that was not copied from the shipped data.
const std::string& ShippedFile(const std::string& file) { return folder().shipped.at(file); }

void Session::startCareer(const std::string& country) {
    Formstart& fs = game.Formstart();
    // Germany needs no toolbar press because it is the new-game screen's starting country.
    if (country != "Germany") fs.Toolbar1_ButtonClick(country);
    fs.Text1_Change("Tom");
    fs.Command1_Click();
    game.Form1();
    game.collectGarbage();
}

bool Session::playWeek() {
    Game& g = game;
    frmMDI& mdi = g.frmMDI();
    // Without the toolbar, or with its button 18 disabled, no match day can be started.
    if (!mdi.tlbMDI.Visible || !mdi.tlbMDI.Buttons[18].Enabled) return false;
    Form1& f1 = g.Form1();
    if (f1.Command1.Enabled) {
        // Points still shown in Label5[5] are spent round-robin over the five skills, capped at 50
        // presses so a label that never drops cannot loop forever.
        for (int k = 0; f1.Label5[5].Caption.num() > 0 && k < 50; ++k) f1.UpDown1_UpClick(k % 5);
        f1.Command1_Click();
    }
    mdi.tlbMDI_ButtonClick("Spiel");
    Form2& f2 = g.Form2();
    if (!f2.Visible) return false;
    HZ& hz = g.HZ();
    action& act = g.action();
    if (f2.start.Visible) f2.start_Click();
    // The match day is over when its Command1 shows and neither chance screen is up; after 3000
    // presses the week is given up.
    for (int step = 0; !(f2.Command1.Visible && !hz.Visible && !act.Visible); ++step) {
        if (step == 3000) return false;
        if (act.Visible) {
            // The scene's first offered choice, else a shot at its first open zone.
            std::array<Button, 2>* pairs[] = {&act.los, &act.konter, &act.torw, &act.fall, &act.fallfl, &act.losab, &act.losfo};
            const std::function<void(int)> clicks[] = {
                [&](int i) { act.los_Click(i); },    [&](int i) { act.konter_Click(i); }, [&](int i) { act.torw_Click(i); },
                [&](int i) { act.fall_Click(i); },   [&](int i) { act.fallfl_Click(i); }, [&](int i) { act.losab_Click(i); },
                [&](int i) { act.losfo_Click(i); }};
            bool pressed = false;
            for (size_t p = 0; p < 7 && !pressed; ++p)
                if ((*pairs[p])[0].Visible) {
                    clicks[p](0);
                    pressed = true;
                }
            // A shot is a held press: mouse down, 250 ms on the clock, one timer tick, then mouse
            // up.
            for (int z = 0; z < 12 && !pressed; ++z)
                if (act.Image16[static_cast<size_t>(z)].Enabled) {
                    act.Image16_MouseDown(z);
                    clock.ms += 250;
                    act.Timer1_Timer();
                    act.Image16_MouseUp(z);
                    pressed = true;
                }
            if (!pressed && act.Command1.Enabled) act.Command1_Click();
        } else if (hz.Visible) {
            hz.Command1_Click();
        } else if (f2.cok.Visible) {
            f2.cok_Click();
            // Moving the clock by a second lets this timer tick end the pause after an automatic
            // chance.
            clock.ms += 1000;
            f2.Timer1_Timer();
        } else if (f2.weiter.Visible) {
            f2.weiter_Click();
        } else {
            // Nothing this player presses is offered, so the match would wait forever.
            return false;
        }
    }
    f2.Command1_Click();
    // Checking isLoaded first limits this to a season screen that already exists.
    if (g.isLoaded<saison>() && g.saison().Visible) {
        // Any other caption (such as a season end) is outside what one week covers.
        if (g.saison().Command1.Caption != SeasonButton::WinterBreak) return false;
        g.saison().Command1_Click();
    }
    game.collectGarbage();
    // The week counts as complete only when saving is possible again.
    return mdi.mnuSpeichern.Enabled;
}

std::vector<std::string> Snapshot(Session& s) {
    Game& g = s.game;
    // The save-game lines come first, so a difference in them shows before any of the extra state.
    std::vector<std::string> out = SaveGameLines(g);
    out.push_back("LeagueLastIndex " + std::to_string(g.LeagueLastIndex));

    Formstart& fs = g.Formstart();
    out.push_back("land " + fs.land + " " + std::to_string(fs.landnr) + " club " + std::to_string(fs.nr));
    addList(out, "Combo1", fs.Combo1);
    out.push_back("Combo1.Text " + fs.Combo1.Text.str());
    for (const auto& b : fs.Toolbar1) out.push_back(b.Key + (b.Value ? " pressed" : ""));

    Form3& f3 = g.Form3();
    const std::pair<const char*, const ListBox*> lists3[] = {
        {"List1", &f3.List1}, {"List2", &f3.List2},       {"punkte", &f3.punkte}, {"tabver", &f3.tabver},
        {"punkteso", &f3.punkteso}, {"List5", &f3.List5}, {"List3", &f3.List3},   {"List4", &f3.List4},
        {"pokal", &f3.pokal},  {"pokalst", &f3.pokalst},  {"int", &f3.int_},      {"intst", &f3.intst},
        {"na", &f3.na},        {"nast", &f3.nast},        {"nae", &f3.nae},       {"naest", &f3.naest}};
    for (const auto& [name, list] : lists3) addList(out, name, *list);
    for (size_t k = 0; k < g.Form4().List1.size(); ++k) addList(out, "Form4.List1", g.Form4().List1[k]);

    Form6& f6 = g.Form6();
    for (const auto& l : f6.label2) out.push_back("label2 " + l.Caption.str() + (l.Visible ? "" : " hidden"));

    frmMDI& mdi = g.frmMDI();
    for (const MenuItem* m : {&mdi.mnuÖffnen, &mdi.mnuSpeichern, &mdi.mnuNeu, &mdi.mnutor})
        out.push_back(std::string("menu ") + (m->Enabled ? "on" : "off"));
    out.push_back(std::string("toolbar ") + (mdi.tlbMDI.Visible ? "shown" : "hidden"));

    std::string screens = "screens";
    for (const auto& name : g.loadLog()) screens += " " + name;
    out.push_back(screens);
    std::string shown = "shown";
    for (const Screen* sc : g.zOrder()) shown += std::string(" ") + sc->name() + (sc->Visible ? "+" : "-");
    out.push_back(shown);
    // These counters make any extra draw, reseed or sound a snapshot difference.
    out.push_back("draws " + std::to_string(s.rnd.draws) + " reseeds " + std::to_string(s.rnd.reseeds) +
                  " sounds " + std::to_string(s.snd.played));
    return out;
}

void Broken(const std::string& rule) {
    std::fprintf(stderr, "\n*** broken: %s\n", rule.c_str());
    std::fflush(stderr);
    // Aborting instead of exiting is what libFuzzer reports as a crash and keeps the input for.
    std::abort();
}

void RequireSame(const std::vector<std::string>& before, const std::vector<std::string>& after, const std::string& rule) {
    if (before == after) return;
    // k stops at the first differing entry; when one vector is a prefix of the other, k is the
    // shorter length and that side prints "(end)". For example, {a,b} against {a,b,c} reports
    // entry 3: (end) became "c".
    size_t k = 0;
    while (k < before.size() && k < after.size() && before[k] == after[k]) ++k;
    auto at = [&](const std::vector<std::string>& v) { return k < v.size() ? "\"" + v[k] + "\"" : std::string("(end)"); };
    Broken(rule + "\n    first difference at entry " + std::to_string(k + 1) + ": " + at(before) + " became " + at(after));
}

} // namespace ks::fuzz
