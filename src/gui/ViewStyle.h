#pragma once
// The look shared by every screen: a cream card with a navy frame.
// Corners are square throughout, but where the round shape is the control's
// sign (a radio button's mark, a slider's knob): a style sheet's rounded
// border clips each paint of its widget to a curved path, and took more than
// a tenth of all the window's painting.

#include <QFrame>
#include <QLabel>

namespace ks::gui {

inline const char* kCardStyle = R"(
QFrame#%1 { background: #f1faee; border: 2px solid #1d3557; }
QLabel[role="title"] { color: #1d3557; font-size: 18pt; font-weight: bold; }
QLabel[role="heading"] { color: #1d3557; font-size: 11pt; font-weight: bold; }
QLabel[role="text"] { color: #222222; font-size: 10pt; }
QLabel[role="value"] { color: #222222; font-size: 10pt; font-weight: bold; }
QListWidget { background: #ffffff; border: 1px solid #a8dadc; color: #222222; font-size: 10pt; }
QPushButton { background: #1d3557; color: #f1faee; border: 3px solid transparent; padding: 5px 11px;
              font-size: 10pt; }
QPushButton:hover { background: #457b9d; }
QProgressBar { border: 1px solid #1d3557; background: #ffffff; text-align: center; }
QProgressBar::chunk { background: #2a9d3f; }
)";

// How every button of a card looks while it cannot be pressed. The card's
// name in front outweighs any screen's own rule for a button, by name, role
// or hover, wherever that rule stands, so no colour of a screen's own can
// make a dead button look alive.
inline const char* kDisabledStyle = R"(
QFrame#%1 QPushButton:disabled, QFrame#%1 QToolButton:disabled {
    background: #dde5ea; color: #8aa0b8; border-color: #c9d6e0; }
QFrame#%1 QPushButton:disabled QLabel { color: #8aa0b8; }
QFrame#%1 QRadioButton:disabled, QFrame#%1 QCheckBox:disabled { color: #8aa0b8; }
QFrame#%1 QCheckBox::indicator:disabled { border-color: #c9d6e0; }
)";

// The ring of the button that has the keys: a button of any colour, the
// cream card around it, and a screen's own rule for hover or role leave it
// plain to see. Every button of a card carries a border of this width, clear
// while it lacks the keys, so taking them changes no button's size; an
// option or a box gets a light ground instead.
inline const char* kFocusColour = "#fb8500";
inline const char* kFocusStyle = R"(
QFrame#%1 QPushButton:focus, QFrame#%1 QToolButton:focus { border-color: %2; }
QFrame#%1 QRadioButton:focus, QFrame#%1 QCheckBox:focus { background: #ffe8a3; }
)";

// The shared card with a screen's own rules after it, so that they win, and
// the looks of a disabled button and of the keys over all of them.
inline void styleCard(QFrame* f, const char* own = "") {
    const QString name = f->objectName();
    f->setStyleSheet(QString(kCardStyle).arg(name) + own + QString(kDisabledStyle).arg(name) +
                     QString(kFocusStyle).arg(name, kFocusColour));
}

inline QLabel* makeLabel(QWidget* parent, const char* role, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setProperty("role", role);
    return l;
}

// A framed group on a card; the screens style it by its "panel" role.
inline QFrame* makePanel(QWidget* parent, const char* name = nullptr) {
    auto* f = new QFrame(parent);
    if (name) f->setObjectName(name);
    f->setProperty("role", "panel");
    return f;
}

} // namespace ks::gui
