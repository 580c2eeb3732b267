// A label that sizes itself to its text and keeps one edge where the layout put it: a label
// with a fixed right edge grows to the left.
#pragma once

#include <QEvent>
#include <QLabel>

namespace vantrel::ui {

class AnchoredLabel : public QLabel {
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

protected:
    // A new font family changes the width; the anchored edge stays.
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) Place();
    }

private:
    void Place() {
        adjustSize();
        move(edge_ == Edge::Left ? x_ : x_ - width(), top_);
    }

    Edge edge_;
    int x_;
    int top_;
};

}  // namespace vantrel::ui
