// Board analysis and the one-move look-ahead.
#include "engine/analysis.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "fixtures.h"

namespace vantrel {
namespace {

using testing::BoardFromRows;
using testing::Easy0001;

// Candidates worked out independently: the digits no peer holds.
std::set<int> PeerDigits(const TBoard& board, int x, int y) {
    // Gathers the digit of every filled cell that shares the first index, the second index or the
    // box (equal BoxOrigin on both axes) with (x,y), skipping the cell itself. The set keeps a
    // digit once even when several units hold it.
    std::set<int> digits;
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            const bool peer =
                i == x || j == y || (BoxOrigin(i) == BoxOrigin(x) && BoxOrigin(j) == BoxOrigin(y));
            if (peer && !(i == x && j == y) && board[i][j].Value != 0) {
                digits.insert(board[i][j].Value);
            }
        }
    }
    return digits;
}

// Compares AnalyseBoard's stored data with the peer rule above. A filled cell must have no flags
// and a zero count. An empty cell must flag exactly the digits no peer holds, with NbrPossibles
// equal to both the true flags and 9 minus the distinct peer digits. For example, peers holding 1,
// 5, 5 and 9 give a set of three digits, so the count is 6.
void ExpectInvariants(const TBoard& board) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const TRec& cell = board[x][y];
            // Without this trace, a failing expectation would not say which of the 81 cells broke.
            SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
            if (cell.Value != 0) {
                EXPECT_EQ(cell.NbrPossibles, 0);
                for (int d = 1; d <= 9; ++d) EXPECT_FALSE(cell.possibles[d]);
                continue;
            }
            const std::set<int> taken = PeerDigits(board, x, y);
            int trueFlags = 0;
            for (int d = 1; d <= 9; ++d) {
                EXPECT_EQ(cell.possibles[d], taken.count(d) == 0) << "digit " << d;
                trueFlags += cell.possibles[d] ? 1 : 0;
            }
            EXPECT_EQ(cell.NbrPossibles, trueFlags);
            EXPECT_EQ(cell.NbrPossibles, 9 - static_cast<int>(taken.size()));
        }
    }
}

// TBoard{} leaves every Value at 0, so no cell has a filled peer and each keeps all nine
// candidates.
TEST(AnalyseBoard, EmptyBoardHasNineCandidatesEverywhere) {
    TBoard board{};
    const BoardAnalysis result = AnalyseBoard(board);
    EXPECT_EQ(result.filledCount, 0);
    EXPECT_FALSE(result.solved);
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(result.digitCount[d], 0);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) EXPECT_EQ(board[x][y].NbrPossibles, 9);
}

// A board of 81 fives must also count as solved, so solved can only depend on the filled count
// reaching 81, not on the digits being valid.
TEST(AnalyseBoard, FullBoardIsSolvedWhateverTheDigits) {
    for (const std::string& rows : {testing::kSolvedRows, std::string(81, '5')}) {
        TBoard board = BoardFromRows(rows);
        const BoardAnalysis result = AnalyseBoard(board);
        EXPECT_EQ(result.filledCount, 81);
        EXPECT_TRUE(result.solved);
        ExpectInvariants(board);
    }
}

// The nine expected counts sum to 4+3+4+4+5+3+3+3+3 = 32, which agrees with filledCount.
TEST(AnalyseBoard, CountsDigitsAndFilledCellsOfEasy0001) {
    TBoard board = Easy0001();
    const BoardAnalysis result = AnalyseBoard(board);
    EXPECT_EQ(result.filledCount, 32);
    EXPECT_FALSE(result.solved);
    const int expected[10] = {0, 4, 3, 4, 4, 5, 3, 3, 3, 3};
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(result.digitCount[d], expected[d]) << "digit " << d;
    ExpectInvariants(board);
}

TEST(AnalyseBoard, CellWithEveryDigitAmongItsPeersHasNoCandidate) {
    // Cell (1,1): row holds 1..4, column 5..8, box 9.
    TBoard board = BoardFromRows(
        "012340000"
        "500000000"
        "009000000"
        "600000000"
        "700000000"
        "800000000");
    AnalyseBoard(board);
    // A count of zero is a normal result here. ExpectInvariants accepts it because the peer set
    // holds all nine digits.
    EXPECT_EQ(board[1][1].NbrPossibles, 0);
    ExpectInvariants(board);
}

