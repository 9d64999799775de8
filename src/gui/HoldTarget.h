#pragma once
// A place of the picture that the player presses, holds and lets go for a
// timed shot: the goal mouth's zones and the practice rings. It hands on the
// press and the release and remembers that it is held; the look is the
// subclass's paintEvent.

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <utility>

namespace ks {

class HoldTarget : public QWidget {
public:
    HoldTarget(int index, const QString& name, std::function<void(int)> press, std::function<void(int)> release,
               QWidget* parent)
        : QWidget(parent), index_(index), press_(std::move(press)), release_(std::move(release)) {
        setObjectName(name);
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::CrossCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        held_ = true;
        update();
        e->accept();
        press_(index_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        held_ = false;
        update();
        e->accept();
        release_(index_);
    }
    // Hidden under the mouse, it gets no release: the hold ends here.
    void hideEvent(QHideEvent*) override { held_ = false; }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

    bool held_ = false;

private:
    int index_;
    std::function<void(int)> press_, release_;
};

} // namespace ks
