#pragma once
// A line of free text (a player's or a club's name) that takes the room its
// layout gives it and never more: what does not fit ends in "…", and the
// whole text shows as the tooltip. Its size never follows its text, so a
// long name moves nothing around it.

#include <QLabel>
#include <QResizeEvent>

namespace ks::gui {

class ElidedLabel : public QLabel {
public:
    // `room` is the width the label asks its layout for; 0 leaves it to the layout.
    explicit ElidedLabel(QWidget* parent, int room = 0) : QLabel(parent), room_(room) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setWordWrap(false);
    }
    void setFullText(const QString& t) {
        if (t == full_ && !text().isNull()) return;
        full_ = t;
        elide();
    }
    const QString& fullText() const { return full_; }
    QSize sizeHint() const override { return {room_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {room_, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        elide();
    }
    void changeEvent(QEvent* e) override {
        QLabel::changeEvent(e);
        // A style sheet's font arrives when the label is polished.
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) elide();
    }

private:
    void elide() {
        const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, contentsRect().width());
        if (text() != shown) setText(shown);
        const QString tip = shown == full_ ? QString() : full_;
        if (toolTip() != tip) setToolTip(tip);
    }

    QString full_;
    int room_;
};

} // namespace ks::gui
