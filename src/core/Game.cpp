/*
 * Keeps the game's screen registry: records are owned in a map keyed by type, while z_ lists raw
 * pointers from back to front. Unloaded or discarded records move to the graveyard, so pointers
 * taken during a handler stay valid until collectGarbage. Each discard bumps the generation so
 * views rebind.
 */
#include "core/Game.h"

#include <algorithm>

namespace ks {

Game::Game(Ui& u, Random& r, Clock& c, Sound& s, Display& d, std::string programFolder)
    : ui(u), rnd(r), clock(c), snd(s), display(d), folder_(std::move(programFolder)) {}

Game::~Game() {
    // Destroy in reverse creation order so hooks never outlive what they touch.
    z_.clear();
    screens_.clear();
    graveyard_.clear();
}

std::string Game::pathOf(const std::string& file) const {
    // An empty folder gives the bare file name; "data" and "data/" both give "data/x.txt" for
    // "x.txt".
    if (folder_.empty()) return file;
    if (folder_.back() == '/') return folder_ + file;
    return folder_ + "/" + file;
}

void Game::registerScreen(std::type_index t, std::unique_ptr<Screen> s) {
    loadLog_.push_back(s->name());
    z_.insert(z_.begin(), s.get()); // a new screen starts behind the shown ones
    screens_.emplace(t, std::move(s));
}

void Game::show(Screen& s) {
    s.Visible = true;
    auto it = std::find(z_.begin(), z_.end(), &s);
    // Erasing first keeps each screen in z_ once; the back of z_ is the front.
    if (it != z_.end()) z_.erase(it);
    z_.push_back(&s);
}

bool Game::inFront(const Screen& s, std::initializer_list<const Screen*> beside) const {
    if (!s.Visible) return false;
    auto it = std::find(z_.begin(), z_.end(), &s);
    // Only later entries lie in front; hidden screens and those in beside are ignored.
    return it != z_.end() && std::none_of(it + 1, z_.end(), [&](const Screen* t) {
               return t->Visible && std::find(beside.begin(), beside.end(), t) == beside.end();
           });
}

void Game::unloadScreen(std::type_index t) {
    auto it = screens_.find(t);
    if (it == screens_.end()) return;
    z_.erase(std::remove(z_.begin(), z_.end(), it->second.get()), z_.end());
    graveyard_.push_back(std::move(it->second));
    screens_.erase(it);
    ++generation_;
}

void Game::discardAll() {
    for (auto& [t, s] : screens_) graveyard_.push_back(std::move(s));
    screens_.clear();
    z_.clear();
    ++generation_;
}

} // namespace ks
