#pragma once
// Saves a picture of a window when KS_SHOT names a folder, for looking at a
// screen after a change; otherwise does nothing.

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>

namespace ks::test {

inline void saveShot(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("KS_SHOT")) {
        QCoreApplication::processEvents(); // let the layouts settle first
        w.grab().save(QString(dir) + "/" + name + ".png");
    }
}

} // namespace ks::test
