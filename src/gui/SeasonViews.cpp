// Views of the national-team and season screens.

#include "gui/MainWindow.h"

namespace ks::gui {

void registerSeasonViews(MainWindow&) {}

} // namespace ks::gui
