// Views of the screen between match parts and the chance scene.

#include "gui/MainWindow.h"

namespace ks::gui {

void registerBreakViews(MainWindow&) {}

} // namespace ks::gui
