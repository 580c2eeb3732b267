// Puzzle texts into board values, including texts that break the format.
#include "engine/puzzle_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/analysis.h"
#include "fixtures.h"

namespace vantrel {
namespace {

// Indexes the board column first, board[x][y] with x the column and y the row, both from 1, and
// writes each value as the character '0' + Value, so row 1 of easy0001 reads "600950401".
std::string RowValues(const TBoard& board, int y) {
    std::string row;
    for (int x = 1; x <= 9; ++x) row += static_cast<char>('0' + board[x][y].Value);
    return row;
}

// Joins rows 1 to 9, top row first, into the 81-character form that TextCase::values uses.
std::string AllValues(const TBoard& board) {
    std::string all;
    for (int y = 1; y <= 9; ++y) all += RowValues(board, y);
    return all;
}

TEST(ParsePuzzleText, Easy0001) {
    // Checks the fixture's length first, so that the row checks below fail only on parsing and not
    // on a fixture of the wrong length.
    ASSERT_EQ(testing::kEasy0001.size(), kPuzzleTextSize);
    TBoard board = testing::Easy0001();
    EXPECT_EQ(RowValues(board, 1), "600950401");
    EXPECT_EQ(RowValues(board, 9), "000500000");
    EXPECT_EQ(AnalyseBoard(board).filledCount, 32);
}

struct TextCase {
    const char* name;
    std::string text;
    std::string values;  // 81 digits, row 1 first
};

TEST(ParsePuzzleText, FormatCases) {
    // What a board holds when no digit was read: all 81 cells 0.
    const std::string empty81(81, '0');
    const TextCase cases[] = {
        {"no text", "", empty81},
        {"semicolons optional, LF only", "123456789\n", "123456789" + std::string(72, '0')},
        {"short line leaves its cells empty", "1;2;3\r\n4\r\n",
         "123000000400000000" + std::string(63, '0')},
        {"missing lines leave rows empty", "0;0;0;0;0;0;0;0;9", "000000009" + std::string(72, '0')},
        {"characters after the ninth ignored", "1234567891234\r\n2",
         "123456789200000000" + std::string(63, '0')},
        {"lines after the ninth ignored",
         "111111111\n222222222\n333333333\n444444444\n555555555\n666666666\n777777777\n"
         "888888888\n999999999\n123456789\n",
         "111111111222222222333333333444444444555555555666666666777777777888888888999999999"},
        {"empty line is a row", "\r\n5", "000000000500000000" + std::string(63, '0')},
        {"CR alone ends a line", "1\r2\r\n3", "100000000200000000300000000" + std::string(54, '0')},
        {"non-digits give empty cells",
         "a-9 x\xff"
         "0.7\r\n",
         "009000007" + std::string(72, '0')},
        {"NUL is a character, not an end",
         std::string("1\0"
                     "2",
                     3),
         "102000000" + std::string(72, '0')},
    };
    for (const TextCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A cell the parser skipped would keep its 8 and fail the comparison, so each case also
        // proves that empty cells are written as 0.
        TBoard board = testing::BoardFromRows(std::string(81, '8'));  // all values overwritten
        ParsePuzzleText(tc.text, board);
        EXPECT_EQ(AllValues(board), tc.values);
    }
}

// Random texts built from the characters that matter most: every value stays within 0..9 and
// every non-zero value is a digit that occurs in the text.
TEST(ParsePuzzleText, RandomTextsNeverLeaveTheDigitRange) {
    // The fixed seed gives the same 20000 texts on every run, so a failing text comes back on the
    // next run.
    std::mt19937 random(171);
    // Holds the digits, the separators and three high or control bytes; "\x80" and "\xff" are
    // negative where char is signed, which checks that the parser does not use such bytes as
    // indexes or digits.
    const std::string alphabet = "0123456789;\r\n \x7f\x80\xff";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Lengths up to 400 go well past the nine lines of nine characters that fill a board, so the
    // texts include short ones and ones too long.
    std::uniform_int_distribution<int> length(0, 400);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int n = length(random);
        for (int i = 0; i < n; ++i) {
            // Every fourth round uses any byte 0..255 instead of the alphabet, NUL included.
            text += (round % 4 == 0) ? static_cast<char>(anyByte(random)) : alphabet[pick(random)];
        }
        TBoard board{};
        ParsePuzzleText(text, board);
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                const int v = board[x][y].Value;
                ASSERT_GE(v, 0);
                ASSERT_LE(v, 9);
                if (v != 0) {
                    // A non-zero value can only have come from its digit character, so that
                    // character must be found somewhere in the text.
                    ASSERT_NE(text.find(static_cast<char>('0' + v)), std::string::npos);
                }
            }
        }
    }
}

TEST(ValuesText, KeepsABoardInPlayRowByRowAndRefusesAnythingElse) {
    TBoard board = testing::Easy0001();
    // Sets column 2 of row 1 from 0 to 8, so the text shows a played value as well as the givens:
    // row 1 becomes "680950401".
    board[2][1].Value = 8;
    const std::string text = ValuesText(board);
    EXPECT_EQ(text.substr(0, 18), "680950401054000823");
    const std::optional<TBoard> back = ParseValuesText(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, board);
    // Refused: the empty text, 80 and 82 characters, and 81 characters whose last one is a letter
    // or a space.
    for (const std::string& bad : {std::string(), text.substr(1), text + "0",
                                   std::string(80, '0') + "x", std::string(80, '0') + " "}) {
        EXPECT_FALSE(ParseValuesText(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace vantrel
