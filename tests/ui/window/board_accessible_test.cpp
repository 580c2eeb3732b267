// The board as screen readers see it: a table of 81 cells whose names say row, column, content
// and given in the active language, whose description holds the marks, and whose focused cell
// follows the current one. The events reach AT-SPI in tests/app/screen_reader_end_to_end.sh.
#include "ui/window/board_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class BoardAccessibleTest : public ::testing::Test, public WindowTest {
protected:
    BoardAccessibleTest() {
        Load("Easy", 1);  // row 0: 6 _ _ 9 5 _ 4 _ 1
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid()->setFocus();
        board = QAccessible::queryAccessibleInterface(grid());
    }
    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    QAccessibleTableInterface* table() { return board->tableInterface(); }
    QString Name(int row, int col) { return table()->cellAt(row, col)->text(QAccessible::Name); }

    QAccessibleInterface* board = nullptr;
};

TEST_F(BoardAccessibleTest, BoardIsATableOf81Cells) {
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->childCount(), 81);
    EXPECT_EQ(table()->rowCount(), 9);
    EXPECT_EQ(table()->columnCount(), 9);
    QAccessibleInterface* cell = table()->cellAt(2, 4);
    EXPECT_EQ(cell, board->child(2 * 9 + 4)) << "one interface per cell, kept";
    EXPECT_EQ(board->indexOfChild(cell), 22);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->parent(), board);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 2);
    EXPECT_EQ(place->columnIndex(), 4);
    EXPECT_EQ(table()->cellAt(9, 0), nullptr);
    const QRect onScreen = cell->rect();
    EXPECT_EQ(board->childAt(onScreen.center().x(), onScreen.center().y()), cell);
}

TEST_F(BoardAccessibleTest, CellNamesSayRowColumnContentAndGivenInTheLanguage) {
    EXPECT_EQ(Name(0, 0), "row 1, column 1: 6, given");
    EXPECT_EQ(Name(0, 1), "row 1, column 2: empty");
    grid()->SetCurrent(1, 0);
    QTest::keyClick(grid(), kEasy0001Solution[1]);
    EXPECT_EQ(Name(0, 1), "row 1, column 2: 8");
    form->ActDeutschExecute();
    EXPECT_EQ(Name(0, 1), "Zeile 1, Spalte 2: 8");
    EXPECT_EQ(Name(0, 0), "Zeile 1, Spalte 1: 6, vorgegeben");
    EXPECT_EQ(Name(0, 2), "Zeile 1, Spalte 3: leer");
    form->ActFrenchExecute();
    EXPECT_EQ(Name(8, 8), QString::fromUtf8("ligne 9, colonne 9\u00a0: vide"));
}

TEST_F(BoardAccessibleTest, MarksAreTheDescriptionAndFocusFollowsTheCurrentCell) {
    QTest::keyClick(grid(), Qt::Key_F2);
    grid()->SetCurrent(2, 0);
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClick(grid(), Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(grid(), Qt::Key_7, Qt::ControlModifier);
    QAccessibleInterface* cell = table()->cellAt(0, 2);
    EXPECT_EQ(cell->text(QAccessible::Description), "marks: 3 7");
    EXPECT_TRUE(table()->cellAt(0, 1)->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(board->focusChild(), cell);
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_FALSE(cell->state().focused);
    EXPECT_EQ(board->focusChild(), table()->cellAt(1, 2));
    form->findChild<QWidget*>("sbAbout")->setFocus();
    EXPECT_EQ(board->focusChild(), nullptr);
    EXPECT_FALSE(table()->cellAt(1, 2)->state().focused);
}

}  // namespace
}  // namespace vantrel::testing
