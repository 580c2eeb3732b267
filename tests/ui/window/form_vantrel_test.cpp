// The main window on a real game database: entry through the real grid and number pad,
// completion with the best-time rule, loading, restart, action updates and cell colours.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "engine/catalogue.h"
#include "engine/puzzle_text.h"
#include "ui/application.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

using std::chrono::milliseconds;

// Each test gets a window holding Easy puzzle 1 on a real game database, plus helpers that type
// keys into cells, find tool buttons by name, fill in the known solution and read back the stored
// puzzle row. `form`, `dtm`, `time`, `folder`, `Value`, `Load`, `BoxAnswerer` and `SpinEventLoop`
// come from `WindowTest`.
class FormVantrelTest : public ::testing::Test, public WindowTest {
protected:
    // The checks below rely on this puzzle's givens, such as the 6 at (0, 0), 32 filled cells and
    // the candidates named in the comments.
    FormVantrelTest() { Load("Easy", 1); }

    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    // Moving the current cell first makes the key land on (col, row). The key goes through the
    // grid's key handling, as a player's would.
    void Type(int col, int row, char key) {
        grid()->SetCurrent(col, row);
        QTest::keyClick(grid(), key);
    }
    // Null when no QToolButton has that object name.
    QToolButton* Button(const char* name) { return form->findChild<QToolButton*>(name); }

    // Types the solution into every empty cell, leaving out the last `leave` of them.
    void TypeSolution(int leave = 0) {
        // The empty cells are gathered before any typing. This keeps the order fixed at row-major
        // and makes `leave` count from its end: with 49 empty cells and `leave` 1, 48 are typed
        // and the last empty cell in reading order stays open.
        std::vector<std::pair<int, int>> empty;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                if (Value(col, row) == 0) empty.push_back({col, row});
        // Written as `i + leave < size` rather than `i < size - leave`, so a `leave` larger than
        // the count just types nothing instead of wrapping the unsigned difference.
        for (std::size_t i = 0; i + leave < empty.size(); ++i) {
            const auto [col, row] = empty[i];
            // The solution is one character per cell in row-major order. For example, (1, 0) reads
            // index 1.
            Type(col, row, kEasy0001Solution[row * 9 + col]);
        }
    }
    // Reads the database on every call, so it sees what the window has written since the last
    // call. It is empty when no row exists.
    std::optional<storage::PuzzleState> Stored() {
        return dtm->FDConnectionLevels().FindPuzzle("Easy", 1);
    }

    // Members are set up before the constructor body, so this spy already listens while the
    // fixture loads its puzzle.
    QSignalSpy beeps{ui::App(), &ui::Application::beeped};
};

TEST_F(FormVantrelTest, LoadShowsTheFirstEasyPuzzle) {
    EXPECT_EQ(form->lblLevel->text(), "Easy");
    EXPECT_EQ(form->lblNumber->text(), "1");
    EXPECT_EQ(form->lblFilled->text(), "Filled: 32");
    // 32 filled and 49 missing make up the 81 cells.
    EXPECT_EQ(form->lblMissing->text(), "Missing: 49");
    EXPECT_EQ(form->lblTotSolved->text(), "Total solved: 0");
    EXPECT_EQ(form->lblTime->text(), "00h 00m 00s");
    EXPECT_EQ(form->Number[5]->toolTip(), "sum: 5");
    EXPECT_EQ(Value(0, 0), 6);
    // Before any move the working board equals the original board. Both are indexed from 1 to 9.
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(form->game().origboard()[x][y].Value, form->game().board()[x][y].Value);
    EXPECT_EQ(form->game().mode(), TMode::Play);
    EXPECT_TRUE(form->Chrono->isActive());
    // A right-aligned label keeps its right edge at 543.
    EXPECT_EQ(form->lblTotSolved->geometry().right() + 1, 543);
}

