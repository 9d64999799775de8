#pragma once
// The two conventions every screen change goes through.

#include "core/Game.h"

namespace ks {

// The four menu items an uninterruptible activity may lock.
enum LockItem : unsigned {
    LockLoad = 1,
    LockSave = 2,
    LockNew = 4,
    LockBeatGoalie = 8,
    LockAllItems = 15,
};

// Disables (or enables) the toolbar buttons at positions first to last and the given menu items.
void NavigationLock(Game& game, int firstPos, int lastPos, unsigned items);
void NavigationUnlock(Game& game, int firstPos, int lastPos, unsigned items);

// Plays the target's sound under the sound switch (soundNo < 0: none), places
// the target at the top-left corner, shows it and hides the other game screens.
void ScreenSwitch(Game& game, Screen& target, int soundNo = -1);

// Places a screen at the top-left corner and shows it, hiding nothing.
void ShowAtCorner(Game& game, Screen& target);

// Every screen is a child window of the main window: a press on what shows
// of a screen behind the one in front brings it forward where no navigation
// lock holds (the toolbar's keys are all enabled), whatever lies over it; and
// where the launcher of "End game" or the statistics screen of "Playing on"
// is all that lies over a screen of the running career (a match or its
// chance scene goes on beneath them), lock or none. So nothing is ever
// brought over a screen that holds a lock, nor over the launcher before a
// career; and a screen that waits for another one (`takesPresses`) is never
// brought over it.
bool MayBringForward(Game& game, const Screen& pressed);
// Brings the pressed screen forward where that may be; the player leaves the
// launcher of "End game" by it, as by "Playing on".
void BringForward(Game& game, Screen& pressed);

} // namespace ks
