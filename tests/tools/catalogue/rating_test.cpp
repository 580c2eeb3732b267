// The difficulty rating: known puzzles climb with their techniques, every turn of a puzzle rates
// the same, and the parts of the rating move the way the README says.
#include "engine/logic/rating.h"

#include <gtest/gtest.h>

#include <string>

#include "level_file.h"
#include "level_ratings.h"
#include "engine/logic/solver.h"

namespace vantrel::catalogue {
namespace {

// Dots become '0' so puzzles written with dots parse; the dereference assumes the line is valid.
Grid Parse(const std::string& line) {
    std::string digits = line;
    for (char& ch : digits) ch = ch == '.' ? '0' : ch;
    return *ParseLine(digits);
}

struct KnownPuzzle {
    const char* name;
    const char* puzzle;
    Technique hardest;
};

// In rising difficulty: each needs a technique of a harder class than the one before.
const KnownPuzzle kClimb[] = {
    {"singles only (easy0001)", kEasy0001, Technique::NakedSingle},
    {"locked candidates",
     "830004001070006000000200000005600200009073000060590003000000120090085600013000000",
     Technique::Pointing},
    {"fish", "1.....569492.561.8.561.924...964.8.1.64.1....218.356.4.4.5...169.5.614.2621.....5",
     Technique::XWing},
    {"beyond fish and wings",
     "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
     Technique::Trial},
};

// Ratings must rise strictly in kClimb order; starting from 0 also requires the first rating to be
// above zero.
TEST(Rating, KnownPuzzlesClimbWithTheirTechniques) {
    double below = 0;
    for (const KnownPuzzle& known : kClimb) {
        SCOPED_TRACE(known.name);
        const std::optional<Rating> rating = Rate(Parse(known.puzzle));
        ASSERT_TRUE(rating.has_value());
        EXPECT_EQ(rating->hardestTechnique, known.hardest);
        EXPECT_GT(rating->value, below);
        below = rating->value;
    }
}

// The three further quarter turns, with the original, cover all four orientations; each is graded
// up to Tier::Extreme and compared round by round on technique, available and depth before the
// ratings are compared.
TEST(Rating, EveryTurnOfAPuzzleTakesTheSamePathAndRating) {
    for (const KnownPuzzle& known : kClimb) {
        SCOPED_TRACE(known.name);
        Grid turned = Parse(known.puzzle);
        const Grading first = Grade(turned, Tier::Extreme);
        const Rating rating = RatePath(first.path);
        for (int turn = 1; turn < 4; ++turn) {
            turned = RotateCounterClockwise(turned);
            const Grading grading = Grade(turned, Tier::Extreme);
            ASSERT_EQ(grading.path.size(), first.path.size()) << "turn " << turn;
            for (std::size_t i = 0; i < first.path.size(); ++i) {
                EXPECT_EQ(grading.path[i].technique, first.path[i].technique) << "round " << i;
                EXPECT_EQ(grading.path[i].available, first.path[i].available) << "round " << i;
                EXPECT_EQ(grading.path[i].depth, first.path[i].depth) << "round " << i;
            }
            EXPECT_EQ(RatePath(grading.path).value, rating.value) << "turn " << turn;
        }
    }
}

// Clearing the first 27 cells gives at least two solutions, and repeating a 6 in row 1 gives none;
// Rate returns nothing for either.
TEST(Rating, NothingForAPuzzleWithoutExactlyOneSolution) {
    Grid open = Parse(kEasy0001);
    for (int cell = 0; cell < 27; ++cell) open[cell] = 0;
    ASSERT_EQ(CountSolutions(open, 2), 2);
    Grid broken = Parse(kEasy0001);
    broken[1] = 6;  // row 1 already holds 6
    EXPECT_FALSE(Rate(open).has_value());
    EXPECT_FALSE(Rate(broken).has_value());
}

// Paths made by hand: each change is one a solver would feel as harder.
TEST(Rating, NarrowerLongerAndHarderPathsRateHigher) {
    using T = Technique;
    // The base path; each case below changes one thing in it, such as lowering the second round's
    // count from 4 to 1.
    const std::vector<Round> wide = {
        {T::NakedSingle, 6}, {T::HiddenSingle, 4}, {T::NakedSingle, 5}};
    struct Case {
        const char* change;
        std::vector<Round> path;
    };
    const Case harder[] = {
        {"one point where a single cell can be found",
         {{T::NakedSingle, 6}, {T::HiddenSingle, 1}, {T::NakedSingle, 5}}},
        {"one more point",
         {{T::NakedSingle, 6}, {T::HiddenSingle, 4}, {T::NakedSingle, 5}, {T::NakedSingle, 3}}},
        {"a pointing round", {{T::NakedSingle, 6}, {T::Pointing}, {T::NakedSingle, 5}}},
    };
    // Every harder path is compared with this one base value, not with the case before it.
    const double base = RatePath(wide).value;
    for (const Case& c : harder) EXPECT_GT(RatePath(c.path).value, base) << c.change;

    // Two pairs on shared ends: repeating the X-wing round, or swapping it for an XYZ-wing, must
    // both rate above the single X-wing path.
    const std::vector<Round> once = {{T::NakedSingle, 3}, {T::XWing}, {T::NakedSingle, 3}};
    const std::vector<Round> twice = {
        {T::NakedSingle, 3}, {T::XWing}, {T::XWing}, {T::NakedSingle, 3}};
    const std::vector<Round> wing = {{T::NakedSingle, 3}, {T::XYZWing}, {T::NakedSingle, 3}};
    EXPECT_GT(RatePath(twice).value, RatePath(once).value) << "the fish needed twice";
    EXPECT_GT(RatePath(wing).value, RatePath(once).value) << "a harder technique";
}

// A deeper refutation weighs more, but never more than the next kind of assumption.
TEST(Rating, AssumptionsWeighByKindThenDepth) {
    using T = Technique;
    double below = 0;
    // Weights must rise strictly along this list, so a chain at depth 40 still weighs less than a
    // net at depth 1, and any net less than Trial.
    for (const Round& round :
         {Round{T::HiddenQuad}, Round{T::ContradictionChain, 0, 1},
          Round{T::ContradictionChain, 0, 2}, Round{T::ContradictionChain, 0, 40},
          Round{T::ContradictionNet, 0, 1}, Round{T::ContradictionNet, 0, 40}, Round{T::Trial}}) {
        SCOPED_TRACE(std::string(TechniqueName(round.technique)) + " depth " +
                     std::to_string(round.depth));
        EXPECT_GT(WeightOf(round), below);
        below = WeightOf(round);
    }
}

// The ten values are 1 to 10 shuffled; the expected values fit nearest rank, with 50 giving the
// 5th sorted value, 5, and both 0 and 10 giving 1; an empty list gives 0.
TEST(LevelFigures, PercentilesAndRankCorrelation) {
    const std::vector<double> ten = {7, 3, 10, 1, 5, 9, 2, 8, 4, 6};
    struct PercentileCase {
        double percent;
        double expected;
    };
    for (const PercentileCase& c : {PercentileCase{0, 1}, {10, 1}, {50, 5}, {90, 9}, {100, 10}}) {
        EXPECT_EQ(Percentile(ten, c.percent), c.expected) << "p" << c.percent;
    }
    EXPECT_EQ(Percentile({}, 50), 0);

    const std::vector<double> rising = {1, 2, 3, 4, 5};
    EXPECT_DOUBLE_EQ(RankCorrelation(rising, {10, 20, 30, 40, 50}), 1.0);
    EXPECT_DOUBLE_EQ(RankCorrelation(rising, {5, 4, 3, 2, 1}), -1.0);
    EXPECT_DOUBLE_EQ(RankCorrelation(rising, {1, 8, 27, 64, 125}), 1.0) << "ranks, not values";
    // A constant second series has no spread of ranks, and the correlation comes out as exactly 0.
    EXPECT_EQ(RankCorrelation(rising, {3, 3, 3, 3, 3}), 0.0);
    // Ties share their mean rank: {1, 2.5, 2.5, 4, 5} against 1..5.
    EXPECT_NEAR(RankCorrelation(rising, {1, 2, 2, 4, 5}), 0.9747, 1e-4);
}

}  // namespace
}  // namespace vantrel::catalogue