TEST_F(FormVantrelTest, ControlsSitWhereTheLayoutPutsThem) {
    // Equal minimum and maximum sizes fix the window at this size.
    EXPECT_EQ(form->size(), QSize(769, 587));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"AdvStringGrid", {16, 30, 527, 526}}, {"sbDeutsch", {565, 58, 18, 18}},
        {"sbPortuguese", {727, 58, 18, 18}},   {"cbHints", {569, 100, 71, 20}},
        {"sbAbout", {671, 97, 24, 24}},        {"sbHowTo", {717, 97, 24, 24}},
        {"sbRestart", {568, 155, 24, 24}},     {"sbUpdate", {614, 155, 24, 24}},
        {"LMDSpinEdit", {686, 157, 55, 22}},   {"sbEasy", {568, 214, 24, 24}},
        {"sbEvil", {717, 214, 24, 24}},        {"Number_1", {572, 298, 46, 46}},
        {"Number_6", {692, 358, 46, 46}},      {"Number_8", {632, 419, 46, 46}},
        {"Number_0", {572, 480, 166, 41}},     {"pnl00", {23, 37, 48, 48}},
        {"pnl43", {254, 210, 48, 48}},         {"Jvpnl88", {486, 500, 48, 48}},
        {"tb43_5", {17, 17, 14, 14}},          {"tb43_9", {34, 34, 14, 14}},
    };
    // Panels, marks and markers are made when first looked up, hidden.
    const QRegularExpression marks("^tb\\d\\d_\\d$");
    // No candidate panel or mark exists until something asks for it.
    EXPECT_EQ(form->findChildren<QToolButton*>(marks).size(), 0);
    EXPECT_EQ(form->findChildren<QWidget*>(QRegularExpression("pnl\\d\\d$")).size(), 0);
    for (const auto& control : controls) {
        const QWidget* widget = form->findChild<QWidget*>(control.name);
        // Panel, marker and mark names are not found by `findChild` until made, so the lookup
        // falls back to `Named`, which makes them.
        if (widget == nullptr) widget = form->Candidates()->Named(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
        EXPECT_EQ(widget->objectName(), control.name);
    }
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) form->Candidates()->Panel(c, r);
    EXPECT_EQ(form->findChildren<QToolButton*>(marks).size(), 729);
    EXPECT_EQ(form->Candidates()->Named("pnl43"), form->findChild<QWidget*>("pnl43"));
    EXPECT_FALSE(form->Candidates()->Named("pnl43")->isVisible());
    EXPECT_FALSE(form->Candidates()->Named("Jvpnl43")->isVisible());
    // Each of these names misses the accepted pattern: a wrong digit count, mark 0, a hyphen, a
    // letter in place of a digit, or an ordinary control.
    for (const char* none : {"pnl9", "pnl433", "tb43_0", "tb43-5", "Jvpnl4x", "lblLevel"}) {
        EXPECT_EQ(form->Candidates()->Named(none), nullptr) << none;
    }
    EXPECT_EQ(form->lblLevel->pos(), QPoint(17, 12));
    EXPECT_EQ(form->lblTime->pos(), QPoint(246, 558));
    EXPECT_EQ(form->lblMissing->geometry().right() + 1, 543);
    EXPECT_EQ(form->findChild<QAction*>("ActionRestart")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(form->findChild<QAction*>("ActionHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(form->findChild<QAction*>("ActionChecked")->shortcut(), QKeySequence(Qt::Key_F2));
    // Tab reaches the speed buttons, a click never takes the focus from the board.
    EXPECT_EQ(form->Number[0]->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(form->focusWidget(), form->AdvStringGrid());  // the grid holds the focus
}

TEST_F(FormVantrelTest, KeysOnAGivenAreIgnoredSilentlyAndEndHintsMode) {
    form->cbHints->setChecked(true);
    form->Candidates()->Named("pnl00")->show();
    form->lblTotSolved->setText("untouched");
    // Both a digit and a non-digit on a given are dropped without a beep. Either still ends hints
    // mode and hides the open panel, but does not recount the totals label.
    Type(0, 0, '1');
    Type(0, 0, 'x');
    EXPECT_EQ(Value(0, 0), 6);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_FALSE(form->cbHints->isChecked());
    EXPECT_FALSE(form->Candidates()->Named("pnl00")->isVisible());
    EXPECT_EQ(form->lblTotSolved->text(), "untouched");
}

TEST_F(FormVantrelTest, KeyEntryOnAnOpenCell) {
    BoxAnswerer answerer(QMessageBox::Ok);
    // Cell (2,1) of the board: candidates 2, 7 and 8.
    form->lblTotSolved->setText("stale");
    Type(1, 0, '6');  // not a candidate: refused without a sound
    EXPECT_EQ(Value(1, 0), 0);
    EXPECT_EQ(beeps.count(), 0);
    // A refused candidate still recounts the totals, so the stale text is replaced.
    EXPECT_EQ(form->lblTotSolved->text(), "Total solved: 0");  // recounted all the same

    // A letter and Backspace each beep once, giving 2 in all. A digit that is not a candidate is
    // refused without a sound.
    Type(1, 0, 'a');
    QTest::keyClick(grid(), Qt::Key_Backspace);
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_EQ(Value(1, 0), 0);

    Type(1, 0, '8');
    EXPECT_EQ(Value(1, 0), 8);
    EXPECT_EQ(form->game().Usermovecount(), 1);
    EXPECT_EQ(form->lblFilled->text(), "Filled: 33");
    // Delete carries U+007F on X11, but it is a key without a character for entry: no change,
    // no sound, no move.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(grid(), &del);
    EXPECT_EQ(Value(1, 0), 8);
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_EQ(form->game().Usermovecount(), 1);
    Type(1, 0, '7');  // a filled cell takes no digit until cleared
    EXPECT_EQ(Value(1, 0), 8);
    Type(1, 0, ' ');
    EXPECT_EQ(Value(1, 0), 0);
    Type(1, 0, '0');  // clearing an empty cell is accepted too
    // Three moves: the 8, the clear by space and the clear by '0'. The refused 7 on the filled
    // cell is not counted.
    EXPECT_EQ(form->game().Usermovecount(), 3);
    EXPECT_TRUE(answerer.seen.empty());

    // The answerer clicks Ok on the warning, and the move is made after it.
    Type(1, 0, '7');  // leaves (8,1) without a candidate: warned, then made
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].caption, "WARNING");
    EXPECT_EQ(answerer.seen[0].text, "Your move may lead to a dead end.");
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(Value(1, 0), 7);
}

// Records the region of each paint a widget gets.
class PaintRecorder : public QObject {
public:
    // The filter lives no longer than the recorder. Qt drops an event filter when its object is
    // destroyed.
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Regions are joined, so several paints show up as their union, and `paints` counts
            // them.
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

// An entry repaints its own cell and nothing else of the board, although the look-ahead and the
// entry each analyse it; a refused key repaints nothing.
TEST_F(FormVantrelTest, AnEntryRepaintsOnlyItsCell) {
    BoxAnswerer answerer(QMessageBox::Ok);
    // Spinning the loop lets the selection's own repaint finish before any recorder starts
    // listening.
    grid()->SetCurrent(1, 0);
    SpinEventLoop();
    const struct {
        char key;
        bool repaints;
    } steps[] = {{'8', true}, {' ', true}, {'6', false}, {'x', false}};
    for (const auto& step : steps) {
        PaintRecorder recorder(grid());
        QTest::keyClick(grid(), step.key);
        SpinEventLoop();
        EXPECT_EQ(recorder.painted,
                  step.repaints ? QRegion(ui::BoardGrid::CellRect(1, 0)) : QRegion())
            << step.key;
        // Repaints are coalesced: each key yields at most one paint event.
        EXPECT_LE(recorder.paints, 1) << step.key;
    }
    // Another puzzle repaints the cells whose digit or colour differs.
    PaintRecorder recorder(grid());
    // A new puzzle changes many cells, which arrive as several rectangles inside a single paint.
    Load("Easy", 2);
    SpinEventLoop();
    EXPECT_GT(recorder.painted.rectCount(), 1);
    EXPECT_EQ(recorder.paints, 1);
}

TEST_F(FormVantrelTest, CompletionRecordsTheBestTime) {
    BoxAnswerer answerer(QMessageBox::Ok);
    // The last empty cell is left open, so no completion box shows yet.
    TypeSolution(1);
    EXPECT_TRUE(answerer.seen.empty());
    // 83456 ms is shown truncated to whole seconds: 83 s = 00h 01m 23s.
    time.Advance(83456);
    TypeSolution();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].caption, "Vantrel");
    EXPECT_EQ(answerer.seen[0].text, "Congratulations!\n\nYou solved the puzzle in\n\n00h 01m 23s");
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Information);
    EXPECT_FALSE(form->Chrono->isActive());
    // The clock label is reset once the puzzle is done, while the solved label keeps the time.
    EXPECT_EQ(form->lblTime->text(), "00h 00m 00s");
    EXPECT_EQ(form->lblSolved->text(), "Solved (00h 01m 23s)");
    EXPECT_EQ(form->lblTotSolved->text(), "Total solved: 1");
    ASSERT_TRUE(Stored() && Stored()->solved);
    EXPECT_EQ(Stored()->time, "00:01:23");

    // Solving again later in the same game: a slower time never replaces the stored one.
    time.Advance(10000);
    Type(1, 0, ' ');
    Type(1, 0, '8');
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(form->lblSolved->text(), "Solved (00h 01m 33s)");
    EXPECT_EQ(Stored()->time, "00:01:23");

    // A restart and a faster game replace it.
    form->ActionRestartExecute();
    // 60000 ms is stored as "00:01:00". That is faster, so it replaces the old time. The total
    // stays 1, since the same puzzle was solved again.
    time.Advance(60000);
    TypeSolution();
    EXPECT_EQ(Stored()->time, "00:01:00");
    EXPECT_EQ(form->lblTotSolved->text(), "Total solved: 1");
}

