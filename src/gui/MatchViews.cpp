// Views of the training and match-day screens.

#include "gui/MainWindow.h"

namespace ks::gui {

void registerMatchViews(MainWindow&) {}

} // namespace ks::gui
