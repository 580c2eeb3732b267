// Undo and redo through the window's keys, the pause and its cover, and the game left unsolved
// that comes back with its marks and its clock after a level button, a number or the exit.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTest>
#include <csignal>

#include "engine/time_text.h"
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
    EXPECT_TRUE(form->ActionPause->isChecked());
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
