// Qt's tool button puts the icon only left of the text and with its own spacing.
#include "ui/help/page_button.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace vantrel::ui {

PageButton::PageButton(const QIcon& glyph, bool glyphRight, QWidget* parent)
    : QToolButton(parent), glyphRight_(glyphRight) {
    setIcon(glyph);
    // The glyph is drawn at 24 x 24 whatever the icon's own size.
    setIconSize(QSize(24, 24));
    setAutoRaise(true);
    // Without focus, clicking a page button leaves keyboard focus where it was, such as on the
    // viewer.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

QRect PageButton::GlyphRect() const {
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int group = iconSize().width() + kSpacing + textWidth;
    // The icon, kSpacing and the text form one group centred in the button, so left is (width −
    // group) / 2.
    const int left = (width() - group) / 2;
    // With the glyph on the right, it starts after the text and the spacing.
    const int x = glyphRight_ ? left + textWidth + kSpacing : left;
    return QRect(QPoint(x, (height() - iconSize().height()) / 2), iconSize());
}

QRect PageButton::TextRect() const {
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int group = iconSize().width() + kSpacing + textWidth;
    const int left = (width() - group) / 2;
    // Mirrors GlyphRect from the same group, so the two never overlap; a change in one needs the
    // same change in the other.
    const int x = glyphRight_ ? left : left + iconSize().width() + kSpacing;
    return QRect(x, 0, textWidth, height());
}

void PageButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Clearing the text and icon makes the style draw only the button's frame and background, and
    // the two are then painted at the positions computed above.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // A disabled button draws the icon's disabled state and the disabled text colour.
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&painter, GlyphRect(), Qt::AlignCenter, mode);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(TextRect(), Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace vantrel::ui
