// Light is the design's board, pixel for pixel. Dark keeps the same pattern of boxes and the
// same told-apart digits (warm givens, blue entries), each at a contrast of at least 4.5:1
// against every cell colour it can stand on, the selection included.
#include "ui/board_colours.h"

#include <QHash>
#include <QImage>

namespace vantrel::ui {

// Values follow the struct's field order, boxLight through sign, then `dark`. The function-local
// static is built once, on first use, and the reference stays valid for the whole run.
const BoardColours& BoardColours::Light() {
    static const BoardColours light{
        QColor(245, 245, 245), QColor(217, 220, 247), QColor(166, 202, 240),
        QColor(128, 0, 0),     QColor(0, 0, 255),     QColor(0, 0, 0),
        QColor(171, 171, 171), QColor(0, 70, 160),    QColor(255, 255, 255),
        QColor(150, 150, 170), false};
    return light;
}

const BoardColours& BoardColours::Dark() {
    static const BoardColours dark{
        QColor(38, 38, 42),    QColor(44, 48, 76),    QColor(40, 66, 108),
        QColor(255, 170, 140), QColor(140, 196, 255), QColor(118, 118, 128),
        QColor(96, 96, 104),   QColor(120, 170, 255), QColor(52, 52, 58),
        QColor(120, 120, 150), true};
    return dark;
}

// Uses HSL lightness. DarkPalette's window (45, 45, 48) has lightness (48 + 45) / 2 = 46, below
// 128, so it takes Dark.
const BoardColours& BoardColours::For(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? Dark() : Light();
}

QPalette DarkPalette() {
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 33);
    const QColor text(232, 232, 232);
    const QColor dimmed(150, 150, 155);
    // Constructor order: windowText, button, light, dark, mid, text, brightText, base, window. The
    // button colour passed here is replaced just below.
    QPalette dark(text, window, QColor(70, 70, 75), QColor(25, 25, 28), QColor(60, 60, 64), text,
                  QColor(255, 255, 255), base, window);
    dark.setColor(QPalette::Button, QColor(58, 58, 62));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(52, 100, 170));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, dimmed);
    dark.setColor(QPalette::Link, QColor(130, 180, 255));
    dark.setColor(QPalette::LinkVisited, QColor(190, 150, 255));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 44));
    // Only the Disabled group is dimmed; active and inactive texts keep `text`.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, dimmed);
    }
    return dark;
}

QPixmap DarkGlyph(const QPixmap& glyph) {
    // Keyed by cacheKey, so a pixmap and its copies are turned only once. A changed pixmap gets a
    // new key and is turned again. Entries are never removed.
    static QHash<qint64, QPixmap> turned;
    const auto found = turned.constFind(glyph.cacheKey());
    if (found != turned.constEnd()) return *found;
    QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = QColor::fromRgba(line[x]);
            // Black becomes near white; the light grey of an unset mark a dim grey.
            const int lightness = 235 - colour.lightness() * 150 / 255;
            line[x] = QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), lightness,
                                      colour.alpha())
                          .rgba();
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    // Keeps the turned glyph at the original's logical size on high-density screens.
    result.setDevicePixelRatio(glyph.devicePixelRatio());
    turned.insert(glyph.cacheKey(), result);
    return result;
}

}  // namespace vantrel::ui
