#pragma once
// The Game owns every screen record and the few module variables. A screen
// comes into being at its first use: the accessor creates the record with its
// start values and runs its load step once, so load steps run in the order of
// first use, as the game's rules expect (the training screen trains the first
// week when it is first touched, for example).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Ports.h"

namespace ks {

class Game;

class Screen {
public:
    Screen(Game& g, const char* name, bool inSwitchSet = false)
        : game(g), name_(name), inSwitchSet_(inSwitchSet) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The screen's load step; runs once, right after the record is created.
    virtual void Form_Load() {}

    const char* name() const { return name_; }
    // False while the screen's handlers wait for another screen to be done
    // with: the window then lets no press reach it.
    virtual bool takesPresses() const { return true; }
    // Game screens that a toolbar switch hides when it shows another one.
    bool inSwitchSet() const { return inSwitchSet_; }

    Game& game;
    bool Visible = false;
    int Left = 0;
    int Top = 0;

    // Shown or hidden, and where: what the screen's state holds besides its
    // own members. A record that must compare as a whole defaults its own
    // comparison, which takes this and every member it declares, so no
    // member can be left out of it.
    bool operator==(const Screen& o) const { return Visible == o.Visible && Left == o.Left && Top == o.Top; }

private:
    const char* name_;
    bool inSwitchSet_;
};

// Screens, declared by the subsystems that own them.
class frmMDI;
class start;
class Formstart;
class sound;
class Tor;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class national;
class erg;
class saison;
class HZ;
class action;
class depot;
class titel;
class wm;
class Form8;
class frmcasino;
class geldpunkt;
class ferns;

class Game {
public:
    Game(Ui& ui, Random& rnd, Clock& clock, Sound& snd, Display& display, std::string programFolder);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Ui& ui;
    Random& rnd;
    Clock& clock;
    Sound& snd;
    Display& display;

    // The program's folder: data files, sounds, the high-score file.
    const std::string& programFolder() const { return folder_; }
    std::string pathOf(const std::string& file) const;

    // Named accessors, defined beside each screen.
    ks::frmMDI& frmMDI();
    ks::start& start();
    ks::Formstart& Formstart();
    ks::sound& sound();
    ks::Tor& Tor();
    ks::Form1& Form1();
    ks::Form2& Form2();
    ks::Form3& Form3();
    ks::Form4& Form4();
    ks::Form5& Form5();
    ks::Form6& Form6();
    ks::Form7& Form7();
    ks::national& national();
    ks::erg& erg();
    ks::saison& saison();
    ks::HZ& HZ();
    ks::action& action();
    ks::depot& depot();
    // Defined beside their screens as they are built.
    ks::titel& titel();
    ks::wm& wm();
    ks::Form8& Form8();
    ks::frmcasino& frmcasino();
    ks::geldpunkt& geldpunkt();
    ks::ferns& ferns();

    // Creates the screen on first use (after the main window, which every
    // screen lives in) and runs its load step.
    template <class T> T& get();
    template <class T> bool isLoaded() const { return screens_.count(typeid(T)) != 0; }
    // The record if it exists; never creates it.
    template <class T> T* find() {
        auto it = screens_.find(typeid(T));
        return it == screens_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // A record of start values made ahead, out of play, so that a window can
    // have its view ready before the screen's first use; that first use takes
    // this record instead of making a new one, and the game goes on exactly
    // as without it. Only for screens whose start values are their design
    // values alone (tests/core/test_made_ahead.cpp holds each screen made
    // ahead to it); nothing but a view may read it until then.
    template <class T> T& madeAhead();
    // True while `s` is a record made ahead that no first use has taken yet.
    bool heldAhead(const Screen* s) const {
        for (const auto& [type, record] : ahead_)
            if (record.get() == s) return true;
        return false;
    }
    // Closes one screen: its record is discarded and the next use creates it afresh.
    template <class T> void unload() { unloadScreen(typeid(T)); }

    // "New game": every screen, the main window included, is discarded.
    void discardAll();
    // Records discarded during a handler stay alive until the handler has
    // returned; the view (or a test) calls this after each event.
    void collectGarbage() { graveyard_.clear(); }

    // Showing and hiding; the last screen shown is in front.
    void show(Screen& s);
    void hide(Screen& s) { s.Visible = false; }
    // Loaded screens from back to front.
    const std::vector<Screen*>& zOrder() const { return z_; }
    // True while `s` is shown and no other shown screen lies in front of it,
    // but those named in `beside`.
    bool inFront(const Screen& s, std::initializer_list<const Screen*> beside = {}) const;
    // Names of the screens in the order they were created, for tests and diagnostics.
    const std::vector<std::string>& loadLog() const { return loadLog_; }
    // Changes whenever a record is discarded, so views know to rebind.
    unsigned generation() const { return generation_; }

    // State that lives for the whole run and survives "New game" (the
    // launcher's display-mode record, for one). Created on first use.
    template <class T> T& runState() {
        auto& slot = runState_[typeid(T)];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // The module's public whole number: number of league clubs minus one.
    int16_t LeagueLastIndex = 0;
    // Work table of the weekly table sort.
    struct LeagueTableEntry {
        std::string name;
        int16_t listed = 0; // 1 once the club has been placed
        int16_t points = 0;
    };
    std::array<LeagueTableEntry, 20> LeagueTable;

private:
    void unloadScreen(std::type_index t);
    void registerScreen(std::type_index t, std::unique_ptr<Screen> s);

    std::string folder_;
    std::unordered_map<std::type_index, std::unique_ptr<Screen>> screens_;
    std::vector<Screen*> z_;
    std::vector<std::unique_ptr<Screen>> graveyard_;
    std::vector<std::string> loadLog_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> runState_;
    std::unordered_map<std::type_index, std::unique_ptr<Screen>> ahead_;
    unsigned generation_ = 0;
};

template <class T> T& Game::madeAhead() {
    auto& slot = ahead_[typeid(T)];
    if (!slot) slot = std::make_unique<T>(*this);
    return static_cast<T&>(*slot);
}

template <class T> T& Game::get() {
    if (T* existing = find<T>()) return *existing;
    // Opening any screen opens the main window first.
    if constexpr (!std::is_same_v<T, ks::frmMDI>) {
        frmMDI();
        if (T* made = find<T>()) return *made; // the main window's load step may have made it
    }
    std::unique_ptr<T> owned;
    if (auto ahead = ahead_.find(typeid(T)); ahead != ahead_.end()) {
        owned.reset(static_cast<T*>(ahead->second.release()));
        ahead_.erase(ahead);
    } else {
        owned = std::make_unique<T>(*this);
    }
    T& ref = *owned;
    registerScreen(typeid(T), std::move(owned));
    ref.Form_Load();
    return ref;
}

} // namespace ks
