// The board as screen readers see it: a table of 81 cells whose names say row, column, content
// and given in the active language, whose description holds the marks, and whose focused cell
// follows the current one; a paused board that says nothing else; the mark buttons' names; and
// what is announced without a focus move. The events reach AT-SPI (and Orca) in
// tests/app/screen_reader_end_to_end.sh.
#include "ui/window/board_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "window_fixture.h"

namespace vantrel::testing {
namespace {

// Each test builds a fresh window with Easy puzzle 1 loaded, makes it the active window, waits for
// that, and gives the grid keyboard focus. Focus-dependent checks such as a cell's focused state
// need all of this.
class BoardAccessibleTest : public ::testing::Test, public WindowTest {
protected:
    BoardAccessibleTest() {
        Load("Easy", 1);  // row 0: 6 _ _ 9 5 _ 4 _ 1
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid()->setFocus();
        // The board interface is queried once and kept. Tests compare cell pointers against it, so
        // they rely on Qt handing out the same interfaces on every query.
        board = QAccessible::queryAccessibleInterface(grid());
    }
    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    QAccessibleTableInterface* table() { return board->tableInterface(); }
    // The table is addressed row first, while the grid's SetCurrent takes column first:
    // SetCurrent(1, 0) makes cell Name(0, 1) current.
    QString Name(int row, int col) { return table()->cellAt(row, col)->text(QAccessible::Name); }
    QString Description(int row, int col) {
        return table()->cellAt(row, col)->text(QAccessible::Description);
    }
    // Unlike plain keyClick, this re-activates the window and spins the event loop before sending
    // a whole key sequence. The tests use it for F4, Pause, Ctrl+Z and Ctrl+Y.
    void Press(QKeySequence keys) {
        QApplication::setActiveWindow(form.get());
        SpinEventLoop(5);
        QTest::keySequence(grid(), keys);
    }
    // The notification last shown for a screen reader: its role and its text.
    QString Announced() {
        // The announcer is found by its object name. Its role is checked before its name is read,
        // so a wrong widget fails here rather than giving misleading text.
        QAccessibleInterface* announcer =
            QAccessible::queryAccessibleInterface(form->findChild<QWidget*>("Announcer"));
        EXPECT_EQ(announcer->role(), QAccessible::Notification);
        return announcer->text(QAccessible::Name);
    }

    QAccessibleInterface* board = nullptr;
};

TEST_F(BoardAccessibleTest, BoardIsATableOf81Cells) {
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->childCount(), 81);
    EXPECT_EQ(table()->rowCount(), 9);
    EXPECT_EQ(table()->columnCount(), 9);
    QAccessibleInterface* cell = table()->cellAt(2, 4);
    // Children are numbered row by row: cell (2, 4) is child 2 * 9 + 4 = 22, which the next line
    // checks from the other side.
    EXPECT_EQ(cell, board->child(2 * 9 + 4)) << "one interface per cell, kept";
    EXPECT_EQ(board->indexOfChild(cell), 22);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->parent(), board);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 2);
    EXPECT_EQ(place->columnIndex(), 4);
    // Row 9 lies past the last row, so no cell is returned.
    EXPECT_EQ(table()->cellAt(9, 0), nullptr);
    // Hit-testing at the centre of the cell's rectangle must give back that same cell, so rect()
    // and childAt agree on coordinates.
    const QRect onScreen = cell->rect();
    EXPECT_EQ(board->childAt(onScreen.center().x(), onScreen.center().y()), cell);
}

TEST_F(BoardAccessibleTest, CellNamesSayRowColumnContentAndGivenInTheLanguage) {
    EXPECT_EQ(Name(0, 0), "row 1, column 1: 6, given");
    EXPECT_EQ(Name(0, 1), "row 1, column 2: empty");
    grid()->SetCurrent(1, 0);
    // Types the solution's digit for column 1, row 0; the expected name shows it is 8.
    QTest::keyClick(grid(), kEasy0001Solution[1]);
    EXPECT_EQ(Name(0, 1), "row 1, column 2: 8");
    // Switching the language renames the cells already handed out, with no new query.
    form->ActDeutschExecute();
    EXPECT_EQ(Name(0, 1), "Zeile 1, Spalte 2: 8");
    EXPECT_EQ(Name(0, 0), "Zeile 1, Spalte 1: 6, vorgegeben");
    EXPECT_EQ(Name(0, 2), "Zeile 1, Spalte 3: leer");
    form->ActFrenchExecute();
    // The French text puts a no-break space before the colon.
    EXPECT_EQ(Name(8, 8), QString::fromUtf8("ligne 9, colonne 9\u00a0: vide"));
}

