// ProportionalLayout: keeps a window's controls in proportion to its size. Each managed widget
// keeps its geometry and font size as laid out at the design size, and both are scaled by the
// window's present size; fonts follow the smaller of the two factors so texts still fit.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace vantrel::ui {

class ProportionalLayout {
public:
    explicit ProportionalLayout(QSize designSize) : design_(designSize) {}

    // Takes the widget's present geometry and font size as its design state. The font family
    // is left to whoever sets it (a language may change it).
    void Add(QWidget* widget);
    void Apply(QSize size);

private:
    struct Item {
        QWidget* widget;
        QRect geometry;
        int fontPixels;
    };
    QSize design_;
    std::vector<Item> items_;
};

}  // namespace vantrel::ui
