#pragma once
// What every fuzz target shares: a game on quiet, deterministic ports in a
// program folder of its own that holds the shipped league files, a snapshot of
// the whole game to tell whether an input changed it, and a hard stop that
// libFuzzer reports like a crash when a rule is broken.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Ports.h"

namespace ks::fuzz {

struct Box {
    std::string title;
    std::string text;
};

// Every box is answered OK (or Yes); the file dialogs answer with `file`.
class QuietUi : public Ui {
public:
    std::vector<Box> boxes;
    std::optional<std::string> file;

    MsgAnswer msgBox(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon) override {
        boxes.push_back({title, text});
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::OK;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string& preset) override {
        return preset;
    }
    std::optional<std::string> openFile(const std::string&, const std::string&, const std::string&) override {
        return file;
    }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&,
                                        const std::string&) override {
        return file;
    }
    void endProgram() override {}
};

// The same draws for every input, so a crash found once replays.
class SeededRandom : public Random {
public:
    uint64_t state = 0x2545F4914F6CDD1DULL;
    long draws = 0;
    long reseeds = 0;
    double Rnd() override;
    void Randomize() override;
};

// Midday, and a monotonic time that moves only when the session moves it:
// the pause after an automatic chance ends once a second has passed.
class SteppedClock : public Clock {
public:
    int64_t ms = 1000;
    double Timer() override { return 43200.0; }
    int64_t monotonicMs() override { return ms; }
};

class SilentSound : public Sound {
public:
    long played = 0;
    void play(const std::string&) override { ++played; }
};

class FixedDisplay : public Display {
public:
    bool enumMode(int index, DisplayMode& out) override {
        if (index != 0) return false;
        out = {1024, 768, 24, 60};
        return true;
    }
    bool changeMode(int, int) override { return false; }
};

// The program folder of this process: made on first use with copies of the
// shipped league files, removed when the process ends.
const std::string& ProgramFolder();
std::string PathOf(const std::string& file);
void WriteFile(const std::string& path, const uint8_t* data, size_t size);
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// The shipped bytes of a league file (as copied into the program folder).
const std::string& ShippedFile(const std::string& file);

// A fresh game; nothing is opened until a step asks for it.
struct Session {
    QuietUi ui;
    SeededRandom rnd;
    SteppedClock clock;
    SilentSound snd;
    FixedDisplay display;
    Game game{ui, rnd, clock, snd, display, ProgramFolder()};

    // The new-game screen with a name typed and "start game" pressed, and the
    // training screen opened, as after the player's first click.
    void startCareer(const std::string& country = "Germany");
    // One week as a player plays it, by the simplest presses: the training,
    // the match day to its end, "starting next week", and the winter break's
    // button. False where the week stops short of that (a season end, a
    // match that waits for what this player does not press).
    bool playWeek();
};

// Everything an input could touch: the saved-game lines, the league lists
// that a save leaves out, the screens that exist and show, the menus, and
// how much of the random source and the loudspeaker has been used. Taking one
// opens every screen that a save reads, so take it once before the step
// under test and once after.
std::vector<std::string> Snapshot(Session& s);

// Stops the run with the broken rule and, where given, the first line where
// two snapshots differ; libFuzzer keeps the input that did it.
[[noreturn]] void Broken(const std::string& rule);
void RequireSame(const std::vector<std::string>& before, const std::vector<std::string>& after, const std::string& rule);
inline void Require(bool holds, const std::string& rule) {
    if (!holds) Broken(rule);
}

} // namespace ks::fuzz
