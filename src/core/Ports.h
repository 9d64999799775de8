#pragma once
// The outside world, seen from the game: message boxes and file dialogs, the
// random source, the clock, the loudspeaker and the display. The desktop
// implements these with Qt and X11; tests implement them with scripts and
// recorders, so every handler runs headless and deterministically.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ks {

// Button sets and icons of a message box, with the answers a box can give.
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { OK, Cancel, Yes, No };

class Ui {
public:
    virtual ~Ui() = default;
    // A modal box; play stops until the player answers it.
    virtual MsgAnswer msgBox(const std::string& text, const std::string& title,
                             MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None) = 0;
    // Text input; nullopt when the player cancels.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& preset) = 0;
    // File dialogs starting in `folder`; nullopt when the player cancels.
    virtual std::optional<std::string> openFile(const std::string& title, const std::string& folder,
                                                const std::string& filter) = 0;
    virtual std::optional<std::string> saveFile(const std::string& title, const std::string& folder,
                                                const std::string& proposedName, const std::string& filter) = 0;
    // Ends the program at once, without any closing step and without saving.
    virtual void endProgram() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double Rnd() = 0;
    // Reseeds from the clock. Two reseeds within one clock tick must not
    // replay the same draws, so implementations mix the clock into the state.
    virtual void Randomize() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with a fraction (what the game's rules call Timer).
    virtual double Timer() = 0;
    // Milliseconds on a clock that never jumps or wraps (midnight included);
    // used wherever the game measures an elapsed time.
    virtual int64_t monotonicMs() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Starts the wave file at `path` and returns at once. A new sound cuts the
    // one still playing; a missing or unreadable file is silence.
    virtual void play(const std::string& path) = 0;
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPel = 0;
    int frequency = 0;
};

class Display {
public:
    virtual ~Display() = default;
    // Mode number `index` of the display the game runs on; false past the last mode.
    virtual bool enumMode(int index, DisplayMode& out) = 0;
    // Switches width and height for this session only (not stored as the
    // user's setting). Returns false, changing nothing, where the display
    // cannot show that size or cannot switch at all.
    virtual bool changeMode(int width, int height) = 0;
};

} // namespace ks
