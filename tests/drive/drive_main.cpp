// The driver's own application, as kestrano_drive runs it, on the offscreen platform.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gui/WorkAhead.h"

#include "EventTiming.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ks::gui::nameTheSessionBus();
    ks::drive::WatchedApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
