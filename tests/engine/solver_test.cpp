// The solver behind the printed answer pages: a right and complete answer that keeps the givens,
// no answer for broken givens, and "more than one" where the puzzle allows several.
#include "engine/solver.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/catalogue.h"
#include "engine/levels.h"
#include "fixtures.h"

namespace vantrel {
namespace {

// Every row, column and box holds 1..9 once, and every given is kept.
void ExpectSolves(const TBoard& solution, const TBoard& puzzle, const std::string& what) {
    for (int unit = 0; unit < 9; ++unit) {
        unsigned row = 0, column = 0, box = 0;
        for (int k = 0; k < 9; ++k) {
            row |= 1u << solution[k + 1][unit + 1].Value;
            column |= 1u << solution[unit + 1][k + 1].Value;
            box |= 1u << solution[(unit % 3) * 3 + k % 3 + 1][(unit / 3) * 3 + k / 3 + 1].Value;
        }
        EXPECT_EQ(row, 0x3FEu) << what << " row " << unit + 1;
        EXPECT_EQ(column, 0x3FEu) << what << " column " << unit + 1;
        EXPECT_EQ(box, 0x3FEu) << what << " box " << unit + 1;
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (puzzle[x][y].Value != 0) {
                EXPECT_EQ(solution[x][y].Value, puzzle[x][y].Value) << what << " " << x << y;
            }
        }
    }
}

TBoard CataloguePuzzle(const LevelInfo& level, int number) {
    TBoard board{};
    ParsePuzzleText(*FindPuzzleText(PuzzleResourceName(level.prefix, number)), board);
    return board;
}

TEST(Solver, Easy0001HasOneSolutionThatKeepsItsGivens) {
    const TBoard puzzle = testing::Easy0001();
    const SolveResult result = SolvePuzzle(puzzle);
    ASSERT_EQ(result.solutions, 1);
    ExpectSolves(result.board, puzzle, "easy0001");
}

TEST(Solver, CountsNoneOneOrMore) {
    const std::string solved = testing::kSolvedRows;
    std::string twoFives = solved;
    twoFives[1] = '5';  // row 1 now holds 5 twice
    std::string oneHole = solved;
    oneHole[40] = '0';
    // The four corners of a rectangle whose two digits can swap: two ways to fill them.
    std::string swappable = solved;
    for (int at : {3, 4, 30, 31}) swappable[static_cast<std::size_t>(at)] = '0';
    const struct {
        const char* what;
        std::string rows;
        int solutions;
    } cases[] = {
        {"empty board", "", 2},
        {"full valid grid", solved, 1},
        {"one hole", oneHole, 1},
        {"a digit twice in a row", twoFives, 0},
        {"a cell no digit fits", "123456780000000009", 0},  // r1c9 sees 1..8 and a 9 below it
        {"swappable rectangle", swappable, 2},
    };
    for (const auto& c : cases) {
        const TBoard puzzle = testing::BoardFromRows(c.rows);
        const SolveResult result = SolvePuzzle(puzzle);
        EXPECT_EQ(result.solutions, c.solutions) << c.what;
        if (result.solutions > 0) ExpectSolves(result.board, puzzle, c.what);
    }
}

TEST(Solver, ValuesOutsideTheDigitsBreakTheRules) {
    for (int value : {-1, 10}) {
        TBoard puzzle = testing::Easy0001();
        puzzle[2][1].Value = value;
        EXPECT_EQ(SolvePuzzle(puzzle).solutions, 0) << value;
    }
}

// Puzzle n + 1000 is puzzle n turned a quarter turn counter-clockwise, so its one solution must
// be the turned solution of puzzle n: a check of the answers that needs no stored solutions.
TEST(Solver, CatalogueSamplesHaveOneSolutionThatTurnsWithThePuzzle) {
    for (const LevelInfo& level : kLevels) {
        for (int number : {1, 2, 500, 999, 1000}) {
            const std::string name = PuzzleResourceName(level.prefix, number);
            const TBoard puzzle = CataloguePuzzle(level, number);
            const SolveResult plain = SolvePuzzle(puzzle);
            const SolveResult turned = SolvePuzzle(CataloguePuzzle(level, number + 1000));
            ASSERT_EQ(plain.solutions, 1) << name;
            ASSERT_EQ(turned.solutions, 1) << name << " turned";
            ExpectSolves(plain.board, puzzle, name);
            for (int x = 1; x <= 9; ++x) {
                for (int y = 1; y <= 9; ++y) {
                    EXPECT_EQ(turned.board[x][y].Value, plain.board[10 - y][x].Value)
                        << name << " " << x << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantrel
