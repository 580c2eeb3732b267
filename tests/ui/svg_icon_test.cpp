// Icons drawn from SVG on demand: the sizes they give, the picture itself, the greyed mode.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/svg_icon.h"

namespace vantrel::ui {
namespace {

TEST(SvgIcon, GivesAnySizeInProportionAndDrawsThePicture) {
    const QIcon icon = SvgIcon(":/glyphs/number 5.svg", QSize(32, 32));
    struct Case {
        QSize asked, given;
    };
    // Larger than designed for a zoomed window, drawn anew rather than stretched.
    for (const Case& c : {Case{{32, 32}, {32, 32}}, Case{{64, 64}, {64, 64}},
                          Case{{16, 16}, {16, 16}}, Case{{20, 40}, {20, 20}},
                          Case{{48, 40}, {40, 40}}}) {
        EXPECT_EQ(icon.actualSize(c.asked), c.given) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(icon.pixmap(c.asked).size(), c.given);
    }
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    int inked = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) inked += qAlpha(normal.pixel(x, y)) > 0;
    EXPECT_GT(inked, 50);  // the digit is there, not an empty pixmap

    // Twice the pixels on a double-density screen.
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

TEST(SvgIcon, DisabledModeIsAGreyedCopy) {
    const QIcon icon = SvgIcon(":/glyphs/español.svg", QSize(16, 16));
    const QImage normal = icon.pixmap(QSize(16, 16)).toImage();
    const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    ASSERT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled, normal);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor c = disabled.pixelColor(x, y);
            if (c.alpha() == 0) continue;
            // Grey: no channel far from the others.
            EXPECT_LE(std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}), 40);
        }
    }
}

}  // namespace
}  // namespace vantrel::ui
