// Undo and redo through the window's keys, the pause and its cover, and the game left unsolved
// that comes back with its marks and its clock after a level button, a number or the exit.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAccessible>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <csignal>

#include "engine/time_text.h"
#include "ui/svg_icon.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

using std::chrono::milliseconds;

class GameCommandsTest : public ::testing::Test, public WindowTest {
public:
    GameCommandsTest() {
        QApplication::setActiveWindow(form.get());
        Load("Easy", 1);
    }

    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    void Type(int col, int row, char key) {
        grid()->SetCurrent(col, row);
        QTest::keyClick(grid(), key);
    }
    // A shortcut as the player presses it, on the board; idle handlers enable the actions first.
    // A box that has closed leaves no active window on the offscreen platform.
    void Press(QKeySequence keys) {
        QApplication::setActiveWindow(form.get());
        SpinEventLoop(5);
        QTest::keySequence(grid(), keys);
    }
    void TypeSolution(int leave = 0) {
        std::vector<std::pair<int, int>> empty;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                if (Value(col, row) == 0) empty.push_back({col, row});
        for (std::size_t i = 0; i + leave < empty.size(); ++i) {
            const auto [col, row] = empty[i];
            Type(col, row, kEasy0001Solution[row * 9 + col]);
        }
    }
    // A fresh window on the same database, as the next start of the game makes it.
    void Reopen() {
        form->close();
        form.reset();
        dtm = std::make_unique<ui::TDtM>(folder.filePath("levels.db").toStdString());
        form = std::make_unique<ui::TFormVantrel>(*dtm, time);
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    QString Clock() { return form->lblTime->text(); }
};

TEST_F(GameCommandsTest, UndoAndRedoByKeyAfterADigitAndAfterAClear) {
    BoxAnswerer answerer(QMessageBox::Ok);
    Type(1, 0, '8');
    Type(1, 0, ' ');
    ASSERT_EQ(Value(1, 0), 0);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));  // the clear taken back
    EXPECT_EQ(Value(1, 0), 8);
    EXPECT_EQ(form->lblFilled->text(), "Filled: 33");
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));  // and the digit
    EXPECT_EQ(Value(1, 0), 0);
    EXPECT_EQ(form->lblFilled->text(), "Filled: 32");
    Press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Value(1, 0), 8);
    Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(Value(1, 0), 0);
    EXPECT_EQ(form->game().Usermovecount(), 6);
    SpinEventLoop(5);
    EXPECT_TRUE(form->ActionRestart->isEnabled());
    EXPECT_TRUE(answerer.seen.empty()) << "no box for a move taken back or done again";
}

TEST_F(GameCommandsTest, AMoveTakenBackThatFillsTheLastCellEndsTheGame) {
    BoxAnswerer answerer(QMessageBox::Ok);
    TypeSolution(1);
    const int lastCol = 8, lastRow = 8;
    ASSERT_EQ(Value(lastCol, lastRow), 0);
    Type(lastCol, lastRow, kEasy0001Solution[80]);
    ASSERT_EQ(answerer.seen.size(), 1u);  // solved: congratulated
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Value(lastCol, lastRow), kEasy0001Solution[80] - '0') << "nothing after a solve";

    // Cleared by hand, then the clear is taken back: the board is full again and solved again.
    Type(lastCol, lastRow, ' ');
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_TRUE(answerer.seen[1].text.startsWith("Congratulations!"));
}

TEST_F(GameCommandsTest, LoadingAnotherPuzzleForgetsTheHistory) {
    Type(1, 0, '8');
    Load("Medium", 3);
    Load("Easy", 1);  // the kept game comes back, its history does not
    EXPECT_EQ(Value(1, 0), 8);
    SpinEventLoop(5);
    EXPECT_FALSE(form->ActionUndo->isEnabled());
}

