// Game state: loading, the entry rule, new game, restart, and what the window hears.
#include "engine/game.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/time_text.h"
#include "fake_time.h"
#include "fixtures.h"

namespace vantrel {
namespace {

// Records what the game tells its observer: every analysis with its repaint flag, how often the
// clock started and stopped, and a copy of the board each time a dead end is announced. It holds a
// reference to the game, so the game must outlive it.
struct Recorder final : GameObserver {
    explicit Recorder(const Game& game) : game(game) {}
    const Game& game;
    std::vector<std::pair<BoardAnalysis, bool>> analyses;
    int started = 0;
    int stopped = 0;
    std::vector<TBoard> boardsAtDeadEnd;  // the board in play when the warning was heard
    void BoardAnalysed(const BoardAnalysis& a, bool repaint) override {
        analyses.push_back({a, repaint});
    }
    // Copying the board at the moment of the warning lets a test see whether the warned move was
    // already stored when the observer heard it.
    void DeadEndAhead() override { boardsAtDeadEnd.push_back(game.board()); }
    void ClockStarted() override { ++started; }
    void ClockStopped() override { ++stopped; }
};

// Every test gets one game with the recorder attached. Tests that build their own Game inside a
// loop run without an observer.
class GameTest : public ::testing::Test {
protected:
    // The observer is set in the body, after all three members exist.
    GameTest() { game.SetObserver(&recorder); }
    // Member order matters: the time source is built before the game that takes it, and the game
    // before the recorder that refers to it.
    testing::FakeTime time;
    Game game{time};
    Recorder recorder{game};
};

// Row 1 needs 8 and 9 in its last two cells, and column 8 already holds a 9: column 8 can take
// only 8, so an 8 in column 9 leaves it without a candidate.
const std::string kDeadEndAhead = "1234567000000000900";
// Row 1 holds 1..8 and column 9 already holds a 9: cell (9, 1) has no candidate at all.
const std::string kDeadEndNow = "123456780000000009";

// A game that has had nothing loaded is in CreateCase, with an empty board, no moves and a stopped
// clock.
TEST_F(GameTest, FieldsStartAtZeroInCreateCase) {
    EXPECT_EQ(game.mode(), TMode::CreateCase);
    EXPECT_FALSE(game.solved());
    EXPECT_EQ(game.Usermovecount(), 0);
    EXPECT_EQ(game.iNum, 0);
    EXPECT_EQ(game.board(), TBoard{});
    EXPECT_FALSE(game.clock().running());
}

// Easy 1 has 32 givens, so after a load filledCount and the reported analysis both say 32.
TEST_F(GameTest, LoadMakesTheGivensAndStartsANewGame) {
    game.Load(testing::Easy0001());
    ASSERT_TRUE(Accepted(game.Enter(2, 1, U'8').entry));
    // The tick is set before the second Load so initialtime reading 500 shows that Load takes its
    // start from the time source anew.
    time.tick = 500;
    // Only what the second Load reports is counted: one analysis with repaint and one clock start.
    recorder.analyses.clear();
    recorder.started = 0;
    game.Load(testing::Easy0001());
    EXPECT_EQ(game.mode(), TMode::Play);
    EXPECT_EQ(game.Usermovecount(), 0);
    EXPECT_EQ(game.filledCount(), 32);
    EXPECT_EQ(game.board()[2][1].Value, 0);
    EXPECT_TRUE(game.IsGiven(1, 1));
    EXPECT_FALSE(game.IsGiven(2, 1));
    EXPECT_TRUE(game.clock().running());
    EXPECT_EQ(game.initialtime(), 500u);
    ASSERT_EQ(recorder.analyses.size(), 1u);
    EXPECT_TRUE(recorder.analyses[0].second);
    EXPECT_EQ(recorder.analyses[0].first.filledCount, 32);
    EXPECT_EQ(recorder.started, 1);
}

// Typing a puzzle in: from a game in play to an empty board whose digits become givens (a
// clashing one is refused like any non-candidate), and Load plays what was typed.
TEST_F(GameTest, StartCreateTypesGivensOnAnEmptyBoard) {
    game.Load(testing::Easy0001());
    ASSERT_TRUE(Accepted(game.Enter(2, 1, U'8').entry));
    recorder.stopped = 0;
    // Starting to create stops the clock once, empties the board (the 8 typed in play goes too)
    // and leaves nothing to undo.
    game.StartCreate();
    EXPECT_EQ(game.mode(), TMode::CreateCase);
    EXPECT_EQ(game.filledCount(), 0);
    EXPECT_EQ(game.board()[2][1].Value, 0);
    EXPECT_FALSE(game.clock().running());
    EXPECT_EQ(recorder.stopped, 1);
    EXPECT_FALSE(game.CanUndo());
    // In CreateCase a stored digit is a given at once, so a blank or '0' on it afterwards is
    // answered Given, and none of these entries enter the history.
    EXPECT_EQ(game.Enter(5, 5, U'4').entry, Entry::Stored);
    EXPECT_TRUE(game.IsGiven(5, 5));
    EXPECT_EQ(game.Enter(5, 9, U'4').entry, Entry::NotCandidate) << "two 4s in column 5";
    EXPECT_EQ(game.Enter(5, 5, U'0').entry, Entry::Given);
    EXPECT_FALSE(game.CanUndo());
    const TBoard typed = game.origboard();
    game.Load(typed);
    EXPECT_EQ(game.mode(), TMode::Play);
    EXPECT_TRUE(game.IsGiven(5, 5));
    EXPECT_TRUE(game.clock().running());
}

// A board loaded full is not solved: in these tests only an entry, or an undo or redo that fills
// the last cell, sets solved.
TEST_F(GameTest, NewGameOnAFullBoardIsNotSolved) {
    game.Load(testing::BoardFromRows(testing::kSolvedRows));
    EXPECT_EQ(game.filledCount(), 81);
    EXPECT_FALSE(game.solved());
}

// The cell is stored, cleared and stored again before the restart, so three moves are thrown away.
TEST_F(GameTest, RestartPutsBackThePuzzleAndRestartsTheClock) {
    game.Load(testing::Easy0001());
    ASSERT_EQ(game.Enter(2, 1, U'8').entry, Entry::Stored);
    ASSERT_EQ(game.Enter(2, 1, U' ').entry, Entry::Cleared);
    ASSERT_EQ(game.Enter(2, 1, U'7').entry, Entry::Stored);
    time.Advance(60000);
    game.RestartBoard();

    // The game's board carries the analysis, so the expected board is the raw puzzle run through
    // AnalyseBoard before comparing.
    TBoard expected = testing::Easy0001();
    AnalyseBoard(expected);
    EXPECT_EQ(game.board(), expected);
    EXPECT_EQ(game.Usermovecount(), 0);
    // The restart reads the time again (60000) and the display starts over from zero.
    EXPECT_EQ(game.initialtime(), 60000u);
    EXPECT_EQ(ClockText(game.clock().DisplayElapsed()), "00h 00m 00s");
}

// The clock is stopped by hand here, with no solve.
TEST_F(GameTest, StopClockRecordsTheTimeOfTheSolution) {
    game.NewGame();
    time.Advance(83456);
    game.StopClock();
    EXPECT_EQ(game.elapsedtime(), 83456u);
    // dt is the elapsed time as a fraction of a day: 83456 ms / 86,400,000 ms per day.
    EXPECT_DOUBLE_EQ(game.dt(), 83456.0 / 86400000.0);
    EXPECT_EQ(recorder.stopped, 1);
}

// A 6 at (2, 1) clashes with the given 6 at (1, 1), so the move is not safe. The board is left as
// it was, and the one analysis heard is of the restored board (32 filled, repaint asked for).
TEST_F(GameTest, MoveIsSafeReportsTheRestoringAnalysis) {
    game.Load(testing::Easy0001());
    const TBoard before = game.board();
    recorder.analyses.clear();
    EXPECT_FALSE(game.MoveIsSafe(2, 1, 6));
    EXPECT_EQ(game.board(), before);
    ASSERT_EQ(recorder.analyses.size(), 1u);
    EXPECT_EQ(recorder.analyses[0].first.filledCount, 32);
    EXPECT_TRUE(recorder.analyses[0].second);
}

// The whole entry rule on one cell: what comes back, what the cell holds and how many moves count.
TEST_F(GameTest, EntryRuleTable) {
    // One entry per row: the puzzle, the moves made beforehand, the cell and key, and the expected
    // outcome, cell value and move count.
    struct Case {
        const char* why;
        std::string puzzle;
        std::vector<std::pair<int, int>> before;  // cells that take an 8 first
        int c, r;
        char32_t key;
        EntryOutcome outcome;
        int value;  // the cell afterwards
        int moves;  // Usermovecount afterwards
    };
    const std::string easy = testing::kEasy0001;
    const Case cases[] = {
        {"a given takes nothing", easy, {}, 1, 1, U'5', {Entry::Given}, 6, 0},
        {"a blank on a given", easy, {}, 1, 1, U' ', {Entry::Given}, 6, 0},
        {"a letter", easy, {}, 2, 1, U'a', {Entry::Refused}, 0, 0},
        {"backspace", easy, {}, 2, 1, U'\b', {Entry::Refused}, 0, 0},
        {"enter", easy, {}, 2, 1, U'\r', {Entry::Refused}, 0, 0},
        {"a digit the row holds", easy, {}, 2, 1, U'6', {Entry::NotCandidate}, 0, 0},
        {"a candidate", easy, {}, 2, 1, U'8', {Entry::Stored}, 8, 1},
        {"another digit on a filled cell", easy, {{2, 1}}, 2, 1, U'7', {Entry::NotCandidate}, 8, 1},
        {"blank clears a filled cell", easy, {{2, 1}}, 2, 1, U' ', {Entry::Cleared}, 0, 2},
        {"zero clears a filled cell", easy, {{2, 1}}, 2, 1, U'0', {Entry::Cleared}, 0, 2},
        {"zero on an empty cell counts", easy, {}, 2, 1, U'0', {Entry::Cleared}, 0, 1},
        {"a candidate that starves another cell",
         kDeadEndAhead,
         {},
         9,
         1,
         U'8',
         {Entry::Stored, true},
         8,
         1},
        {"a clear while a cell has no candidate",
         kDeadEndNow,
         {},
         1,
         3,
         U' ',
         {Entry::Cleared, true},
         0,
         1},
    };
    // Each case gets its own Game with no observer, so the cases share only the time source.
    for (const Case& test : cases) {
        Game game(time);
        TBoard puzzle{};
        // A text of exactly the catalogue's length is parsed as catalogue text. Anything else is
        // taken as rows of digits.
        if (test.puzzle.size() == kPuzzleTextSize) {
            ParsePuzzleText(test.puzzle, puzzle);
        } else {
            puzzle = testing::BoardFromRows(test.puzzle);
        }
        game.Load(puzzle);
        for (const auto& [c, r] : test.before)
            ASSERT_EQ(game.Enter(c, r, U'8').entry, Entry::Stored);
        // The whole EntryOutcome is compared, so the dead-end flag must be false wherever a case
        // gives only the Entry.
        EXPECT_EQ(game.Enter(test.c, test.r, test.key), test.outcome) << test.why;
        EXPECT_EQ(game.board()[test.c][test.r].Value, test.value) << test.why;
        EXPECT_EQ(game.Usermovecount(), test.moves) << test.why;
    }
}

// The recorder's copy of the board equals the board before the entry, so the warning comes before
// the 8 is stored, and the 8 is still stored.
TEST_F(GameTest, TheWarningIsHeardBeforeTheMoveIsStored) {
    game.Load(testing::BoardFromRows(kDeadEndAhead));
    const TBoard before = game.board();
    EXPECT_EQ(game.Enter(9, 1, U'8'), (EntryOutcome{Entry::Stored, true}));
    ASSERT_EQ(recorder.boardsAtDeadEnd.size(), 1u);
    EXPECT_EQ(recorder.boardsAtDeadEnd[0], before);
    EXPECT_EQ(game.board()[9][1].Value, 8);
}

// Blanking the first character empties (1, 1) of the solved grid, so the single entry of its 5
// fills all 81 cells.
TEST_F(GameTest, TheEntryThatFillsTheBoardSolvesAndStopsTheClock) {
    std::string rows = testing::kSolvedRows;
    rows[0] = '0';  // cell (1, 1) holds 5
    game.Load(testing::BoardFromRows(rows));
    time.Advance(83456);
    EXPECT_EQ(game.Enter(1, 1, U'5'), (EntryOutcome{Entry::Solved}));
    EXPECT_TRUE(game.solved());
    EXPECT_FALSE(game.clock().running());
    EXPECT_EQ(game.elapsedtime(), 83456u);
    EXPECT_EQ(recorder.stopped, 1);
    // The board stays open: clearing and filling again solves again, timed from the same start.
    EXPECT_EQ(game.Enter(1, 1, U' ').entry, Entry::Cleared);
    time.Advance(1000);
    // 84456 = 83456 + 1000: the second solve is timed from the same start, so the first solve did
    // not restart the clock.
    EXPECT_EQ(game.Enter(1, 1, U'5').entry, Entry::Solved);
    EXPECT_EQ(game.elapsedtime(), 84456u);
}

// With no analysis yet every digit is a non-candidate. A clear runs the analysis, after which a 5
// is stored into the givens, and a blank on it is then refused as Given.
TEST_F(GameTest, BeforeTheFirstGameEveryEntryBecomesAGiven) {
    // Nothing is analysed yet, so no digit is a candidate until a clear has run the analysis.
    EXPECT_EQ(game.Enter(3, 4, U'5').entry, Entry::NotCandidate);
    EXPECT_EQ(game.Enter(3, 4, U' ').entry, Entry::Cleared);
    EXPECT_EQ(game.mode(), TMode::CreateCase);
    EXPECT_EQ(game.Enter(3, 4, U'5').entry, Entry::Stored);
    EXPECT_EQ(game.origboard()[3][4].Value, 5);
    EXPECT_TRUE(game.IsGiven(3, 4));
    EXPECT_EQ(game.Enter(3, 4, U' ').entry, Entry::Given);
    EXPECT_EQ(game.board()[3][4].Value, 5);
}

// Entries before the first game are givens: neither an undo nor a redo takes one away or
// writes into the givens, and the first new game starts with nothing to take back.
TEST_F(GameTest, AnUndoBeforeTheFirstGameNeverRemovesAGiven) {
    // The clear comes first so that the analysis has run and the digits are taken.
    ASSERT_EQ(game.Enter(3, 4, U' ').entry, Entry::Cleared);
    ASSERT_EQ(game.Enter(3, 4, U'5').entry, Entry::Stored);
    ASSERT_EQ(game.Enter(6, 7, U'2').entry, Entry::Stored);
    EXPECT_FALSE(game.CanUndo());
    EXPECT_EQ(game.Undo(), std::nullopt);
    EXPECT_EQ(game.Redo(), std::nullopt);
    // Each digit must be in both the board and the givens.
    for (const auto [c, r, v] : {std::tuple{3, 4, 5}, std::tuple{6, 7, 2}}) {
        EXPECT_EQ(game.board()[c][r].Value, v);
        EXPECT_EQ(game.origboard()[c][r].Value, v);
        EXPECT_TRUE(game.IsGiven(c, r));
    }
    // NewGame keeps what was typed as givens and starts an empty history.
    game.NewGame();
    EXPECT_EQ(game.mode(), TMode::Play);
    EXPECT_FALSE(game.CanUndo());
    ASSERT_EQ(game.Enter(1, 1, U'9').entry, Entry::Stored);
    // Undo gives back an optional Move, which is empty when there is nothing to take back.
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(game.board()[1][1].Value, 0);
    EXPECT_TRUE(game.IsGiven(3, 4)) << "a move of the game is undone, the givens stay";
    EXPECT_FALSE(game.IsGiven(1, 1));
}

// The history as a table: moves on (2, 1) of Easy 1, then undos and redos, give the cell's value
// and what can still be taken back or done again.
TEST_F(GameTest, HistoryTable) {
    // Undo and redo count as moves. For example, "8 7<<>" stores 8 (1), clears (2), stores 7 (3),
    // undoes to 0 (4), undoes to 8 (5) and redoes to 0 (6). That leaves value 0 with both an undo
    // and a redo open and 6 moves. A refused key, or a redo with nothing to redo, does not count.
    struct Case {
        const char* why;
        std::u32string steps;  // a key is an entry; '<' undoes, '>' redoes
        int value;
        bool canUndo, canRedo;
        int moves;  // Usermovecount: every step that changed a value counts
    };
    const Case cases[] = {
        {"nothing to take back", U"<", 0, false, false, 0},
        {"a digit taken back", U"8<", 0, false, true, 2},
        {"and done again", U"8<>", 8, true, false, 3},
        {"a clear taken back", U"8 <", 8, true, true, 3},
        {"two back, one again", U"8 7<<>", 0, true, true, 6},
        {"a new move ends the redos", U"8<7", 7, true, false, 3},
        {"refused keys are not moves", U"86a<", 0, false, true, 2},
        {"redo at the end does nothing", U"8>", 8, true, false, 1},
    };
    // Each case starts from a fresh load of Easy 1 and works on cell (2, 1) only.
    for (const Case& c : cases) {
        Game game(time);
        game.Load(testing::Easy0001());
        for (const char32_t step : c.steps) {
            if (step == U'<') {
                game.Undo();
            } else if (step == U'>') {
                game.Redo();
            } else {
                game.Enter(2, 1, step);
            }
        }
        EXPECT_EQ(game.board()[2][1].Value, c.value) << c.why;
        EXPECT_EQ(game.CanUndo(), c.canUndo) << c.why;
        EXPECT_EQ(game.CanRedo(), c.canRedo) << c.why;
        EXPECT_EQ(game.Usermovecount(), c.moves) << c.why;
    }
}

// The givens of kDeadEndAhead are 7 in row 1 and one 9, hence the 8 filled after the undo. Undo
// and Redo return the same Move record. The redo does not raise the warning a second time.
TEST_F(GameTest, UndoIsAnalysedAndNeverWarns) {
    game.Load(testing::BoardFromRows(kDeadEndAhead));
    ASSERT_EQ(game.Enter(9, 1, U'8'), (EntryOutcome{Entry::Stored, true}));
    recorder.analyses.clear();
    ASSERT_EQ(game.Undo(), (Move{9, 1, 0, 8}));
    EXPECT_EQ(game.board()[9][1].Value, 0);
    ASSERT_FALSE(recorder.analyses.empty());
    EXPECT_EQ(recorder.analyses.back().first.filledCount, 8);  // the givens alone
    EXPECT_EQ(game.Redo(), (Move{9, 1, 0, 8}));
    EXPECT_EQ(recorder.boardsAtDeadEnd.size(), 1u) << "only the entry itself warned";
}

// A solve leaves nothing to undo. The second part clears the solved cell, and the undo that puts
// the 5 back solves again, stops the clock and empties the history both ways.
TEST_F(GameTest, ARedoThatFillsTheBoardSolvesAndEndsTheHistory) {
    std::string rows = testing::kSolvedRows;
    rows[0] = '0';
    game.Load(testing::BoardFromRows(rows));
    ASSERT_EQ(game.Enter(1, 1, U'5').entry, Entry::Solved);
    EXPECT_FALSE(game.CanUndo()) << "after a solve nothing is taken back";
    game.Load(testing::BoardFromRows(rows));
    ASSERT_EQ(game.Enter(1, 1, U'5').entry, Entry::Solved);
    ASSERT_EQ(game.Enter(1, 1, U' ').entry, Entry::Cleared);  // open again
    time.Advance(7000);
    ASSERT_TRUE(game.Undo());  // fills the 81st cell again
    EXPECT_TRUE(game.solved());
    EXPECT_FALSE(game.clock().running());
    EXPECT_FALSE(game.CanUndo());
    EXPECT_FALSE(game.CanRedo());
}

// A restart drops the undos, and a load drops the redos.
TEST_F(GameTest, LoadAndRestartForgetTheHistory) {
    game.Load(testing::Easy0001());
    game.Enter(2, 1, U'8');
    game.RestartBoard();
    EXPECT_FALSE(game.CanUndo());
    game.Enter(2, 1, U'8');
    game.Undo();
    game.Load(testing::Easy0001());
    EXPECT_FALSE(game.CanRedo());
}

// Time passed while paused is not played time, and a paused game answers every entry with Paused.
// A Load ends the pause.
TEST_F(GameTest, APausedGameTakesNoEntryAndItsClockStandsStill) {
    game.Load(testing::Easy0001());
    time.Advance(10'000);
    game.Pause();
    time.Advance(60'000);
    EXPECT_EQ(game.Enter(2, 1, U'8').entry, Entry::Paused);
    EXPECT_EQ(game.board()[2][1].Value, 0);
    EXPECT_EQ(game.clock().Played(), std::chrono::milliseconds(10'000));
    EXPECT_EQ(ClockText(game.clock().DisplayElapsed()), "00h 00m 10s");
    game.Resume();
    time.Advance(5'000);
    std::string rows = testing::kSolvedRows;
    rows[0] = '0';
    game.Load(testing::BoardFromRows(rows));
    EXPECT_FALSE(game.paused());
    time.Advance(2'000);
    game.Pause();
    time.Advance(3'600'000);
    game.Resume();
    time.Advance(1'000);
    // Of the new game's time, 2 s come before the pause and 1 s after it, so 3000 ms is played.
    ASSERT_EQ(game.Enter(1, 1, U'5').entry, Entry::Solved);
    EXPECT_EQ(game.elapsedtime(), 3'000u) << "the hour paused is not played time";
}

// Continue takes the puzzle, the board as it was left and the time already played.
TEST_F(GameTest, AKeptGameGoesOnWhereItWasLeft) {
    TBoard left = testing::Easy0001();
    left[2][1].Value = 8;
    left[9][9].Value = 3;  // any digit: the board is the player's
    // The second that passes before Continue is not added to the played time.
    time.Advance(1'000);
    ASSERT_TRUE(game.Continue(testing::Easy0001(), left, std::chrono::minutes(62)));
    EXPECT_EQ(game.board()[2][1].Value, 8);
    EXPECT_FALSE(game.IsGiven(2, 1));
    // The two cells that differ from the givens count as two moves, and the 32 givens plus those
    // two make 34 filled cells.
    EXPECT_EQ(game.Usermovecount(), 2);
    EXPECT_EQ(game.filledCount(), 34);
    EXPECT_EQ(ClockText(game.clock().DisplayElapsed()), "01h 02m 00s");
    time.Advance(5'000);
    // The clock runs on from the kept 62 minutes.
    EXPECT_EQ(game.clock().Played(), std::chrono::milliseconds(62 * 60'000 + 5'000));
}

// When the left board does not fit the puzzle, Continue returns false and the game starts the
// puzzle fresh, dropping the kept 9 seconds.
TEST_F(GameTest, AKeptGameThatDoesNotFitLoadsThePuzzleFresh) {
    const auto with = [](int x, int y, int v) {
        TBoard board = testing::Easy0001();
        board[x][y].Value = v;
        return board;
    };
    const struct {
        const char* why;
        TBoard left;
    } cases[] = {
        {"a given changed", with(1, 1, 5)},
        {"a given gone", with(1, 1, 0)},
        {"a value out of range", with(2, 1, 12)},
        {"a negative value", with(2, 1, -1)},
    };
    for (const auto& c : cases) {
        Game game(time);
        EXPECT_FALSE(game.Continue(testing::Easy0001(), c.left, std::chrono::seconds(9))) << c.why;
        TBoard fresh = testing::Easy0001();
        AnalyseBoard(fresh);
        EXPECT_EQ(game.board(), fresh) << c.why;
        EXPECT_EQ(game.Usermovecount(), 0) << c.why;
        EXPECT_EQ(ClockText(game.clock().DisplayElapsed()), "00h 00m 00s") << c.why;
    }
}

}  // namespace
}  // namespace vantrel
