#pragma once
// The head of the national-team and tournament screens: the nation's flag
// beside a caption over the big name.

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/Bindings.h"

namespace ks::gui {

// Returns the row, so the screen can add its own widgets after the names.
inline QHBoxLayout* nationHeading(QWidget* view, Bindings& binds, const Picture& flagPicture, QLabel* caption,
                                  QLabel* name) {
    auto* head = new QHBoxLayout;
    head->setSpacing(14);
    auto* flag = new QLabel(view);
    flag->setObjectName("Picture1");
    binds.picture(flag, [p = &flagPicture] { return p; }, QSize(60, 40));
    head->addWidget(flag, 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(caption);
    names->addWidget(name);
    head->addLayout(names);
    head->addStretch(1);
    return head;
}

} // namespace ks::gui
