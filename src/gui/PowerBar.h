#pragma once
// The shot's power bar, with its "Optimal" mark at the middle; shared by the
// chance scene and the practice game.

#include <QPainter>
#include <QProgressBar>

namespace ks::gui {

class PowerBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* e) override {
        QProgressBar::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double x = width() / 2.0;
        p.setPen(QPen(QColor("#1d3557"), 3));
        p.drawLine(QPointF(x, 2), QPointF(x, height() - 2));
        p.setPen(QPen(QColor("#f4a261"), 1.4));
        p.drawLine(QPointF(x, 3), QPointF(x, height() - 3));
    }
};

} // namespace ks::gui