TEST_F(GameCommandsTest, PauseStopsTheClockCoversTheBoardAndRefusesEntries) {
    time.Advance(4'000);
    form->ChronoTimer();
    ASSERT_EQ(Clock(), "00h 00m 04s");
    Press(QKeySequence(Qt::Key_F4));
    auto* cover = form->findChild<QWidget*>("PauseCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->geometry(), grid()->geometry());
    EXPECT_FALSE(form->Chrono->isActive());
    EXPECT_EQ(form->ActionPause->toolTip(), "resume the game");
    time.Advance(600'000);
    Type(1, 0, '8');
    EXPECT_EQ(Value(1, 0), 0) << "no entry while paused";
    // A click on the board goes on; the ten minutes paused are not played.
    QTest::mouseClick(cover, Qt::LeftButton);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(form->Chrono->isActive());
    time.Advance(1'000);
    form->ChronoTimer();
    EXPECT_EQ(Clock(), "00h 00m 05s");
    // The Pause key works as F4 does, and minimising pauses.
    Press(QKeySequence(Qt::Key_Pause));
    EXPECT_TRUE(form->game().paused());
    Press(QKeySequence(Qt::Key_Pause));
    EXPECT_FALSE(form->game().paused());
    form->showMinimized();
    SpinEventLoop(20);
    EXPECT_TRUE(form->game().paused());
}

// What the player can see or change of the board: its digits, the marks, the current cell and
// range, and the open panels.
struct BoardLook {
    std::string board;
    std::string marks;
    QString range;
    QStringList panels;
    bool operator==(const BoardLook&) const = default;
};

BoardLook LookOf(ui::TFormVantrel& form) {
    BoardLook look;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            look.board += char('0' + form.game().board()[col + 1][row + 1].Value);
            look.range += form.AdvStringGrid()->IsSelected(col, row) ? '#' : '.';
        }
    }
    look.range += QString(" current %1,%2").arg(form.AdvStringGrid()->Col()).arg(form.AdvStringGrid()->Row());
    look.marks = form.Candidates()->MarksText();
    for (const QWidget* panel : form.findChildren<QWidget*>(QRegularExpression("^pnl\\d\\d$"))) {
        if (!panel->isHidden()) look.panels << panel->objectName();
    }
    return look;
}

void PressByScreenReader(QWidget* button) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Every key, pad and mark a player or a screen reader could use on the board, each alone: while
// paused none changes or shows anything, and the game stays paused. Tab still leaves the board.
TEST_F(GameCommandsTest, NothingReachesTheBoardWhilePaused) {
    BoxAnswerer answerer(QMessageBox::Ok);
    Type(1, 0, '8');
    Type(7, 0, '7');
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));  // a move to do again, one to take back
    grid()->SetCurrent(2, 0);
    form->cbHints->setChecked(true);
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClick(grid(), Qt::Key_3, Qt::ControlModifier);
    ASSERT_EQ(form->Candidates()->MarkedDigits(2, 0), "3");
    const BoardLook before = LookOf(*form);
    ASSERT_EQ(before.panels, QStringList{"pnl20"});

    Press(QKeySequence(Qt::Key_F4));
    ASSERT_TRUE(form->game().paused());
    EXPECT_TRUE(form->Candidates()->Panel(2, 0)->isHidden()) << "no mark under the cover";
    const BoardLook paused = LookOf(*form);
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [this, k, m] {
            QApplication::setActiveWindow(form.get());
            SpinEventLoop(5);
            QTest::keyClick(grid(), k, m);
        };
    };
    const auto pad = [this](int digit) { return form->Number[digit]; };
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"Enter", key(Qt::Key_Return)},
        {"keypad Enter", key(Qt::Key_Enter, Qt::KeypadModifier)},
        {"Ctrl+3", key(Qt::Key_3, Qt::ControlModifier)},
        {"Ctrl+9", key(Qt::Key_9, Qt::ControlModifier)},
        {"Left", key(Qt::Key_Left)},
        {"Right", key(Qt::Key_Right)},
        {"Up", key(Qt::Key_Up)},
        {"Down", key(Qt::Key_Down)},
        {"Shift+Down", key(Qt::Key_Down, Qt::ShiftModifier)},
        {"Home", key(Qt::Key_Home)},
        {"Ctrl+End", key(Qt::Key_End, Qt::ControlModifier)},
        {"Page Down", key(Qt::Key_PageDown)},
        {"digit 5", key(Qt::Key_5)},
        {"blank", key(Qt::Key_Space)},
        {"digit 0", key(Qt::Key_0)},
        {"Delete", key(Qt::Key_Delete)},
        {"Backspace", key(Qt::Key_Backspace)},
        {"Escape", key(Qt::Key_Escape)},
        {"Ctrl+Z", [this] { Press(QKeySequence(Qt::CTRL | Qt::Key_Z)); }},
        {"Ctrl+Y", [this] { Press(QKeySequence(Qt::CTRL | Qt::Key_Y)); }},
        {"pad 5 clicked", [&] { pad(5)->click(); }},
        {"pad clear clicked", [&] { pad(0)->click(); }},
        {"pad 5 pressed by a screen reader", [&] { PressByScreenReader(pad(5)); }},
        {"mark 3 clicked", [this] { form->Candidates()->Mark(2, 0, 3)->click(); }},
        {"mark 4 pressed by a screen reader",
         [this] { PressByScreenReader(form->Candidates()->Mark(2, 0, 4)); }},
        {"hints toggled", key(Qt::Key_F2)},
        {"Enter after the hints toggle", key(Qt::Key_Return)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        grid()->setFocus();
        c.act();
        EXPECT_EQ(LookOf(*form), paused);
        EXPECT_TRUE(form->game().paused());
        EXPECT_TRUE(grid()->hasFocus()) << "the board keeps the keys, to go on with F4";
    }
    // A click anywhere on the board lands on the cover, which goes on.
    auto* cover = form->findChild<QWidget*>("PauseCover");
    for (const QPoint cell : {QPoint(0, 0), QPoint(2, 0), QPoint(8, 8)}) {
        const QPoint at = grid()->mapTo(form.get(), ui::BoardGrid::CellRect(cell.x(), cell.y()).center());
        EXPECT_EQ(form->childAt(at), cover) << cell.x() << "," << cell.y();
    }
    QTest::keyClick(grid(), Qt::Key_Tab);
    EXPECT_FALSE(grid()->hasFocus());

    // Going on brings everything back as it was, the hints box as the player left it.
    form->cbHints->setChecked(true);
    Press(QKeySequence(Qt::Key_Pause));
    EXPECT_FALSE(form->game().paused());
    EXPECT_EQ(LookOf(*form), before);
    EXPECT_TRUE(answerer.seen.empty());
}

