#pragma once
// The look shared by every screen: a cream card with a navy frame.

#include <QFrame>
#include <QLabel>

namespace ks::gui {

inline const char* kCardStyle = R"(
QFrame#%1 { background: #f1faee; border: 2px solid #1d3557; border-radius: 10px; }
QLabel[role="title"] { color: #1d3557; font-size: 18pt; font-weight: bold; }
QLabel[role="heading"] { color: #1d3557; font-size: 11pt; font-weight: bold; }
QLabel[role="text"] { color: #222222; font-size: 10pt; }
QLabel[role="value"] { color: #222222; font-size: 10pt; font-weight: bold; }
QListWidget { background: #ffffff; border: 1px solid #a8dadc; color: #222222; font-size: 10pt; }
QPushButton { background: #1d3557; color: #f1faee; border-radius: 6px; padding: 8px 14px; font-size: 10pt; }
QPushButton:hover { background: #457b9d; }
QPushButton:disabled { background: #8aa0b8; }
QProgressBar { border: 1px solid #1d3557; border-radius: 4px; background: #ffffff; text-align: center; }
QProgressBar::chunk { background: #2a9d3f; }
)";

inline void styleCard(QFrame* f) { f->setStyleSheet(QString(kCardStyle).arg(f->objectName())); }
// The shared card with a screen's own rules after it, so that they win.
inline void styleCard(QFrame* f, const char* own) {
    styleCard(f);
    f->setStyleSheet(f->styleSheet() + own);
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
