// A kept game read back is taken only when the game could have reached it from its puzzle by
// accepted entries; every other board, marks text or time is dropped.
#include "progress/kept_game_check.h"

#include <gtest/gtest.h>

#include "fixtures.h"

namespace vantrel::progress {
namespace {

using std::chrono::milliseconds;
using testing::Easy0001;

// Easy 1 as the values text keeps it, row 1 first.
const std::string kPuzzle =
    "600950401054000823030000050000007002000398610016000000048032007009071504000500000";
// The finished board of the same puzzle; the cases expect it dropped too, so a kept game comes
// back only while it is unfinished.
const std::string kSolution =
    "682953471954716823731284956895167342427398615316425789548632197269871534173549268";

// The puzzle with `digit` at each 0-based index of the values text.
std::string With(std::initializer_list<std::pair<int, char>> cells) {
    // Each pair is a 0-based index into the 81-character values text, row by row, so 54 = 6 * 9 is
    // the first cell of the seventh row; an index must be below 81, as operator[] does not check
    // it.
    std::string board = kPuzzle;
    for (const auto& [at, digit] : cells) board[static_cast<std::size_t>(at)] = digit;
    return board;
}

// The default is the length the check takes, filled with the mark-free '0'; the cases with one
// character more or less, or filled with '2', are texts the check must drop.
std::string Marks(std::size_t size = kMarksTextSize, char fill = '0') {
    return std::string(size, fill);
}

TEST(KeptGameCheck, TakesWhatTheGameCouldHaveKeptAndDropsTheRest) {
    std::string someMarks = Marks();
    // Nine characters per cell, so 9 + 2 is the third character of the second cell.
    someMarks[9 + 2] = '1';  // cell 2 of row 1, digit 3
    // Each case pairs a stored game with whether the check must hand it back; `what` names the
    // case in a failing assertion's trace.
    const struct {
        const char* what;
        storage::KeptGame kept;
        bool taken;
    } cases[] = {
        {"the right digit entered", {With({{1, '8'}}), Marks(), milliseconds(5000)}, true},
        {"a wrong digit the rules allow", {With({{1, '2'}}), someMarks, milliseconds(0)}, true},
        {"no entry at all", {kPuzzle, Marks(), milliseconds(1)}, true},
        {"two 6s in row 1", {With({{7, '6'}}), Marks(), milliseconds(5000)}, false},
        {"two 6s in column 1", {With({{54, '6'}}), Marks(), milliseconds(5000)}, false},
        {"two 4s in the first box", {With({{18, '4'}}), Marks(), milliseconds(5000)}, false},
        {"two entered 7s in row 1",
         {With({{1, '7'}, {7, '7'}}), Marks(), milliseconds(5000)},
         false},
        {"a given changed", {With({{0, '7'}}), Marks(), milliseconds(5000)}, false},
        {"a given gone", {With({{0, '0'}}), Marks(), milliseconds(5000)}, false},
        {"a full board, solved", {kSolution, Marks(), milliseconds(5000)}, false},
        {"a board of 80 values", {kPuzzle.substr(1), Marks(), milliseconds(5000)}, false},
        {"a board with a letter", {With({{1, 'x'}}), Marks(), milliseconds(5000)}, false},
        {"no board", {"", Marks(), milliseconds(5000)}, false},
        {"marks one short",
         {With({{1, '8'}}), Marks(kMarksTextSize - 1), milliseconds(5000)},
         false},
        {"marks one long",
         {With({{1, '8'}}), Marks(kMarksTextSize + 1), milliseconds(5000)},
         false},
        {"marks of another alphabet",
         {With({{1, '8'}}), Marks(kMarksTextSize, '2'), milliseconds(5000)},
         false},
        {"no marks", {With({{1, '8'}}), "", milliseconds(5000)}, false},
        {"a time below zero", {With({{1, '8'}}), Marks(), milliseconds(-1)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case is checked against the same Easy 1 puzzle that kPuzzle spells out.
        const std::optional<CheckedGame> checked = CheckKeptGame(Easy0001(), c.kept);
        ASSERT_EQ(checked.has_value(), c.taken);
        // A dropped game leaves nothing to compare; a taken one must come back with its board,
        // marks and time exactly as stored.
        if (!checked) continue;
        EXPECT_EQ(ValuesText(checked->board), c.kept.board);
        EXPECT_EQ(checked->marks, c.kept.marks);
        EXPECT_EQ(checked->played, c.kept.played);
    }
}

}  // namespace
}  // namespace vantrel::progress
