// Views of the ranking and statistics screens.

#include "gui/MainWindow.h"
#include "gui/ViewStyle.h"
#include "state/Form3.h"
#include "state/Form4.h"

namespace ks::gui {

namespace {
class Form3View : public ScreenView {
public:
    Form3View(MainWindow& m, Form3& s, QWidget* parent) : ScreenView(m, s, parent) { styleCard(this); setFixedSize(700, 480); }
};
class Form4View : public ScreenView {
public:
    Form4View(MainWindow& m, Form4& s, QWidget* parent) : ScreenView(m, s, parent) { styleCard(this); setFixedSize(700, 480); }
};
} // namespace

void registerLeagueViews(MainWindow& mw) {
    mw.registerView<Form3, Form3View>();
    mw.registerView<Form4, Form4View>();
}

} // namespace ks::gui
