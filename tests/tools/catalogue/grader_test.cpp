// Solver, grader and generator of the catalogue tool.
#include "engine/logic/grader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "generator.h"
#include "engine/logic/solver.h"
#include "verify.h"

namespace vantrel::catalogue {
namespace {

Grid Parse(const std::string& line) {
    std::string digits = line;
    for (char& ch : digits) ch = ch == '.' ? '0' : ch;
    return *ParseLine(digits);
}

struct GradeCase {
    const char* name;
    const char* puzzle;
    Tier tier;
    Technique hardest;
};

TEST(Grade, LevelsOfKnownPuzzles) {
    const GradeCase cases[] = {
        {"easy0001", kEasy0001, Tier::Easy, Technique::NakedSingle},
        // Singles stall until the 7s of a box are locked into row 6.
        {"pointing",
         "830004001070006000000200000005600200009073000060590003000000120090085600013000000",
         Tier::Medium, Technique::Pointing},
        {"X-wing",
         "1.....569492.561.8.561.924...964.8.1.64.1....218.356.4.4.5...169.5.614.2621.....5",
         Tier::Difficult, Technique::XWing},
        {"beyond fish and wings",
         "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
         Tier::Extreme, Technique::NakedSingle},
    };
    for (const GradeCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Grid puzzle = Parse(tc.puzzle);
        ASSERT_EQ(CountSolutions(puzzle), 1);
        const Grading grading = Grade(puzzle);
        EXPECT_EQ(grading.tier(), tc.tier);
        if (grading.solved) {
            EXPECT_EQ(grading.hardestTechnique, tc.hardest);
            EXPECT_EQ(grading.result, *Solve(puzzle));
        }
    }
}

// Every deduction must be sound: on every shipped puzzle the grader's digits agree with the
// solution, and where it gets stuck the solution's digit is still a candidate of every cell.
TEST(Grade, NeverContradictsTheSolutionOnShippedPuzzles) {
    for (const char* file : {"medium.txt", "hard.txt", "evil.txt"}) {
        std::ifstream in(std::string(VANTREL_PUZZLE_DIR) + "/" + file);
        std::string line;
        for (int n = 0; n < 300 && std::getline(in, line); ++n) {
            const Grid puzzle = Parse(line);
            const Grid solution = *Solve(puzzle);
            const Grading grading = Grade(puzzle);
            ASSERT_FALSE(grading.contradiction) << line;
            for (int cell = 0; cell < 81; ++cell) {
                if (grading.result[cell] != 0) {
                    ASSERT_EQ(grading.result[cell], solution[cell]) << line;
                } else {
                    ASSERT_TRUE(grading.candidates[cell] & (1u << solution[cell])) << line;
                }
            }
        }
    }
}

// Above the fish and wings only assumptions refuted by their consequences get on; they must
// strike only wrong candidates, so the Extreme ceiling ends at the solution itself.
TEST(Grade, AssumptionsFinishShippedExtremePuzzlesAtTheirSolution) {
    std::ifstream in(std::string(VANTREL_PUZZLE_DIR) + "/evil.txt");
    std::string line;
    for (int n = 0; n < 300 && std::getline(in, line); ++n) {
        const Grid puzzle = Parse(line);
        const Grading grading = Grade(puzzle, Tier::Extreme);
        ASSERT_TRUE(grading.solved) << line;
        ASSERT_EQ(grading.result, *Solve(puzzle)) << line;
        EXPECT_EQ(grading.tier(), Tier::Extreme) << line;
    }
}

TEST(Grade, RepeatedGivenIsAContradiction) {
    Grid puzzle = Parse(kEasy0001);
    puzzle[1] = 6;  // row 1 already holds 6
    const Grading grading = Grade(puzzle);
    EXPECT_TRUE(grading.contradiction);
    EXPECT_FALSE(grading.solved);
}

TEST(Solver, CountsUpToTheLimit) {
    const Grid empty{};
    EXPECT_EQ(CountSolutions(empty, 2), 2);
    EXPECT_EQ(CountSolutions(Parse(kEasy0001), 2), 1);
    Grid broken = Parse(kEasy0001);
    broken[1] = 6;
    EXPECT_EQ(CountSolutions(broken, 2), 0);
    Grid open = Parse(kEasy0001);
    for (int cell = 0; cell < 27; ++cell) open[cell] = 0;
    EXPECT_EQ(CountSolutions(open, 2), 2);
}

// Sparse givens without a solution: the first one keeps a search on cells alone busy for
// seconds, which a digit with no place left in a house settles at once; the second needs a
// search of minutes either way, so the budget settles nothing and says so.
TEST(Solver, SparsePuzzlesWithoutASolution) {
    EXPECT_EQ(CountSolutions(Parse(
                  ".3.......2.4....3.1.............1..3....7...1.5...26..........9......1....1..8..2")),
              0);
    const Grid stubborn =
        Parse(".............5.6.....6...........9....9...4......3.......1...3....3..2..1.496....");
    const Solutions spent = FindSolutions(stubborn, 2, 200000);
    EXPECT_FALSE(spent.settled);
    EXPECT_EQ(spent.count, 0);
}

TEST(Solver, BudgetLeavesPuzzlesThatSettleAlone) {
    const Grid hardest =
        Parse("8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..");
    const struct {
        Grid puzzle;
        int count;
    } cases[] = {{hardest, 1}, {Parse(kEasy0001), 1}, {Grid{}, 2}};
    for (const auto& c : cases) {
        const Solutions found = FindSolutions(c.puzzle, 2, 200000);
        EXPECT_TRUE(found.settled);
        EXPECT_EQ(found.count, c.count);
        EXPECT_TRUE(GivensAreConsistent(found.first));
        EXPECT_EQ(GivenCount(found.first), 81);
        for (int cell = 0; cell < 81; ++cell) {
            if (c.puzzle[cell] != 0) EXPECT_EQ(found.first[cell], c.puzzle[cell]) << cell;
        }
    }
}

TEST(Solver, SearchNodesGrowWhereSinglesRunOut) {
    const Grid hardest =
        Parse("8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..");
    EXPECT_LT(SearchNodes(Parse(kEasy0001)), SearchNodes(hardest));
    Grid broken = Parse(kEasy0001);
    broken[1] = 6;
    EXPECT_EQ(SearchNodes(broken), 0);
}

TEST(Grid, QuarterTurnCounterClockwise) {
    const Grid turned = RotateCounterClockwise(Parse(kEasy0001));
    EXPECT_EQ(FormatLine(turned).substr(0, 9), "130200740");
    Grid back = turned;
    for (int i = 0; i < 3; ++i) back = RotateCounterClockwise(back);
    EXPECT_EQ(back, Parse(kEasy0001));
}

TEST(Generator, SameSeedSamePuzzleAndTheLevelItAsks) {
    for (const Tier level : {Tier::Easy, Tier::Medium, Tier::Difficult, Tier::Extreme}) {
        SCOPED_TRACE(TierName(level));
        const Grid a = GeneratePuzzle(level, 99, 5);
        EXPECT_EQ(a, GeneratePuzzle(level, 99, 5));
        EXPECT_NE(a, GeneratePuzzle(level, 99, 6));
        EXPECT_EQ(CountSolutions(a), 1);
        EXPECT_EQ(Grade(a).tier(), level);
    }
}

}  // namespace
}  // namespace vantrel::catalogue
