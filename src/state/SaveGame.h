#pragma once
// The saved game: one value per line, in a fixed order taken from the screens
// that hold the career. "Save game" writes it, "Load game" reads it back; both
// walk the same line order (SaveGameLayout.h), so the two can never drift apart.

#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"

namespace ks {

// The marker that opens each part of the file.
inline constexpr const char* SaveGameMarker = "neue Version";

// The lines of a saved game of the running career, 396 + 5N of them for a
// league of N clubs. Every screen it reads is open from the career's start
// (OpenSavedScreens), so saving creates none and changes nothing.
std::vector<std::string> SaveGameLines(Game& game);

// Opens every screen whose fields the saved game holds, in the file's order.
// "start game" calls it once the career's starting values are in place: a
// screen's load step (the training screen trains the first week, drawing and
// moving the club coach's popularity) then belongs to the career's start and
// never to a save, and a game loaded from any week's file, the loader having
// opened the same screens, plays on as the game that was saved.
void OpenSavedScreens(Game& game);

// Writes the saved game to `path`. The file is replaced only when the whole
// file has been written; false when it could not be, with the reason in `why`.
bool SaveGameFile(Game& game, const std::string& path, std::string* why = nullptr);

// Loads the saved game at `path` into the running career. The whole file is
// read and checked first; when it cannot serve, nothing changes and the
// reason is returned. nullopt on success.
std::optional<std::string> LoadGameFile(Game& game, const std::string& path);

// The file name offered in the save dialog for a player's name: the name
// cannot lead out of the chosen folder.
std::string ProposedSaveName(const std::string& playerName);

} // namespace ks
