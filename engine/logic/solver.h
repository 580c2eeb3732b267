// A plain backtracking solver: how many solutions a puzzle has (up to a limit), and random full
// grids for the generator. It knows nothing of human techniques; see grader.h for those.
#pragma once

#include <optional>
#include <random>

#include "grid.h"

namespace vantrel::logic {

// Counts solutions, stopping once `limit` are found. Inconsistent givens give 0.
int CountSolutions(const Grid& puzzle, int limit = 2);

struct Solutions {
    int count = 0;         // up to the limit
    Grid first{};          // the first one found, when count > 0
    bool settled = true;   // false: the node budget ran out first, and count is only a floor
};

// The count and the first solution from one search. A puzzle typed or pasted by the player can
// have no solution yet need a search of minutes to show it; `nodeBudget` (0: none) bounds it.
Solutions FindSolutions(const Grid& puzzle, int limit = 2, long nodeBudget = 0);

// How many positions the search visits to settle uniqueness: a measure of the puzzle that
// knows nothing of human techniques.
long SearchNodes(const Grid& puzzle);

// The first solution found, if any.
std::optional<Grid> Solve(const Grid& puzzle);

// A complete valid grid drawn at random.
Grid RandomSolution(std::mt19937_64& random);

}  // namespace vantrel::logic
