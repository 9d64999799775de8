#pragma once
// Test doubles for the game's ports, and a fixture that builds a Game on them.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Ports.h"
#include "support/Ports.h"
#include "support/autoplay/Checks.h"

namespace ks::test {

// Plays a script of draws; running dry fails the test.
class ScriptedRandom : public Random {
public:
    std::deque<double> script;
    int reseeds = 0;
    void push(std::initializer_list<double> draws) { script.insert(script.end(), draws); }
    double Rnd() override {
        if (script.empty()) {
            ADD_FAILURE() << "the scripted random source ran dry";
            return 0.0;
        }
        double d = script.front();
        script.pop_front();
        return d;
    }
    void Randomize() override { ++reseeds; }
};

// Checks whose every broken invariant fails the running test.
inline autoplay::Checks FailingChecks() {
    autoplay::Checks c;
    c.onFailure = [](const std::string& message) { ADD_FAILURE() << message; };
    return c;
}

// A Game on fakes in a fresh temporary program folder that holds the
// shipped league data files (the new-game screen reads them when it opens).
class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    // The training screen trains its first week when it opens; tests about
    // other things open it first, with neutral draws, and start from there.
    void openTrainingScreen();
    // "start game" with the new-game screen as it stands; it opens the
    // training screen, whose first week gets the same neutral draws.
    void pressStartGame();
    // A home match on the board before kick-off with the player on the
    // field, reached from the training screen as a week reaches it.
    void setUpMatchBoard();
    ScriptedRandom rnd;
    RecordingUi ui;
    FakeClock clock;
    RecordingSound snd;
    FakeDisplay display;
    TempFolder folder;
    Game game{ui, rnd, clock, snd, display, folder.path()};
};

} // namespace ks::test
