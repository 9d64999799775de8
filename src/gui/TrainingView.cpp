// Views of the training screen.

#include "gui/MainWindow.h"

namespace ks::gui {

void registerTrainingViews(MainWindow&) {}

} // namespace ks::gui
