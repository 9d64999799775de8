#include "gui/XrandrDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Last: X.h's macros (None, Status...) must not reach the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {

using Size = std::pair<int, int>;

std::vector<ks::DisplayMode> allModes(ks::Display& display)
{
    std::vector<ks::DisplayMode> modes;
    ks::DisplayMode m;
    for (int i = 0; i < 1000 && display.enumMode(i, m); ++i)
        modes.push_back(m);
    return modes;
}

class NoXServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* d = std::getenv("DISPLAY"))
            saved_ = d;
        unsetenv("DISPLAY");
    }
    void TearDown() override
    {
        if (saved_)
            setenv("DISPLAY", saved_->c_str(), 1);
    }
    std::optional<std::string> saved_;
};

TEST_F(NoXServer, OffersNoModesAndRefusesToSwitch)
{
    ks::XrandrDisplay display;
    ks::DisplayMode m;
    EXPECT_FALSE(display.enumMode(0, m));
    EXPECT_FALSE(display.changeMode(640, 480));
    EXPECT_FALSE(display.enumMode(0, m)); // still nothing once it has tried
}

// The X server resets when its last client leaves, and drops a connection
// that comes in before the reset is through; on a busy machine the next
// test's connection lands there. One connection, held until the program ends,
// keeps the server from resetting under the tests, however it was started.
// Only its own opening can still meet a reset, when another program leaves
// the server meanwhile: each drop takes such a leaving, so a few more tries
// are enough, and a server that is not there fails them all at once.
::Display* heldConnection()
{
    static ::Display* const held = [] {
        ::Display* dpy = nullptr;
        for (int attempt = 0; attempt < 8 && !dpy; ++attempt)
            dpy = XOpenDisplay(nullptr);
        return dpy;
    }();
    return held;
}

class OnXServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name)
            GTEST_SKIP() << "DISPLAY is not set";
        probe_ = heldConnection();
        // A display that was named and cannot be reached is a fault of the
        // run, never a reason to let these tests pass unseen.
        ASSERT_NE(probe_, nullptr) << "cannot open the X display " << name;
    }

    // What the server shows now, asked over the test program's own connection.
    Size currentSize() const
    {
        XRRScreenConfiguration* config = XRRGetScreenInfo(probe_, DefaultRootWindow(probe_));
        if (!config)
            return {0, 0};
        int n = 0;
        XRRScreenSize* sizes = XRRConfigSizes(config, &n);
        Rotation rotation = 0;
        const SizeID id = XRRConfigCurrentConfiguration(config, &rotation);
        const Size size = id < n ? Size{sizes[id].width, sizes[id].height} : Size{0, 0};
        XRRFreeScreenConfigInfo(config);
        return size;
    }

    ::Display* probe_ = nullptr;
    ks::XrandrDisplay display_;
};

TEST_F(OnXServer, ListsAStableFiniteListOfRealModes)
{
    const auto modes = allModes(display_);
    ASSERT_FALSE(modes.empty());
    ASSERT_LT(modes.size(), 1000u);
    const int depth = DefaultDepth(probe_, DefaultScreen(probe_));
    for (const auto& m : modes) {
        EXPECT_GT(m.width, 0);
        EXPECT_GT(m.height, 0);
        EXPECT_EQ(m.bitsPerPel, depth);
        EXPECT_GE(m.frequency, 0);
    }
    ks::DisplayMode m;
    EXPECT_FALSE(display_.enumMode(static_cast<int>(modes.size()), m));
    EXPECT_FALSE(display_.enumMode(-1, m));

    const auto again = allModes(display_);
    ASSERT_EQ(again.size(), modes.size());
    for (size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(again[i].width, modes[i].width) << i;
        EXPECT_EQ(again[i].height, modes[i].height) << i;
        EXPECT_EQ(again[i].frequency, modes[i].frequency) << i;
    }
}

TEST_F(OnXServer, CurrentSizeIsAmongTheModes)
{
    const Size now = currentSize();
    std::set<Size> offered;
    for (const auto& m : allModes(display_))
        offered.insert({m.width, m.height});
    EXPECT_TRUE(offered.count(now)) << now.first << "x" << now.second;
}

TEST_F(OnXServer, RefusesSizesTheServerDoesNotOfferAndChangesNothing)
{
    const Size before = currentSize();
    const Size absent[] = {{0, 0}, {-1, -1}, {1, 1}, {before.first + 1, before.second}, {99999, 99999}};
    for (const auto& [w, h] : absent) {
        EXPECT_FALSE(display_.changeMode(w, h)) << w << "x" << h;
        EXPECT_EQ(currentSize(), before) << w << "x" << h;
    }
}

TEST_F(OnXServer, ASingleSizeServerCannotSwitchEvenToItsOwnSize)
{
    std::set<Size> offered;
    for (const auto& m : allModes(display_))
        offered.insert({m.width, m.height});
    if (offered.size() != 1)
        GTEST_SKIP() << "the server offers " << offered.size() << " sizes";

    const Size before = currentSize();
    const Size other = before == Size{640, 480} ? Size{800, 600} : Size{640, 480};
    for (const auto& [w, h] : {before, other}) {
        EXPECT_FALSE(display_.changeMode(w, h)) << w << "x" << h;
        EXPECT_EQ(currentSize(), before) << w << "x" << h;
    }
}

} // namespace
