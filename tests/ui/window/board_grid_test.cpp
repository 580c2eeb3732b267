// The board grid's navigation and its events, in the order the window relies on.
#include "ui/window/board_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <vector>

namespace vantrel::ui {
namespace {

// The steps run on one grid, each starting where the last one ended. Moves stop at the edges
// rather than wrapping. Home and End change the column, PageUp and PageDown the row, and with
// Ctrl, Home and End reach the corners.
TEST(BoardGrid, NavigationKeys) {
    BoardGrid grid;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int col, row;
    } steps[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, 0},    {Qt::Key_Down, Qt::NoModifier, 1, 1},
        {Qt::Key_End, Qt::NoModifier, 8, 1},      {Qt::Key_Right, Qt::NoModifier, 8, 1},
        {Qt::Key_PageDown, Qt::NoModifier, 8, 8}, {Qt::Key_Home, Qt::NoModifier, 0, 8},
        {Qt::Key_PageUp, Qt::NoModifier, 0, 0},   {Qt::Key_Up, Qt::NoModifier, 0, 0},
        {Qt::Key_End, Qt::ControlModifier, 8, 8}, {Qt::Key_Home, Qt::ControlModifier, 0, 0},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&grid, step.key, step.modifiers);
        EXPECT_EQ(grid.Col(), step.col) << "key " << step.key;
        EXPECT_EQ(grid.Row(), step.row) << "key " << step.key;
    }
}

TEST(BoardGrid, SelectEventComesBeforeTheMoveAndCanRefuseIt) {
    BoardGrid grid;
    std::vector<QPoint> currentAtEvent;
    bool allow = true;
    // The handler reads the current cell while the event is running, and its flag decides whether
    // the move happens.
    grid.onSelectCell = [&](int, int, bool& canSelect) {
        currentAtEvent.push_back({grid.Col(), grid.Row()});
        canSelect = allow;
    };
    QTest::keyClick(&grid, Qt::Key_Right);
    ASSERT_EQ(currentAtEvent.size(), 1u);
    EXPECT_EQ(currentAtEvent[0], QPoint(0, 0));  // the cell being left
    // Refused: Down leaves the current cell at (1, 0).
    allow = false;
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(QPoint(grid.Col(), grid.Row()), QPoint(1, 0));
}

TEST(BoardGrid, OneSelectEventPerMoveAndPerClickOnTheCurrentCell) {
    BoardGrid grid;
    // The grid is sized so that the CellRect points clicked below fall inside the widget.
    grid.resize(527, 526);
    std::vector<QPoint> left;  // the current cell as each event arrives
    // Records the current cell as each select event arrives, which is the cell being left.
    grid.onSelectCell = [&](int, int, bool&) { left.push_back({grid.Col(), grid.Row()}); };
    // An offset from a cell's top-left corner that stays inside the cell but away from its centre.
    const QPoint margin(3, 3);
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<QPoint> events;
        QPoint after;
    } steps[] = {
        {"key that moves", [&] { QTest::keyClick(&grid, Qt::Key_Right); }, {{0, 0}}, {1, 0}},
        {"key against the edge", [&] { QTest::keyClick(&grid, Qt::Key_Up); }, {}, {1, 0}},
        {"click on another cell",
         [&] { QTest::mouseClick(&grid, Qt::LeftButton, {}, BoardGrid::CellRect(4, 2).center()); },
         {{1, 0}},
         {4, 2}},
        {"click into the current cell's margin",
         [&] {
             // A click on the current cell fires an event even though the current cell does not
             // change.
             QTest::mouseClick(&grid, Qt::LeftButton, {},
                               BoardGrid::CellRect(4, 2).topLeft() + margin);
         },
         {{4, 2}},
         {4, 2}},
        {"right click on the current cell",
         [&] { QTest::mouseClick(&grid, Qt::RightButton, {}, BoardGrid::CellRect(4, 2).center()); },
         {},
         {4, 2}},
        {"right click on another cell",
         [&] { QTest::mouseClick(&grid, Qt::RightButton, {}, BoardGrid::CellRect(6, 6).center()); },
         {{4, 2}},
         {6, 6}},
        // As a system delivers it: press, release, press, double click, release.
        {"double click on another cell",
         [&] {
             const QPoint at = BoardGrid::CellRect(7, 7).center();
             QTest::mouseClick(&grid, Qt::LeftButton, {}, at);
             QTest::mousePress(&grid, Qt::LeftButton, {}, at);
             // The double-click event is built and sent by hand between the second press and its
             // release. The first click fires one event and the double click fires another.
             QMouseEvent twice(QEvent::MouseButtonDblClick, at, grid.mapToGlobal(at),
                               Qt::LeftButton, Qt::LeftButton, {});
             QApplication::sendEvent(&grid, &twice);
             QTest::mouseRelease(&grid, Qt::LeftButton, {}, at);
         },
         {{6, 6}, {7, 7}},
         {7, 7}},
    };
    // The record is cleared before each step, so each step is judged only by the events it caused.
    for (const auto& step : steps) {
        left.clear();
        step.act();
        EXPECT_EQ(left, step.events) << step.what;
        EXPECT_EQ(QPoint(grid.Col(), grid.Row()), step.after) << step.what;
    }
}

TEST(BoardGrid, RightClickMovesFirstThenReports) {
    BoardGrid grid;
    grid.resize(527, 526);
    QPoint reported(-1, -1);
    QPoint currentAtReport(-1, -1);
    // This is called after the move, so the current cell already equals the reported one.
    grid.onRightClickCell = [&](int col, int row) {
        reported = {col, row};
        currentAtReport = {grid.Col(), grid.Row()};
    };
    QTest::mouseClick(&grid, Qt::RightButton, {}, BoardGrid::CellRect(4, 6).center());
    EXPECT_EQ(reported, QPoint(4, 6));
    EXPECT_EQ(currentAtReport, QPoint(4, 6));
}

TEST(BoardGrid, ShiftExtendsTheRangeAndTypingReportsTheCharacter) {
    BoardGrid grid;
    QString typed;
    grid.onKeyPress = [&](QChar ch) { typed += ch; };
    // Shift with arrows extends the range from (0, 0) to (1, 1). Both corners are inside it; (2,
    // 2) is not.
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(grid.IsSelected(0, 0));
    EXPECT_TRUE(grid.IsSelected(1, 1));
    EXPECT_FALSE(grid.IsSelected(2, 2));
    // Printable keys, space included, reach onKeyPress one character each.
    QTest::keyClick(&grid, '5');
    QTest::keyClick(&grid, ' ');
    EXPECT_EQ(typed, "5 ");
    // CellAt maps a point back to its cell, and gives (-1, -1) for a point in no cell, such as the
    // widget's own corner.
    EXPECT_EQ(BoardGrid::CellAt(BoardGrid::CellRect(8, 8).center()), QPoint(8, 8));
    EXPECT_EQ(BoardGrid::CellAt(QPoint(0, 0)), QPoint(-1, -1));
}

}  // namespace
}  // namespace vantrel::ui
