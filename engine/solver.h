// The backtracking solver on board values (the logic's, see logic/solver.h): printed answer pages
// and the check of the player's digits against the solution.
#pragma once

#include "board.h"

namespace vantrel {

struct SolveResult {
    // 0 (the givens break a rule or leave no way through), 1, or 2 for "more than one".
    int solutions = 0;
    // With at least one solution: the first one found, values only; otherwise the puzzle as given.
    TBoard board{};
};

// Solves from the Value of each cell (0 empty, 1..9 a given); stops at the second solution.
// A value outside 0..9 counts as a broken rule.
SolveResult SolvePuzzle(const TBoard& puzzle);

}  // namespace vantrel
