#include "shell/Navigation.h"

#include <algorithm>

#include "shell/frmMDI.h"
#include "shell/sound.h"

namespace ks {

namespace {
void setLock(Game& game, int firstPos, int lastPos, unsigned items, bool enabled) {
    auto& mdi = game.frmMDI();
    for (int p = std::max(firstPos, 1); p <= std::min(lastPos, 19); ++p) mdi.tlbMDI.Buttons[static_cast<size_t>(p)].Enabled = enabled;
    if (items & LockLoad) mdi.mnuÖffnen.Enabled = enabled;
    if (items & LockSave) mdi.mnuSpeichern.Enabled = enabled;
    if (items & LockNew) mdi.mnuNeu.Enabled = enabled;
    if (items & LockBeatGoalie) mdi.mnutor.Enabled = enabled;
}
} // namespace

void NavigationLock(Game& game, int firstPos, int lastPos, unsigned items) {
    setLock(game, firstPos, lastPos, items, false);
}

void NavigationUnlock(Game& game, int firstPos, int lastPos, unsigned items) {
    setLock(game, firstPos, lastPos, items, true);
}

void ShowAtCorner(Game& game, Screen& target) {
    target.Left = 0;
    target.Top = 0;
    game.show(target);
}

void ScreenSwitch(Game& game, Screen& target, int soundNo) {
    if (soundNo >= 0) SoundCue(game, soundNo);
    ShowAtCorner(game, target);
    // Only screens that exist can be on view, so only they need hiding.
    for (Screen* s : game.zOrder())
        if (s != &target && s->inSwitchSet()) game.hide(*s);
}

} // namespace ks
