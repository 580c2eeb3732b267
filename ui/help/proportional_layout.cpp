// Scaling from the design size, always from the design values so rounding never accumulates.
#include "ui/help/proportional_layout.h"

#include <algorithm>
#include <cmath>

namespace vantrel::ui {

void ProportionalLayout::Add(QWidget* widget) {
    const QFont font = widget->font();
    const int pixels =
        font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(font.pointSizeF() * 96 / 72));
    items_.push_back({widget, widget->geometry(), pixels});
}

void ProportionalLayout::Apply(QSize size) {
    const double sx = double(size.width()) / design_.width();
    const double sy = double(size.height()) / design_.height();
    const double sf = std::min(sx, sy);
    auto scaled = [](int v, double f) { return int(std::lround(v * f)); };
    for (const Item& item : items_) {
        const QRect& g = item.geometry;
        const int left = scaled(g.left(), sx), top = scaled(g.top(), sy);
        // Font first: some controls (a spin box's buttons) lay out their parts on resizing.
        QFont font = item.widget->font();
        font.setPixelSize(std::max(1, scaled(item.fontPixels, sf)));
        item.widget->setFont(font);
        item.widget->setGeometry(left, top, scaled(g.left() + g.width(), sx) - left,
                                 scaled(g.top() + g.height(), sy) - top);
    }
}

}  // namespace vantrel::ui
