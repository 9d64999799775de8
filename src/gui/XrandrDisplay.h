#pragma once
// The display port on X11: lists and switches the screen sizes the X server
// offers through RandR. It talks to the server over a connection of its own,
// so it works the same whichever Qt platform plugin draws the windows.

#include "core/Ports.h"

#include <vector>

// Xlib's Display is the same struct; naming it here keeps Xlib's macros
// (None, Bool, Status...) out of every file that includes this header.
struct _XDisplay;

namespace ks {

class XrandrDisplay : public Display {
public:
    XrandrDisplay() = default;
    ~XrandrDisplay() override;
    XrandrDisplay(const XrandrDisplay&) = delete;
    XrandrDisplay& operator=(const XrandrDisplay&) = delete;

    bool enumMode(int index, DisplayMode& out) override;
    bool changeMode(int width, int height) override;

private:
    // Null when there is no X server to talk to (or RandR is missing).
    _XDisplay* connection();

    _XDisplay* dpy_ = nullptr;
    bool triedToConnect_ = false;
    bool modesRead_ = false;
    std::vector<DisplayMode> modes_;
};

} // namespace ks
