// Finding puzzles by name in the embedded catalogue.
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include "engine/analysis.h"
#include "engine/levels.h"
#include "fixtures.h"

namespace vantrel {
namespace {

// The lookup ignores letter case, so all three spellings must return the same text as kEasy0001.
TEST(Catalogue, Easy0001IsTheFixedFirstPuzzleInEveryLetterCase) {
    for (const char* name : {"easy0001", "EASY0001", "eAsY0001"}) {
        const auto text = FindPuzzleText(name);
        ASSERT_TRUE(text.has_value()) << name;
        EXPECT_EQ(*text, testing::kEasy0001) << name;
    }
}

TEST(Catalogue, NamesOutsideTheCatalogueFindNothing) {
    // The names fail for several reasons: numbers outside 1..2000, three or five digits,
    // surrounding whitespace or line endings, trailing characters, a non-ASCII letter, unknown
    // prefixes and the empty string.
    for (const char* name : {"easy0000", "easy2001", "easy00001", "easy001", "easy0001x",
                             " easy0001", "easy+001", "easy-001", "medium", "", "hard9999",
                             "evill2000", "extreme0001", "Easy0001\r\n", "ｅasy0001"}) {
        EXPECT_FALSE(FindPuzzleText(name).has_value()) << '"' << name << '"';
    }
}

// Each level must supply all kPuzzlesPerLevel numbers, and each text must have the fixed size.
// After parsing, each puzzle must have between 17 and 45 givens.
TEST(Catalogue, EveryNumberOfEveryLevelIsAWellFormedPuzzle) {
    for (const LevelInfo& level : kLevels) {
        for (int number = 1; number <= kPuzzlesPerLevel; ++number) {
            const std::string name = PuzzleResourceName(level.prefix, number);
            const auto text = FindPuzzleText(name);
            ASSERT_TRUE(text.has_value()) << name;
            ASSERT_EQ(text->size(), kPuzzleTextSize) << name;
            TBoard board{};
            ParsePuzzleText(*text, board);
            const int givens = AnalyseBoard(board).filledCount;
            ASSERT_GE(givens, 17) << name;
            ASSERT_LE(givens, 45) << name;
        }
    }
}

TEST(Catalogue, ResourceNamesHaveFourDigits) {
    // Numbers are zero-padded to four digits. Numbers outside 1..2000 yield an empty name, which
    // finds nothing.
    EXPECT_EQ(PuzzleResourceName("hard", 12), "hard0012");
    EXPECT_EQ(PuzzleResourceName("evil", 2000), "evil2000");
    EXPECT_EQ(PuzzleResourceName("easy", 0), "");
    EXPECT_EQ(PuzzleResourceName("easy", 2001), "");
    EXPECT_EQ(PuzzleResourceName("easy", -3), "");
}

TEST(Catalogue, Easy1001IsEasy0001TurnedCounterClockwise) {
    TBoard board{};
    ParsePuzzleText(*FindPuzzleText("easy1001"), board);
    const int firstRow[] = {1, 3, 0, 2, 0, 0, 7, 4, 0};
    // x runs over columns here, so this reads row 1 of easy1001 from left to right.
    for (int x = 1; x <= 9; ++x) EXPECT_EQ(board[x][1].Value, firstRow[x - 1]) << "column " << x;
}

}  // namespace
}  // namespace vantrel