TEST(AnalyseBoard, RepeatedGivensAreExcludedOnceAndNotChecked) {
    // Two 7s in row 1 and two in column 9; a digit counted once even if seen in several units.
    TBoard board = BoardFromRows(
        "700000007"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000000"
        "000000007");
    const BoardAnalysis result = AnalyseBoard(board);
    EXPECT_EQ(result.filledCount, 3);
    EXPECT_EQ(result.digitCount[7], 3);
    // (5,1) shares row 1 with the 7s at (1,1) and (9,1), yet loses only one candidate: 9 - 1 = 8.
    EXPECT_EQ(board[5][1].NbrPossibles, 8);
    EXPECT_FALSE(board[5][1].possibles[7]);
    ExpectInvariants(board);
}

TEST(AnalyseBoard, MatchesPeerRuleOnRandomBoards) {
    // The fixed seed makes every run draw the same 200 boards.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int round = 0; round < 200; ++round) {
        TBoard board{};
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) board[x][y].Value = digit(random) < 6 ? 0 : digit(random);
        AnalyseBoard(board);
        ExpectInvariants(board);
    }
}

// Row "033000000" puts 3s at (2,1) and (3,1). Column 1 has no filled cell, so it clears nothing.
// The row clears flag 3 once even though it holds two 3s. The box holds the same 3s but finds the
// flag already false, so it counts 0 and the order of the calls matters.
TEST(UnitScans, CountOnlyFlagsThatGoFromTrueToFalse) {
    TBoard board = BoardFromRows("033000000");
    board[1][1].possibles.fill(true);
    EXPECT_EQ(ClearInColumn(board, 1, 1), 0);
    EXPECT_EQ(ClearInRow(board, 1, 1), 1);  // two 3s, one flag
    EXPECT_EQ(ClearInBox(board, 1, 1), 0);  // already cleared
    EXPECT_FALSE(board[1][1].possibles[3]);
}

struct MoveCase {
    const char* name;
    const char* rows;
    // c and r name the cell, v is the value tried (0 clears the cell) and safe is the expected
    // verdict.
    int c, r, v;
    bool safe;
};

// Checks the result, that the values come back unchanged, and that the derived data is that of a
// fresh analysis.
TEST(MoveIsSafe, CasesAndRestoration) {
    // A null rows field means the case runs on Easy0001.
    const MoveCase cases[] = {
        {"candidate, every cell keeps a candidate", nullptr, 2, 1, 8, true},
        {"candidate that leaves (8,1) without one", nullptr, 2, 1, 7, false},
        {"digit that is not a candidate", nullptr, 2, 1, 6, false},
        {"clearing a given on a sound board", nullptr, 1, 1, 0, true},
        {"the cell's own digit", nullptr, 1, 1, 6, true},
        {"own digit also held by a peer", "600000006", 1, 1, 6, false},
        // (1,1) sees 1..8 in its row; a 9 in its column leaves it nothing.
        {"move that leaves a cell without candidates", "012345678", 1, 5, 9, false},
        {"clearing while another cell already has none",
         "012345678"
         "000000000"
         "000000000"
         "000000000"
         "900000000",
         2, 2, 0, false},
        {"clearing an empty cell", nullptr, 2, 1, 0, true},
    };
    for (const MoveCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        TBoard board = tc.rows ? BoardFromRows(tc.rows) : Easy0001();
        AnalyseBoard(board);
        // The copy lets the check below rebuild the expected state. After MoveIsSafe, the board
        // must equal a fresh analysis of the untouched board, meaning both its values and its
        // derived flags are restored. The returned analysis must match that same fresh analysis.
        TBoard before = board;
        const MoveTest test = MoveIsSafe(board, tc.c, tc.r, tc.v);
        EXPECT_EQ(test.safe, tc.safe);
        TBoard fresh = before;
        const BoardAnalysis expected = AnalyseBoard(fresh);
        EXPECT_EQ(board, fresh);
        EXPECT_EQ(test.analysis, expected);
    }
}

TEST(MoveIsSafe, RefusedDigitIsNeverTriedOnTheBoard) {
    // 6 is not a candidate of (2,1) in easy0001; with stale flags claiming it is, the move would
    // be tried. The flags of the latest analysis decide.
    TBoard board = Easy0001();
    AnalyseBoard(board);
    // The test stops here if the fixture ever makes 6 a candidate of (2,1), since the check would
    // then prove nothing.
    ASSERT_FALSE(board[2][1].possibles[6]);
    EXPECT_FALSE(MoveIsSafe(board, 2, 1, 6).safe);
    // The refused move leaves no trace on the board.
    EXPECT_EQ(board[2][1].Value, 0);
}

}  // namespace
}  // namespace vantrel
