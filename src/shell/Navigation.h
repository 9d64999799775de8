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

} // namespace ks
