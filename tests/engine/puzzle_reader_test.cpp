// The reader of the player's own puzzles: a table of inputs with what each gives, then the limits
// on outside input (size, encodings, binary data, long lines, the number of puzzles).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/puzzle_reader.h"

namespace vantrel::testing {
namespace {

// The catalogue's first Easy puzzle and a well-known puzzle of 17 givens.
const std::string kEasy = "600950401054000823030000050000007002000398610016000000048032007009071504000500000";
const std::string kSeventeen =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";

// Lays an 81-character line out as nine CRLF rows, with '.' for '0'. With separators, a rule line
// comes before rows 4 and 7, there is " |" after columns 3 and 6, and cells are spaced. Without
// separators each row is 11 characters, so the first 44 characters are exactly four rows.
std::string AsGrid(const std::string& line, bool separators) {
    std::string grid;
    for (int r = 0; r < 9; ++r) {
        if (separators && (r == 3 || r == 6)) grid += "------+-------+------\n";
        for (int c = 0; c < 9; ++c) {
            const char cell = line[static_cast<std::size_t>(r * 9 + c)];
            grid += cell == '0' ? '.' : cell;
            if (separators && (c == 2 || c == 5)) grid += " |";
            if (separators && c < 8) grid += ' ';
        }
        grid += "\r\n";
    }
    return grid;
}

// The expected puzzles are compared through GivensLine, and the refusals through their text.
struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> taken;     // their lines, '.' for an empty cell
    std::vector<std::string> refusals;  // Refusal::Text of each, in order
};

std::string Dots(std::string line) {
    for (char& c : line) c = c == '0' ? '.' : c;
    return line;
}

// at must be inside the line.
std::string Replace(std::string line, std::size_t at, char c) {
    line[at] = c;
    return line;
}

TEST(PuzzleReaderTest, TableOfInputs) {
    // Index 2 is row 1, column 3; row 1 already has a 9 in column 4. Index 9 is row 2, column 1,
    // under the 6 of row 1.
    const std::string clash = Replace(kEasy, 2, '9');  // a second 9 in row 1
    const std::string colClash = Replace(kEasy, 9, '6');  // a second 6 in column 1 (row 2)
    // Row 1 leaves the last cell only 9, which column 9 already holds further down.
    const std::string noSolution = "12345678." + std::string(27, '.') + "........9" + std::string(36, '.');
    // Only the first three rows are kept and the other six are emptied, which leaves more than one
    // solution.
    const std::string sparse = kEasy.substr(0, 27) + std::string(54, '0');
    const std::vector<Case> cases = {
        {"line with zeros", kEasy + "\n", {Dots(kEasy)}, {}},
        {"line with dots, no final newline", Dots(kEasy), {Dots(kEasy)}, {}},
        {"grid without separators", AsGrid(kEasy, false), {Dots(kEasy)}, {}},
        {"grid with separators", AsGrid(kEasy, true), {Dots(kEasy)}, {}},
        {"17 givens", kSeventeen + "\n", {Dots(kSeventeen)}, {}},
        {"comment and blank lines", "# my puzzles\n\n" + kEasy + "  # from a friend\n",
         {Dots(kEasy)}, {}},
        {"too short", kEasy.substr(0, 80) + "\n", {}, {"line 1: 80 cells, 81 needed"}},
        {"too long", kEasy + "1\n", {}, {"line 1: 82 cells, 81 needed"}},
        {"a letter", Replace(kEasy, 40, 'x') + "\n", {}, {"line 1: the character 'x' is no digit, '.' or '0'"}},
        {"clash in a row", "\n" + clash + "\n", {}, {"line 2: two 9s in row 1"}},
        {"clash in a column", colClash, {}, {"line 1: two 6s in column 1"}},
        {"no solution", noSolution, {}, {"line 1: no solution"}},
        {"more than one solution", sparse, {}, {"line 1: more than one solution"}},
        {"no answer within the search budget",
         ".............5.6.....6...........9....9...4......3.......1...3....3..2..1.496....", {},
         {"line 1: no solution found within 200000 search steps"}},
        {"duplicate", kEasy + "\n" + kSeventeen + "\n" + Dots(kEasy) + "\n",
         {Dots(kEasy), Dots(kSeventeen)}, {"line 3: the same puzzle as line 1"}},
        {"grid cut short by an empty line", AsGrid(kEasy, false).substr(0, 44) + "\n" + kSeventeen,
         {Dots(kSeventeen)}, {"line 1: a grid of 4 rows, 9 needed"}},
        {"a bad row spoils only its grid", Replace(AsGrid(kEasy, false), 12, 'o') + "\n" + kSeventeen,
         {Dots(kSeventeen)}, {"line 2: the character 'o' is no digit, '.' or '0'"}},
        {"good and bad lines together",
         kEasy + "\nhello\n" + clash + "\n" + kSeventeen + "\n",
         {Dots(kEasy), Dots(kSeventeen)},
         {"line 2: the character 'h' is no digit, '.' or '0'", "line 3: two 9s in row 1"}},
    };
    // SCOPED_TRACE names the failing case in every assertion below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedText read = ReadPuzzles(c.text);
        // None of these texts is refused as a whole.
        ASSERT_FALSE(read.problem);
        std::vector<std::string> taken, refusals;
        for (const ReadPuzzle& p : read.puzzles) taken.push_back(GivensLine(p.givens));
        for (const Refusal& r : read.refused) refusals.push_back(r.Text());
        // The reading refusals come before the solving ones: compare them as sets.
        std::sort(refusals.begin(), refusals.end());
        std::vector<std::string> expected = c.refusals;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(refusals, expected);
        // Every case stays under the default listing limit, so the count equals the number listed.
        EXPECT_EQ(read.refusedCount, c.refusals.size());
    }
}

