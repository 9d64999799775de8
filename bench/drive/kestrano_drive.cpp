// The real game window, driven to a known place and then left alone, so the
// scripts beside it can read its processor time and memory from /proc.
//
//   kestrano_drive launcher | training | matchday | message | career [weeks]
//
// It builds the game exactly as the program does, reaches the place through
// the window's own buttons and toolbar, prints "ready <pid>" and waits for the
// player who never comes. "career" plays the given number of weeks first
// (training, the match with every chance and pause, the next week), with
// every message box shown for real and closed a moment later.

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "chance/HZ.h"
#include "chance/action.h"
#include "core/Game.h"
#include "core/RealPorts.h"
#include "gui/MainWindow.h"
#include "gui/QtPorts.h"
#include "gui/XrandrDisplay.h"
#include "match/Form1.h"
#include "match/Form2.h"
#include "shell/Formstart.h"
#include "shell/frmMDI.h"
#include "shell/start.h"

namespace {

using namespace ks;

// The scripts wait for this line and read the process id from it.
void announceReady() {
    std::printf("ready %lld\n", static_cast<long long>(QCoreApplication::applicationPid()));
    std::fflush(stdout);
}

class Driver {
public:
    Driver(Game& g, gui::MainWindow& mw, int weeks) : g_(g), mw_(mw), weeksLeft_(weeks) {}
    std::function<void()> done; // once the weeks are played

    void newCareer() {
        click(view(g_.start()), "Command3"); // play at the present resolution
        mw_.act([this] {
            auto& fs = g_.Formstart();
            fs.Text1_Change("Bench Player");
            fs.Command1_Click();
        });
    }

    // Spends the week's training points and trains.
    void train() {
        QWidget* v = view(g_.Form1());
        for (int guard = 0; guard < 40 && g_.Form1().Label5[5].Caption.num() > 0; ++guard)
            click(v, QString("UpDown1_up_%1").arg(pick(5)));
        click(v, "Command1");
    }

    void toMatchDay() { mw_.findChild<QAction*>("tlb_Spiel")->trigger(); }

    // One move of the career; the next is queued once this one has run.
    void step() {
        if (weeksLeft_ == 0) {
            std::printf("played: %d shots in chance scenes, league match day %d, strength %s\n", shots_,
                        g_.Form2().Spieltag, g_.frmMDI().Label4.Caption.c_str());
            return done();
        }
        move();
        QTimer::singleShot(holding_ ? 150 + pick(250) : 0, [this] { step(); });
    }

private:
    void move() {
        Form2& f2 = g_.Form2();
        if (holding_) { // a shot in the chance scene is let go
            QTest::mouseRelease(holding_, Qt::LeftButton);
            holding_ = nullptr;
            return;
        }
        if (g_.isLoaded<action>() && g_.action().Visible) return scene();
        if (g_.isLoaded<HZ>() && g_.HZ().Visible) return click(view(g_.HZ()), "Command1");
        if (f2.pauseArmed.num() == 1) return; // the pause timer resumes the match
        if (f2.Visible) {
            for (const char* b : {"start", "cok", "weiter"})
                if (clickable(view(f2), b)) return click(view(f2), b);
            if (clickable(view(f2), "Command1")) {
                --weeksLeft_;
                return click(view(f2), "Command1");
            }
        }
        if (g_.Form1().Command1.Enabled) {
            mw_.findChild<QAction*>("tlb_Training")->trigger();
            return train();
        }
        toMatchDay();
    }

    // A choice if one is offered, else a held shot at a free zone, else on.
    void scene() {
        QWidget* v = view(g_.action());
        QList<QPushButton*> offered;
        for (QPushButton* b : v->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && b->objectName() != "Command1") offered << b;
        if (!offered.isEmpty()) return offered[pick(static_cast<int>(offered.size()))]->click();
        QWidget* zone = v->findChild<QWidget*>(QString("Image16_%1").arg(pick(12)));
        if (zone && zone->isEnabled() && zone->isVisible()) {
            QTest::mousePress(zone, Qt::LeftButton);
            holding_ = zone;
            ++shots_;
            return;
        }
        if (clickable(v, "Command1")) click(v, "Command1");
    }

    QWidget* view(const Screen& s) { return mw_.viewOf(&s); }
    static bool clickable(QWidget* v, const QString& name) {
        auto* b = v ? v->findChild<QPushButton*>(name) : nullptr;
        return b && b->isVisible() && b->isEnabled();
    }
    static void click(QWidget* v, const QString& name) {
        if (auto* b = v ? v->findChild<QPushButton*>(name) : nullptr) b->click();
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Game& g_;
    gui::MainWindow& mw_;
    int weeksLeft_;
    QWidget* holding_ = nullptr;
    int shots_ = 0;
    std::mt19937 rng_{20261214};
};

} // namespace

int main(int argc, char** argv) {
    const std::string where = argc > 1 ? argv[1] : "launcher";
    const int weeks = argc > 2 ? std::atoi(argv[2]) : 50;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kestrano");

    SystemClock clock;
    MixingRandom rnd(clock);
    rnd.Randomize();
    gui::QtSound sound;
    XrandrDisplay display;
    gui::MainWindow* window = nullptr;
    gui::QtUi ui([&] { return static_cast<QWidget*>(window); }, [&] { if (window) window->refreshAll(); });
    Game game(ui, rnd, clock, sound, display, QDir(QApplication::applicationDirPath()).absolutePath().toStdString());
    gui::MainWindow mw(game);
    window = &mw;
    mw.act([&] { game.show(game.start()); });
    mw.show();

    // Every box of a played week is answered as it opens.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            QAbstractButton* b = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
            if (b) b->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
            input->accept();
        }
    });
    Driver d(game, mw, where == "matchday" ? 1 : weeks);
    d.done = [&] {
        closer.stop();
        if (where == "matchday") { // the first week has no match; the second one waits for "Go!"
            d.train();
            d.toMatchDay();
        }
        announceReady();
    };
    QTimer::singleShot(500, [&] {
        if (where == "launcher") return announceReady();
        d.newCareer();
        if (where == "training") return announceReady();
        if (where == "message") {
            QTimer::singleShot(500, announceReady);
            return mw.act([&] { game.frmMDI().mnuhi_Click(); }); // stays open
        }
        mw.act([&] { game.frmMDI().mn0_Click(); }); // no pause after a chance
        closer.start(20);
        d.step();
    });
    return app.exec();
}