TEST_F(BoardAccessibleTest, MarksAreTheDescriptionAndFocusFollowsTheCurrentCell) {
    // F2 turns hints mode on. Return then opens the panel of column 2, row 0, and Ctrl+3 and
    // Ctrl+7 mark two digits there. These marks become the description of table cell (0, 2).
    QTest::keyClick(grid(), Qt::Key_F2);
    grid()->SetCurrent(2, 0);
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClick(grid(), Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(grid(), Qt::Key_7, Qt::ControlModifier);
    QAccessibleInterface* cell = table()->cellAt(0, 2);
    EXPECT_EQ(cell->text(QAccessible::Description), "marks: 3 7");
    // A cell with no marks has an empty description, not a label with nothing after it.
    EXPECT_TRUE(table()->cellAt(0, 1)->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(board->focusChild(), cell);
    // Down makes row 1 current; focus leaves the old cell and moves to the new one.
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_FALSE(cell->state().focused);
    EXPECT_EQ(board->focusChild(), table()->cellAt(1, 2));
    // Once keyboard focus leaves the grid, no cell reports focus.
    form->findChild<QWidget*>("sbAbout")->setFocus();
    EXPECT_EQ(board->focusChild(), nullptr);
    EXPECT_FALSE(table()->cellAt(1, 2)->state().focused);
}

TEST_F(BoardAccessibleTest, APausedBoardReadsAsPausedAndNothingElse) {
    QTest::keyClick(grid(), Qt::Key_F2);
    grid()->SetCurrent(2, 0);
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClick(grid(), Qt::Key_3, Qt::ControlModifier);
    ASSERT_EQ(Description(0, 2), "marks: 3");
    Press(QKeySequence(Qt::Key_F4));
    EXPECT_EQ(board->text(QAccessible::Name), "sudoku board, game paused");
    // Every one of the 81 cells says only that the game is paused. This includes (0, 2), whose
    // marks are hidden until the game resumes.
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            EXPECT_EQ(Name(row, col), "game paused") << row << "," << col;
            EXPECT_EQ(Description(row, col), "") << row << "," << col;
        }
    }
    form->ActDeutschExecute();
    EXPECT_EQ(board->text(QAccessible::Name), "Sudoku-Spielfeld, Spiel angehalten");
    EXPECT_EQ(Name(0, 0), "Spiel angehalten");
    // A second F4 resumes the game. Names and marks return, now in German.
    Press(QKeySequence(Qt::Key_F4));
    EXPECT_EQ(board->text(QAccessible::Name), "Sudoku-Spielfeld");
    EXPECT_EQ(Name(0, 0), "Zeile 1, Spalte 1: 6, vorgegeben");
    EXPECT_EQ(Description(0, 2), "Notizen: 3");
}

TEST_F(BoardAccessibleTest, MarkButtonsSayTheirDigitAndStateInTheLanguage) {
    QTest::keyClick(grid(), Qt::Key_F2);
    grid()->SetCurrent(2, 0);
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClick(grid(), Qt::Key_3, Qt::ControlModifier);
    // The button for mark n of column 2, row 0.
    const auto name = [this](int n) {
        return QAccessible::queryAccessibleInterface(form->Candidates()->Mark(2, 0, n))
            ->text(QAccessible::Name);
    };
    EXPECT_EQ(name(3), "mark 3, on");
    EXPECT_EQ(name(4), "mark 4, off");
    form->ActFrenchExecute();
    EXPECT_EQ(name(3), QString::fromUtf8("marque 3, activ\u00e9e"));
    // Clicking a mark button toggles the mark off, and the name follows.
    form->Candidates()->Mark(2, 0, 3)->click();
    EXPECT_EQ(name(3), QString::fromUtf8("marque 3, d\u00e9sactiv\u00e9e"));
    // Marks taken back from a kept game are named as they show.
    form->Candidates()->SetMarks(std::string(2 * 9, '0') + "000000001" + std::string(78 * 9, '0'));
    EXPECT_EQ(name(9), "marque 9, activ\u00e9e");
    form->Candidates()->ClearMarks();
    EXPECT_EQ(name(9), QString::fromUtf8("marque 9, d\u00e9sactiv\u00e9e"));
}

// The pause, the resume, a move taken back and one done again are each announced, the moves
// with the cell as it is afterwards.
TEST_F(BoardAccessibleTest, CommandsWithoutAFocusMoveAreAnnounced) {
    // A digit typed at column 1, row 0 gives undo and redo a move to act on. The current cell then
    // moves away to (4, 4), so the announcements cannot come from a focus move.
    grid()->SetCurrent(1, 0);
    QTest::keyClick(grid(), Qt::Key_8);
    grid()->SetCurrent(4, 4);
    const struct {
        QKeySequence keys;
        const char* said;
    } steps[] = {
        {QKeySequence(Qt::Key_F4), "game paused"},
        {QKeySequence(Qt::Key_Pause), "game resumed"},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), "undone: row 1, column 2: empty"},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), "redone: row 1, column 2: 8"},
    };
    // The steps run in order on the same game. Pause resumes what F4 paused, and Ctrl+Y redoes
    // what Ctrl+Z took back.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.said);
        Press(step.keys);
        EXPECT_EQ(Announced(), step.said);
    }
    form->ActDeutschExecute();
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Announced(), QString::fromUtf8("zur\u00fcckgenommen: Zeile 1, Spalte 2: leer"));
    // The announcer is not visible, so focus navigation never lands on it.
    EXPECT_FALSE(form->findChild<QWidget*>("Announcer")->isVisible()) << "nothing left to find";
}

}  // namespace
}  // namespace vantrel::testing
