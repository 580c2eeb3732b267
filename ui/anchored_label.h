// A label that sizes itself to its text and keeps one edge where the layout put it: a label
// with a fixed right edge grows to the left.
#pragma once

#include <QEvent>
#include <QLabel>

#include "ui/zoomable.h"

namespace vantrel::ui {

class AnchoredLabel : public QLabel, public Zoomable {
public:
    enum class Edge { Left, Right };

    AnchoredLabel(const QString& name, Edge edge, int x, int top, QWidget* parent)
        : QLabel(parent), edge_(edge), x_(x), top_(top) {
        setObjectName(name);
        Place();
    }

    void setText(const QString& text) {
        if (text == this->text()) return;  // each entry sets the totals again, mostly unchanged
        QLabel::setText(text);
        Place();
    }

    // The window's zoom: the anchor is given in the window's design size.
    void SetScale(qreal scale) override {
        scale_ = scale;
        Place();
    }
    bool PlacesItself() const override { return true; }
    // Where the anchored edge stands now.
    int AnchorX() const { return qRound(x_ * scale_); }
    // Back at the anchor, after someone else moved it.
    void Reanchor() { Place(); }

protected:
    // A new font family changes the width; the anchored edge stays.
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) Place();
    }

private:
    void Place() {
        adjustSize();
        const int x = AnchorX();
        move(edge_ == Edge::Left ? x : x - width(), qRound(top_ * scale_));
    }

    Edge edge_;
    int x_;
    int top_;
    qreal scale_ = 1.0;
};

}  // namespace vantrel::ui
