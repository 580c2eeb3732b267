// Where a digit's ink lands in its cell, measured in a grab of the real grid: centred top to
// bottom, starting at the design's 20 pixels from the left, in a normal and a mirrored window.
#include <gtest/gtest.h>

#include <QTest>

#include "window_fixture.h"

namespace vantrel::testing {
namespace {

// The bounding box of every pixel inside the cell's outline that is not the background.
QRect InkBox(const QImage& image, const QRect& cell) {
    const QRect inside = cell.adjusted(1, 1, -2, -2);
    const QRgb background = image.pixel(inside.topLeft() + QPoint(1, 1));
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

class DigitInkTest : public ::testing::Test, public WindowTest {
protected:
    DigitInkTest() { Load("Easy", 1); }
};

TEST_F(DigitInkTest, DigitsSitCentredInTheirCells) {
    BoxAnswerer answerer(QMessageBox::Ok);
    ui::BoardGrid* grid = form->AdvStringGrid();
    grid->SetCurrent(1, 0);
    QTest::keyClick(grid, '8');  // an entry beside the given 6 at (0, 0)
    grid->SetCurrent(4, 4);
    ASSERT_EQ(Value(1, 0), 8);

    const struct {
        int col, row;
        int digit;
    } cells[] = {{0, 0, 6}, {1, 0, 8}, {3, 0, 9}, {6, 0, 4}, {8, 0, 1}};
    // The whole program mirrored, as the -reverse switch or a right-to-left locale does it.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        const QImage image = grid->grab().toImage();
        for (const auto& c : cells) {
            ASSERT_EQ(Value(c.col, c.row), c.digit);
            const QRect cell = ui::BoardGrid::CellRect(c.col, c.row);
            const QRect ink = InkBox(image, cell);
            const auto where = ::testing::Message()
                               << "digit " << c.digit << " mirrored " << (direction != 0);
            ASSERT_FALSE(ink.isNull()) << where;
            const int above = ink.top() - (cell.top() + 1);
            const int below = (cell.bottom() - 1) - ink.bottom();
            EXPECT_LE(std::abs(above - below), 2)
                << where << " above " << above << " below " << below;
            EXPECT_GE(ink.left(), cell.left() + 20) << where;
            EXPECT_LE(ink.left(), cell.left() + 24) << where;
            EXPECT_GE(ink.height(), 17) << where;  // a whole digit at 27 px, not a clipped one
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace vantrel::testing
