#include "shell/Navigation.h"

#include <algorithm>

#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/sound.h"
#include "shell/start.h"
#include "state/Form4.h"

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

namespace {
// Every lock disables every key, and a finished career leaves two of them:
// the toolbar is free only with all of its keys enabled.
bool NavigationFree(Game& game) {
    const auto& buttons = game.frmMDI().tlbMDI.Buttons;
    return std::all_of(buttons.begin(), buttons.end(), [](const ToolButton& b) { return b.Key.empty() || b.Enabled; });
}
} // namespace

bool MayBringForward(Game& game, const Screen& pressed) {
    // A screen that waits for another (the board under the paper) stays
    // behind it, lock or none.
    if (!CareerStarted(game) || !pressed.Visible || game.inFront(pressed) || !pressed.takesPresses()) return false;
    const Screen* launcher = game.find<start>();
    if (&pressed == launcher || &pressed == game.find<Formstart>()) return false;
    const Screen* statistics = game.find<Form4>();
    const bool endGame = EndGameLauncherOpen(game);
    const bool free = NavigationFree(game);
    const auto& z = game.zOrder();
    auto it = std::find(z.begin(), z.end(), &pressed);
    if (it == z.end()) return false;
    return std::all_of(it + 1, z.end(), [&](const Screen* s) {
        if (!s->Visible || s == statistics) return true;
        if (s == launcher) return endGame;
        return free;
    });
}

void BringForward(Game& game, Screen& pressed) {
    if (!MayBringForward(game, pressed)) return;
    LeaveEndGameLauncher(game);
    game.show(pressed);
}

} // namespace ks
