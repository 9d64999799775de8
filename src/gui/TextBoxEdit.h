#pragma once
// A line edit showing a record's text box. What the player types goes into
// the record at once, so a handler reads the amount there, and a handler that
// resets the box shows at the next refresh.

#include <QLineEdit>

#include "core/Controls.h"
#include "gui/MainWindow.h"

namespace ks::gui {

inline QLineEdit* boundTextBox(MainWindow& mw, Bindings& binds, QWidget* parent, const QString& name, TextBox& box) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&mw, p = &box](const QString& t) {
        mw.act([p, t] { p->Text = t.toStdString(); });
    });
    binds.custom([edit, p = &box] {
        QString t = QString::fromStdString(p->Text);
        if (edit->text() != t) edit->setText(t);
        edit->setVisible(p->Visible);
        edit->setEnabled(p->Enabled);
        edit->setReadOnly(p->Locked);
    });
    return edit;
}

} // namespace ks::gui
