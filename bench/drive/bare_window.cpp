// The yardstick of bench/start_time.sh: a bare Qt Widgets window, linked
// with the Qt modules and X libraries the game links, that prints the wall
// clock (nanoseconds) once its first paint has gone to the display, as
// "kestrano_drive first" does, and ends. What the game takes beyond it is
// the game's own start.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {
// The first paint, then the next turn of the event loop: by then the
// picture has gone to the display.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("first-screen %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&Game");
    auto* label = new QLabel("Kestrano", &window);
    window.setCentralWidget(label);
    window.resize(1024, 740);
    FirstPaint first;
    label->installEventFilter(&first);
    window.show();
    return app.exec();
}