TEST(PuzzleReaderTest, GridKeepsTheLineItStartsOn) {
    const ParsedText read = ReadPuzzles("A puzzle from the paper\n\n" + AsGrid(kEasy, true));
    ASSERT_EQ(read.puzzles.size(), 1u);
    EXPECT_EQ(read.puzzles[0].line, 3);
    EXPECT_EQ(read.refusedCount, 1u);
}

TEST(PuzzleReaderTest, WholeTextRefusedForItsEncodingOrSize) {
    const std::string nul = kEasy + std::string("\0", 1) + "\n";
    std::string utf16;
    // Following each character with a zero byte gives its UTF-16 little-endian form.
    for (char c : kEasy) utf16 += std::string{c, '\0'};
    const struct {
        const char* name;
        std::string text;
        TextProblem problem;
    } cases[] = {
        {"binary NUL", nul, TextProblem::Binary},
        {"control character", "\x01\x02" + kEasy, TextProblem::Binary},
        {"UTF-16 with a mark", "\xFF\xFE" + utf16, TextProblem::Utf16},
        {"UTF-16 without a mark", utf16, TextProblem::Utf16},
        {"Latin-1", kEasy + "\n# caf\xE9\n", TextProblem::NotUtf8},
        {"overlong UTF-8", "\xC0\xAE" + kEasy, TextProblem::NotUtf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedText read = ParsePuzzles(c.text);
        ASSERT_TRUE(read.problem);
        EXPECT_EQ(*read.problem, c.problem);
        EXPECT_TRUE(read.puzzles.empty());
    }
    // Two puzzles and a newline make 163 bytes, more than the 100 allowed.
    ReaderLimits small;
    small.maxBytes = 100;
    EXPECT_EQ(ParsePuzzles(kEasy + "\n" + kEasy, small).problem, TextProblem::TooLarge);
}

// The text starts with the UTF-8 byte order mark, and each row is framed by a box-drawing bar and
// a space on both sides.
TEST(PuzzleReaderTest, Utf8MarkAndBoxDrawingAreRead) {
    std::string boxed = "\xEF\xBB\xBF";
    for (int r = 0; r < 9; ++r) {
        boxed += "\xE2\x94\x82 " + Dots(kEasy.substr(static_cast<std::size_t>(r) * 9, 9)) +
                 " \xE2\x94\x82\n";
    }
    const ParsedText read = ReadPuzzles(boxed);
    ASSERT_EQ(read.puzzles.size(), 1u);
    EXPECT_EQ(GivensLine(read.puzzles[0].givens), Dots(kEasy));
}

TEST(PuzzleReaderTest, LimitsOnLinesAndPuzzles) {
    ReaderLimits limits;
    limits.maxPuzzles = 2;
    limits.maxListedRefusals = 1;
    const std::string longLine(5000, '1');
    const std::string text = longLine + "\r\n" + longLine + "\r" + kEasy + "\n" + kSeventeen +
                             "\n" + Replace(kEasy, 0, '0') + "\n";
    const ParsedText read = ParsePuzzles(text, limits);
    EXPECT_EQ(read.refusedCount, 2u);
    ASSERT_EQ(read.refused.size(), 1u);
    EXPECT_EQ(read.refused[0].Text(), "line 1: longer than 1000 characters");
    ASSERT_EQ(read.puzzles.size(), 2u);
    EXPECT_EQ(read.puzzles[0].line, 3);  // a lone CR ends a line too
    EXPECT_TRUE(read.cutShort);
}

// All 200000 refusals are counted, but the list stops at the default limit.
TEST(PuzzleReaderTest, ManyLinesAreReadInOnePass) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "not a puzzle\n";
    const ParsedText read = ParsePuzzles(text);
    EXPECT_EQ(read.refusedCount, 200000u);
    EXPECT_EQ(read.refused.size(), ReaderLimits{}.maxListedRefusals);
}

}  // namespace
}  // namespace vantrel::testing
