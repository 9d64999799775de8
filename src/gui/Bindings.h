#pragma once
// Generic binders from controls to widgets. A view is mostly a list of these:
// each one knows how to copy its control's record onto its widget, and the
// main window runs them all after every handled event.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "core/Controls.h"

namespace ks::gui {

class MainWindow;
class ElidedLabel;

class Bindings {
public:
    explicit Bindings(MainWindow& mw) : mw_(mw) {}

    // Each getter returns the control or nullptr when its screen is gone.
    void label(QLabel* w, std::function<const Label*()> get);
    // A line of free text that ends in "…" where its room ends (ElidedLabel).
    void elided(ElidedLabel* w, std::function<const Label*()> get);
    void button(QAbstractButton* w, std::function<const Button*()> get, std::function<void()> click);
    void action(QAction* a, std::function<const MenuItem*()> get, std::function<void()> click, bool checkable);
    void picture(QLabel* w, std::function<const Picture*()> get, QSize size);
    void list(QListWidget* w, std::function<const ListBox*()> get);
    // Parallel lists shown side by side as the columns of one table; the
    // longest list gives the row count.
    void table(QTableWidget* w, std::vector<std::function<const ListBox*()>> columns);
    void progress(QProgressBar* w, std::function<const ProgressBar*()> get);
    // A record timer: the QTimer follows its Enabled flag and interval, and its ticks call `tick`.
    // `armed`, when given, says whether a tick can do anything at all; the
    // QTimer stands still while it cannot.
    void timer(QObject* owner, std::function<const Timer*()> get, std::function<void()> tick,
               std::function<bool()> armed = {});
    // Anything else that must follow the record.
    void custom(std::function<void()> refresh) { refreshers_.push_back(std::move(refresh)); }

    void refresh() const {
        for (const auto& r : refreshers_) r();
        refreshTimers();
    }
    // Only the timers: a hidden view's timers still follow their records,
    // whose ticks may have work to do while the screen is out of sight.
    void refreshTimers() const {
        for (const auto& r : timerRefreshers_) r();
    }
    // Before the records go: stops the timers and any drawing still to come.
    void stopTimers();

private:
    MainWindow& mw_;
    std::vector<std::function<void()>> refreshers_;
    std::vector<std::function<void()>> timerRefreshers_;
    std::vector<QTimer*> timers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Pictures are read from <root>/assets; the root is the program's folder.
void setAssetRoot(const QString& programFolder);
// The file below assets/ of a picture of an image list: <list>/<number>.svg.
QString assetFileOf(const QString& list, int number);
// A picture of an image list, rendered from its file; null when missing.
QPixmap assetPixmap(const QString& list, int number, QSize size);
// A picture by its file below assets/ ("action/goal.svg"); null when missing.
QPixmap assetFilePixmap(const QString& file, QSize size);
QIcon assetIcon(const QString& list, int number);
// Draws a picture on the game's pool (gamePool), out of the main thread's
// way, and hands it over to the main thread by a queued call once it is
// drawn: kept for the rest of the run, out of reach of the bounded cache,
// where `keep` (pictures that must be at hand the moment their screen first
// shows), else into that cache. `ready` then runs on the main thread, while
// `context` lives. True when there is nothing to wait for (at hand already,
// or missing), and then `ready` never runs. A first use meanwhile takes the
// drawing, waiting for its end if need be, rather than drawing it a second
// time.
bool drawAssetAhead(const QString& file, QSize size, bool keep, QObject* context = nullptr,
                    std::function<void()> ready = {});
// Hands every drawing under way over now, waiting for each.
void takeAssetDrawings();

} // namespace ks::gui
