// Views of the newspaper sheet.

#include "gui/MainWindow.h"

namespace ks::gui {

void registerChanceViews(MainWindow&) {}

} // namespace ks::gui
