#include "gui/XrandrDisplay.h"

// After our own headers: X.h defines macros such as None that would clash
// with names declared there.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>

namespace ks {

namespace {

struct ConfigDeleter {
    void operator()(XRRScreenConfiguration* c) const { XRRFreeScreenConfigInfo(c); }
};
using ScreenConfig = std::unique_ptr<XRRScreenConfiguration, ConfigDeleter>;

ScreenConfig screenConfig(::Display* dpy)
{
    return ScreenConfig(XRRGetScreenInfo(dpy, DefaultRootWindow(dpy)));
}

// A refused switch comes back as an X error; the default handler would end
// the game over it, so errors are only counted while the request is out.
int g_xErrors = 0;
int countError(::Display*, XErrorEvent*)
{
    ++g_xErrors;
    return 0;
}

} // namespace

XrandrDisplay::~XrandrDisplay()
{
    if (dpy_)
        XCloseDisplay(dpy_);
}

_XDisplay* XrandrDisplay::connection()
{
    if (!triedToConnect_) {
        triedToConnect_ = true;
        dpy_ = XOpenDisplay(nullptr);
        int eventBase = 0, errorBase = 0;
        if (dpy_ && !XRRQueryExtension(dpy_, &eventBase, &errorBase)) {
            XCloseDisplay(dpy_);
            dpy_ = nullptr;
        }
    }
    return dpy_;
}

bool XrandrDisplay::enumMode(int index, DisplayMode& out)
{
    // Asking the server makes it probe the monitors, which can take a good
    // fraction of a second; the game walks the list one index at a time, so
    // the list is read once and then served from memory (which also keeps the
    // numbering fixed while the game holds on to an index).
    if (!modesRead_) {
        ::Display* dpy = connection();
        if (!dpy)
            return false;
        ScreenConfig config = screenConfig(dpy);
        if (!config)
            return false;
        modesRead_ = true;
        const int depth = DefaultDepth(dpy, DefaultScreen(dpy));
        int nSizes = 0;
        const XRRScreenSize* sizes = XRRConfigSizes(config.get(), &nSizes);
        for (int s = 0; s < nSizes; ++s) {
            int nRates = 0;
            const short* rates = XRRConfigRates(config.get(), s, &nRates);
            if (nRates <= 0) {
                modes_.push_back({sizes[s].width, sizes[s].height, depth, 0});
                continue;
            }
            for (int r = 0; r < nRates; ++r)
                modes_.push_back({sizes[s].width, sizes[s].height, depth, rates[r]});
        }
    }
    if (index < 0 || index >= static_cast<int>(modes_.size()))
        return false;
    out = modes_[static_cast<size_t>(index)];
    return true;
}

bool XrandrDisplay::changeMode(int width, int height)
{
    ::Display* dpy = connection();
    if (!dpy)
        return false;
    ScreenConfig config = screenConfig(dpy);
    if (!config)
        return false;

    int nSizes = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(config.get(), &nSizes);
    // A server with a single size (Xvfb, many virtual machines) cannot
    // switch at all, even to the size it already shows.
    if (nSizes <= 1)
        return false;
    int target = -1;
    for (int s = 0; s < nSizes && target < 0; ++s)
        if (sizes[s].width == width && sizes[s].height == height)
            target = s;
    if (target < 0)
        return false;

    Rotation rotation = 0;
    const SizeID current = XRRConfigCurrentConfiguration(config.get(), &rotation);
    if (current == target)
        return true;

    // Keep the refresh rate when the new size offers it; otherwise let the
    // server choose one rather than guess.
    const short currentRate = XRRConfigCurrentRate(config.get());
    int nRates = 0;
    const short* rates = XRRConfigRates(config.get(), target, &nRates);
    bool keepRate = false;
    for (int r = 0; r < nRates && !keepRate; ++r)
        keepRate = rates[r] == currentRate;

    XSync(dpy, False);
    g_xErrors = 0;
    XErrorHandler previous = XSetErrorHandler(countError);
    const Window root = DefaultRootWindow(dpy);
    const Status status =
        keepRate ? XRRSetScreenConfigAndRate(dpy, config.get(), root, target, rotation, currentRate, CurrentTime)
                 : XRRSetScreenConfig(dpy, config.get(), root, target, rotation, CurrentTime);
    XSync(dpy, False);
    XSetErrorHandler(previous);
    return g_xErrors == 0 && status == RRSetConfigSuccess;
}

} // namespace ks