// The button beside the clock says what it will do: pause while playing, resume while paused,
// in glyph, hint and screen-reader name, in the active language; its tooltip names both keys.
TEST_F(GameCommandsTest, ThePauseButtonShowsItsState) {
    auto* button = form->findChild<QToolButton*>("sbPause");
    ASSERT_NE(button, nullptr);
    const auto glyph = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    const QImage pauseGlyph = glyph(ui::SvgIcon(":/glyphs/pause.svg", QSize(16, 16)));
    const QImage resumeGlyph = glyph(ui::SvgIcon(":/glyphs/resume.svg", QSize(16, 16)));
    ASSERT_NE(pauseGlyph, resumeGlyph);
    const auto tip = [button] {
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &event);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    };
    const auto name = [button] {
        return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    };
    const struct {
        const char* what;
        std::function<void()> act;
        const QImage& glyph;
        const char* tip;
        const char* name;
    } steps[] = {
        {"playing", [] {}, pauseGlyph, "pause the game (F4, Pause)", "pause the game"},
        {"paused by F4", [this] { Press(QKeySequence(Qt::Key_F4)); }, resumeGlyph,
         "resume the game (F4, Pause)", "resume the game"},
        {"German while paused", [this] { form->ActDeutschExecute(); }, resumeGlyph,
         "Spiel fortsetzen (F4, Pause)", "Spiel fortsetzen"},
        {"going on by the button", [button] { button->click(); }, pauseGlyph,
         "Spiel anhalten (F4, Pause)", "Spiel anhalten"},
        {"paused by minimising", [this] { form->showMinimized(); SpinEventLoop(20); },
         resumeGlyph, "Spiel fortsetzen (F4, Pause)", "Spiel fortsetzen"},
        {"a new puzzle, never paused", [this] { form->showNormal(); Load("Medium", 2); },
         pauseGlyph, "Spiel anhalten (F4, Pause)", "Spiel anhalten"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(glyph(form->ActionPause->icon()), step.glyph);
        EXPECT_EQ(tip(), QString::fromUtf8(step.tip));
        EXPECT_EQ(name(), QString::fromUtf8(step.name));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button);
    }
}

