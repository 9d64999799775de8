#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "gui/WorkAhead.h"

int main(int argc, char** argv) {
    // The GUI tests never need a real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ks::gui::nameTheSessionBus();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
