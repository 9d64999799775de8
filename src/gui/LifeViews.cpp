// Views of the private, career-score and public-relations screens.

#include "gui/MainWindow.h"

namespace ks::gui {

void registerLifeViews(MainWindow&) {}

} // namespace ks::gui