TEST_F(GameCommandsTest, AGameLeftComesBackWithItsMarksAndClock) {
    const struct {
        const char* how;
        std::function<void(GameCommandsTest&)> leave;
        std::function<void(GameCommandsTest&)> back;
    } ways[] = {
        {"level button", [](GameCommandsTest& t) { t.form->ActionMediumExecute(); },
         [](GameCommandsTest& t) { t.form->ActionEasyExecute(); }},
        {"number", [](GameCommandsTest& t) { t.form->LMDSpinEdit->setValue(2); },
         [](GameCommandsTest& t) { t.form->LMDSpinEdit->setValue(1); }},
        {"exit", [](GameCommandsTest& t) { t.Reopen(); }, [](GameCommandsTest&) {}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Load("Easy", 1);
        Type(1, 0, '8');
        form->cbHints->setChecked(true);
        QToolButton* mark = form->Candidates()->Mark(2, 0, 7);
        mark->click();
        ASSERT_TRUE(form->Candidates()->IsMarked(mark));
        time.Advance(65'000);
        way.leave(*this);
        way.back(*this);
        EXPECT_EQ(form->CurrentLevel(), "Easy");
        EXPECT_EQ(Value(1, 0), 8);
        EXPECT_TRUE(form->Candidates()->IsMarked(form->Candidates()->Mark(2, 0, 7)));
        EXPECT_EQ(Clock(), "00h 01m 05s");
        SpinEventLoop(5);
        EXPECT_TRUE(form->ActionRestart->isEnabled());
        // Restart clears it with the board.
        BoxAnswerer yes(QMessageBox::Yes);
        form->ActionRestartExecute();
        EXPECT_FALSE(dtm->FDConnectionLevels().FindKeptGame("Easy", 1).has_value());
    }
}

TEST_F(GameCommandsTest, AChangeIsKeptWithinFiveSecondsWithoutLeaving) {
    Type(1, 0, '8');
    EXPECT_FALSE(dtm->FDConnectionLevels().FindKeptGame("Easy", 1).has_value())
        << "not written on the key path";
    // The clock's own tick writes it, once four seconds have passed: the next real tick.
    time.Advance(4'000);
    SpinEventLoop(2'100);
    const auto kept = dtm->FDConnectionLevels().FindKeptGame("Easy", 1);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->board.substr(0, 9), "680950401");
    EXPECT_EQ(kept->played, milliseconds(4'000));
}

TEST_F(GameCommandsTest, APauseKeepsTheGameAsItStands) {
    Type(1, 0, '8');
    time.Advance(2'000);
    Press(QKeySequence(Qt::Key_F4));
    ASSERT_TRUE(form->game().paused());
    const auto kept = dtm->FDConnectionLevels().FindKeptGame("Easy", 1);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->played, milliseconds(2'000));
}

TEST_F(GameCommandsTest, AGameThatCannotBeKeptIsToldOnceInTheActiveLanguage) {
    std::signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail instead of ending the process
    rlimit normal{};
    ::getrlimit(RLIMIT_FSIZE, &normal);
    rlimit full = normal;
    full.rlim_cur = 1024;  // less than one journal page: every write fails as on a full disk
    BoxAnswerer answerer(QMessageBox::Ok);
    for (const int language : {lang::kEnglish, lang::kGerman}) {
        SCOPED_TRACE(language);
        answerer.seen.clear();
        form->ActLanguageExecute(language);
        Type(2, 0, '2');
        ::setrlimit(RLIMIT_FSIZE, &full);
        time.Advance(4'000);
        form->ChronoTimer();  // the tick: the change's write fails and is told
        time.Advance(25'000);
        form->ChronoTimer();  // the stretch's write fails again: not told again
        ::setrlimit(RLIMIT_FSIZE, &normal);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
        const QString said = answerer.seen[0].text;
        EXPECT_TRUE(said.endsWith(lang::StrList::Text(language, lang::kMsgGameKeptLater)))
            << said.toStdString();
        const QString reason = QString::fromStdString(dtm->FDConnectionLevels().LastError());
        EXPECT_TRUE(
            said.startsWith(lang::StrList::Text(language, lang::kMsgGameNotKept).arg(reason)))
            << said.toStdString();
        EXPECT_FALSE(dtm->FDConnectionLevels().FindKeptGame("Easy", 1).has_value());
        // Space again: the next write succeeds, and a later failure would be told again.
        Press(QKeySequence(Qt::Key_F4));
        Press(QKeySequence(Qt::Key_F4));
        EXPECT_TRUE(dtm->FDConnectionLevels().FindKeptGame("Easy", 1).has_value());
        BoxAnswerer yes(QMessageBox::Yes);
        form->ActionRestartExecute();
    }
}

TEST_F(GameCommandsTest, SolvingForgetsTheKeptGameAndCountsTheWholeTime) {
    BoxAnswerer answerer(QMessageBox::Ok);
    Type(1, 0, '8');
    time.Advance(30'000);
    Load("Medium", 1);
    Load("Easy", 1);
    time.Advance(15'000);
    TypeSolution();
    ASSERT_FALSE(answerer.seen.empty());
    EXPECT_FALSE(dtm->FDConnectionLevels().FindKeptGame("Easy", 1).has_value());
    EXPECT_EQ(dtm->FDConnectionLevels().FindPuzzle("Easy", 1)->time, "00:00:45");
}

TEST_F(GameCommandsTest, AKeptBoardThatDoesNotFitIsDroppedSilently) {
    BoxAnswerer answerer(QMessageBox::Ok);
    const std::string puzzle =
        "600950401054000823030000050000007002000398610016000000048032007009071504000500000";
    const std::string marks(729, '0');
    const struct {
        std::string board;
        std::string marks;
    } rows[] = {
        {std::string(81, '9'), marks},
        {"x", marks},
        {"", marks},
        {"600950461" + puzzle.substr(9), marks},  // a second 6 in row 1
        {"680" + puzzle.substr(3), "1"},          // marks cut short
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.board);
        {
            SQLite::Database raw(folder.filePath("levels.db").toStdString(),
                                 SQLite::OPEN_READWRITE);
            raw.exec("DELETE FROM Games");
            SQLite::Statement put(raw, "INSERT INTO Games VALUES ('Easy', 1, ?, ?, 5000)");
            put.bind(1, row.board);
            put.bind(2, row.marks);
            put.exec();
        }
        Load("Easy", 1);
        EXPECT_EQ(Value(0, 0), 6);
        EXPECT_EQ(Value(1, 0), 0);
        EXPECT_EQ(Value(7, 0), 0);
        EXPECT_EQ(Clock(), "00h 00m 00s");
        EXPECT_FALSE(dtm->FDConnectionLevels().FindKeptGame("Easy", 1).has_value());
    }
    EXPECT_TRUE(answerer.seen.empty());
}

}  // namespace
}  // namespace vantrel::testing
