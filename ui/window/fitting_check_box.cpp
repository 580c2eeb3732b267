// The smallest size it steps down to is 10 px; below that a word is cut rather than unreadable.
#include "ui/window/fitting_check_box.h"

#include <QFontMetrics>
#include <algorithm>

namespace vantrel::ui {

namespace {
constexpr int kSmallestPixels = 10;
}

FittingCheckBox::FittingCheckBox(const QString& text, const QRect& geometry, int room,
                                 QWidget* parent)
    : QCheckBox(text, parent),
      designLeast_(geometry.width()),
      designRoom_(room),
      least_(geometry.width()),
      room_(room) {
    setGeometry(geometry);
    Fit();
}

void FittingCheckBox::setText(const QString& text) {
    QCheckBox::setText(text);
    Fit();
}

void FittingCheckBox::SetScale(qreal scale) {
    least_ = qRound(designLeast_ * scale);
    room_ = qRound(designRoom_ * scale);
    Fit();
}

void FittingCheckBox::changeEvent(QEvent* event) {
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        // A new family keeps the design size; a new size from outside is the new design.
        if (font().pixelSize() != appliedPixels_) designPixels_ = 0;
        Fit();
    }
}

void FittingCheckBox::Fit() {
    fitting_ = true;
    QFont font = this->font();
    if (designPixels_ == 0) designPixels_ = font.pixelSize() > 0 ? font.pixelSize() : 13;
    // What the indicator and spacing take besides the text.
    const int extra = sizeHint().width() - fontMetrics().horizontalAdvance(text());
    int pixels = designPixels_;
    font.setPixelSize(pixels);
    while (pixels > kSmallestPixels &&
           QFontMetrics(font).horizontalAdvance(text()) + extra > room_) {
        font.setPixelSize(--pixels);
    }
    appliedPixels_ = pixels;
    if (font != this->font()) setFont(font);
    const int width = QFontMetrics(font).horizontalAdvance(text()) + extra;
    resize(std::clamp(width, least_, room_), height());
    fitting_ = false;
}

}  // namespace vantrel::ui
