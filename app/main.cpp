// Creates the game on the desktop's ports and opens the main window with the
// launcher in front of the new-game screen.

#include <QApplication>
#include <QDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "core/Game.h"
#include "core/RealPorts.h"
#include "gui/MainWindow.h"
#include "gui/QtPorts.h"
#include "gui/WorkAhead.h"
#include "gui/XrandrDisplay.h"
#include "shell/start.h"

int main(int argc, char** argv) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !platform) {
        std::fprintf(stderr,
                     "Kestrano needs a graphical desktop, but no display was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or under a virtual display: xvfb-run -a ./kestrano\n");
        return 1;
    }
    ks::gui::nameTheSessionBus();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kestrano");

    ks::SystemClock clock;
    ks::MixingRandom rnd(clock);
    rnd.Randomize();
    ks::gui::QtSound sound;
    ks::XrandrDisplay display;
    ks::gui::MainWindow* window = nullptr;
    ks::gui::QtUi ui([&] { return static_cast<QWidget*>(window); }, [&] { if (window) window->refreshAll(); });
    ks::Game game(ui, rnd, clock, sound, display, QDir(QApplication::applicationDirPath()).absolutePath().toStdString());

    ks::gui::MainWindow mw(game);
    window = &mw;
    // The program starts on the launcher; opening it opens the main window first.
    mw.act([&] { game.show(game.start()); });
    mw.show();
    return app.exec();
}