TEST_F(FormVantrelTest, NumberPadTakesTheKeyPath) {
    BoxAnswerer answerer(QMessageBox::Ok);
    grid()->SetCurrent(1, 0);
    // Pad buttons feed the same entry path as keys: 8 enters, 0 clears, and 6 on a cell with
    // candidates 2 and 7 is refused.
    form->Number[8]->click();
    EXPECT_EQ(Value(1, 0), 8);
    form->Number[0]->click();
    EXPECT_EQ(Value(1, 0), 0);
    grid()->SetCurrent(2, 0);  // (3,1): candidates 2 and 7
    form->Number[6]->click();
    EXPECT_EQ(Value(2, 0), 0);  // a refused digit never reaches the cell
    EXPECT_EQ(form->lblFilled->text(), "Filled: 32");

    form->cbHints->setChecked(true);
    form->lblTotSolved->setText("untouched");
    grid()->SetCurrent(0, 0);
    // Unlike a typed key on a given, which ends hints mode, a pad click there leaves hints mode on
    // and the totals untouched.
    form->Number[1]->click();  // on a given nothing happens at all
    EXPECT_TRUE(form->cbHints->isChecked());
    EXPECT_EQ(form->lblTotSolved->text(), "untouched");
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(FormVantrelTest, LevelButtonsKeepTheNumber) {
    Load("Easy", 37);
    // Switching level keeps number 37, so the board must match the text stored as "evil0037".
    Button("sbEvil")->click();
    EXPECT_EQ(form->lblLevel->text(), "Extreme");
    EXPECT_EQ(form->game().iNum, 37);
    EXPECT_EQ(form->LMDSpinEdit->value(), 37);
    TBoard expected{};
    ParsePuzzleText(*FindPuzzleText("evil0037"), expected);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(form->game().board()[x][y].Value, expected[x][y].Value);
}

TEST_F(FormVantrelTest, LevelButtonsShowTheStateOfThePuzzleTheyLoad) {
    storage::GameDb& db = dtm->FDConnectionLevels();
    // Two solutions are seeded, so every puzzle loaded below reports 2 solved in total. Each one's
    // own solved label follows its own row.
    db.RecordSolution("Easy", 1, milliseconds(9000));
    db.RecordSolution("Difficult", 1, milliseconds(65000));
    Load("Easy", 1);
    EXPECT_EQ(form->lblSolved->text(), "Solved (00h 00m 09s)");
    const struct {
        const char* button;
        const char* solved;
    } steps[] = {
        {"sbMedium", ""},  // never solved: the previous puzzle's state must not stay
        {"sbDifficult", "Solved (00h 01m 05s)"},
        {"sbEvil", ""},
        {"sbEasy", "Solved (00h 00m 09s)"},
    };
    for (const auto& step : steps) {
        Button(step.button)->click();
        EXPECT_EQ(form->lblSolved->text(), step.solved) << step.button;
        EXPECT_EQ(form->lblTotSolved->text(), "Total solved: 2") << step.button;
    }
}

TEST_F(FormVantrelTest, SpinEditLoadsAndShowsTheSolvedState) {
    // 725000 ms is 12 min 5 s.
    dtm->FDConnectionLevels().RecordSolution("Difficult", 12, milliseconds(725000));
    form->lblLevel->setText("Difficult");
    form->cbHints->setChecked(true);
    form->Candidates()->Named("pnl44")->show();
    // The level is read from the level label, so setting it to "Difficult" makes the spin edit
    // load the puzzle text "hard0012".
    form->LMDSpinEdit->setValue(12);
    EXPECT_EQ(form->game().iNum, 12);
    EXPECT_EQ(form->lblNumber->text(), "12");
    EXPECT_EQ(form->lblSolved->text(), "Solved (00h 12m 05s)");
    EXPECT_FALSE(form->cbHints->isChecked());
    EXPECT_FALSE(form->Candidates()->Named("pnl44")->isVisible());
    TBoard expected{};
    ParsePuzzleText(*FindPuzzleText("hard0012"), expected);
    EXPECT_EQ(form->game().board()[5][5].Value, expected[5][5].Value);

    form->LMDSpinEdit->setValue(13);
    EXPECT_EQ(form->lblSolved->text(), "");

    // With no level name on the label nothing loads and the status stays.
    form->lblSolved->setText("kept");
    // A label that names no level loads nothing. The game stays on number 13 and the solved label
    // keeps its text.
    form->lblLevel->setText("Nonsense");
    form->LMDSpinEdit->setValue(14);
    EXPECT_EQ(form->game().iNum, 13);
    EXPECT_EQ(form->lblSolved->text(), "kept");
}

// The label takes the stored text by its positions, two characters each for hours, minutes and
// seconds, whatever separates them; a puzzle not solved shows nothing whatever its text holds.
TEST_F(FormVantrelTest, SolvedLabelReadsTheStoredTimeByItsPositions) {
    // Two characters are taken at positions 0, 3 and 6. For "1:2:3" that gives "1:", ":3" and an
    // empty tail, so the label shows "Solved (1:h :3m s)".
    struct Case {
        bool solved;
        const char* stored;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {true, "00:07:45", "Solved (00h 07m 45s)"},
        {true, "00.07.45", "Solved (00h 07m 45s)"},
        {true, "23:59:59", "Solved (23h 59m 59s)"},
        {true, "12-34-56", "Solved (12h 34m 56s)"},
        {true, "99:99:99", "Solved (99h 99m 99s)"},
        {true, "1:2:3", "Solved (1:h :3m s)"},
        {true, "", "Solved (h m s)"},
        {false, "00:07:45", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        {
            // The row is changed directly in the database file. The inner scope closes this
            // connection before `Load` reads the row.
            SQLite::Database raw(folder.filePath("levels.db").toStdString(),
                                 SQLite::OPEN_READWRITE);
            SQLite::Statement set(raw,
                                  "UPDATE Level SET Solved = ?, Time = ? "
                                  "WHERE Puzzle = 'Medium' AND Number = 3");
            set.bind(1, c.solved ? 1 : 0);
            set.bind(2, c.stored);
            set.exec();
        }
        // "before" shows whether `Load` overwrote the label, including in the cases where the
        // expected text is empty.
        form->lblSolved->setText("before");
        Load("Medium", 3);
        EXPECT_EQ(form->lblSolved->text(), c.shown);
    }
}

TEST_F(FormVantrelTest, RestartAsksAndOnlyYesRestarts) {
    Type(1, 0, '8');
    time.Advance(5000);
    {
        BoxAnswerer answerer(QMessageBox::No);
        form->ActionRestartExecute();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].caption, "QUESTION");
        EXPECT_EQ(answerer.seen[0].text, "This puzzle will restart.\n\nAre you sure?");
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
        // No is the default button, so the Enter key does not discard a game.
        EXPECT_EQ(answerer.seen[0].defaultButton, QMessageBox::No);
    }
    EXPECT_EQ(Value(1, 0), 8);
    EXPECT_EQ(form->game().Usermovecount(), 1);
    {
        BoxAnswerer answerer(QMessageBox::Yes);
        form->ActionRestartExecute();
    }
    EXPECT_EQ(Value(1, 0), 0);
    EXPECT_EQ(form->game().Usermovecount(), 0);
    EXPECT_EQ(form->lblTime->text(), "00h 00m 00s");
    EXPECT_TRUE(form->Chrono->isActive());
    // The 5000 ms that passed before the restart no longer count, so the stopwatch was reset.
    form->ChronoTimer();
    EXPECT_EQ(form->lblTime->text(), "00h 00m 00s");  // the clock starts afresh
}

