// The board's view of the logic's backtracking search: one solver for the game, printing and the
// catalogue tool, so the answer pages and the catalogue can never disagree.
#include "solver.h"

#include "logic/solver.h"

namespace vantrel {

SolveResult SolvePuzzle(const TBoard& puzzle) {
    SolveResult result;
    logic::Grid grid{};
    bool inRange = true;
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            const int v = puzzle[x][y].Value;
            result.board[x][y].Value = v;
            inRange = inRange && v >= 0 && v <= 9;
            if (inRange) grid[(y - 1) * 9 + (x - 1)] = static_cast<std::uint8_t>(v);
        }
    }
    if (!inRange) return result;
    const logic::Solutions found = logic::FindSolutions(grid, 2);
    result.solutions = found.count;
    if (found.count == 0) return result;
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            result.board[x][y].Value = found.first[(y - 1) * 9 + (x - 1)];
        }
    }
    return result;
}

}  // namespace vantrel
