// Board analysis: recomputes every cell's candidates and the board totals from the digits alone,
// and the one-move look-ahead that cell entry uses for its dead-end warning.
#pragma once

#include "board.h"

namespace vantrel {

// What an analysis tells the window: the totals behind its counters and number-pad hints.
struct BoardAnalysis {
    int filledCount = 0;
    bool solved = false;
    OneToNine<int> digitCount{};  // how many cells hold each digit
    bool operator==(const BoardAnalysis&) const = default;
};

// Each clears in cell (x, y) the flags of the digits held in one of its units and returns how many
// flags went from true to false, so a digit seen twice is counted once.
int ClearInColumn(TBoard& board, int x, int y);
int ClearInRow(TBoard& board, int x, int y);
int ClearInBox(TBoard& board, int x, int y);

BoardAnalysis AnalyseBoard(TBoard& board);

struct MoveTest {
    bool safe = false;
    BoardAnalysis analysis;  // the final analysis, of the board as it was before the call
};

// Would putting v (0 clears) into cell (c, r) leave every empty cell a candidate? The board's
// values are unchanged on return and its derived data is that of a fresh analysis.
MoveTest MoveIsSafe(TBoard& board, int c, int r, int v);

}  // namespace vantrel