TEST_F(FormVantrelTest, UpdateHandlersEnableActionsOnceIdle) {
    Load("Medium", 1);
    // The update handlers run when the event loop goes idle, so the loop is spun before action
    // states are read.
    SpinEventLoop();
    EXPECT_TRUE(form->LevelActions[0]->isEnabled());
    EXPECT_FALSE(form->LevelActions[1]->isEnabled());
    EXPECT_TRUE(form->LevelActions[2]->isEnabled());
    EXPECT_TRUE(form->LevelActions[3]->isEnabled());
    // Restart stays disabled while no move has been made.
    EXPECT_FALSE(form->ActionRestart->isEnabled());
    EXPECT_FALSE(Button("sbRestart")->isEnabled());

    BoxAnswerer answerer(QMessageBox::Ok);
    // Finds the first empty cell in reading order, then tries digits from '1' upward until one is
    // accepted as a move. Refused digits do not count as moves.
    int cell = 0;
    while (Value(cell % 9, cell / 9) != 0) ++cell;
    grid()->SetCurrent(cell % 9, cell / 9);
    for (char digit = '1'; form->game().Usermovecount() == 0; ++digit)
        QTest::keyClick(grid(), digit);
    SpinEventLoop();
    EXPECT_TRUE(form->ActionRestart->isEnabled());
}

