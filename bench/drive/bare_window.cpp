// The yardstick of bench/start_time.sh: a bare Qt Widgets window, linked
// with the Qt modules and X libraries the game links, that prints the wall
// clock (nanoseconds) once its first paint has gone to the display, as
// "kestrano_drive first" does, and ends. What the game takes beyond it is
// the game's own start.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&Game");
    auto* label = new QLabel("Kestrano", &window);
    window.setCentralWidget(label);
    window.resize(1024, 740);
    ks::drive::FirstPaint first;
    label->installEventFilter(&first);
    window.show();
    return app.exec();
}