TEST_F(FormVantrelTest, ClockDisplayTicksFromTheStopwatch) {
    // 3723000 ms is 1 h, 2 min and 3 s.
    time.Advance(3723000);
    form->ChronoTimer();
    EXPECT_EQ(form->lblTime->text(), "01h 02m 03s");
}

TEST_F(FormVantrelTest, CellColours) {
    Type(1, 0, '8');           // an entry, drawn blue
    grid()->SetCurrent(3, 0);  // a given in an edge-middle box, selected
    const QImage image = grid()->grab().toImage();
    auto background = [&](int col, int row) {
        // Sampling 3 pixels in from the cell's corner keeps the read clear of the grid lines.
        return QColor(image.pixel(ui::BoardGrid::CellRect(col, row).topLeft() + QPoint(3, 3)));
    };
    auto holds = [&](int col, int row, const QColor& colour) {
        const QRect cell = ui::BoardGrid::CellRect(col, row);
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (QColor(image.pixel(x, y)) == colour) return true;
        return false;
    };
    EXPECT_EQ(background(0, 0), QColor(245, 245, 245));  // corner box
    EXPECT_EQ(background(4, 4), QColor(245, 245, 245));  // centre box
    EXPECT_EQ(background(0, 4), QColor(217, 220, 247));  // edge-middle boxes
    EXPECT_EQ(background(4, 8), QColor(217, 220, 247));
    EXPECT_EQ(background(3, 0), QColor(166, 202, 240));  // selection wins over the box
    EXPECT_TRUE(holds(3, 0, QColor(128, 0, 0)));         // the given keeps its maroon
    EXPECT_TRUE(holds(1, 0, QColor(0, 0, 255)));
    EXPECT_FALSE(holds(2, 0, QColor(0, 0, 255)));  // an empty cell shows no digit
    const QRect first = ui::BoardGrid::CellRect(1, 0);
    // The left edge at the cell's middle height lies on the black grid line.
    EXPECT_EQ(QColor(image.pixel(first.left(), first.center().y())), QColor(Qt::black));
}

}  // namespace
}  // namespace vantrel::testing
