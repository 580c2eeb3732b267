// Bit sets of the digits used per row, column and box; the search always fills the empty cell
// with the fewest digits left, which settles the catalogue's hardest puzzles in well under a
// millisecond.
#include "solver.h"

#include <array>
#include <bit>
#include <cstdint>

namespace vantrel {

namespace {

constexpr std::uint16_t kAllDigits = 0x3FE;  // bits 1..9

int BoxOf(int x, int y) {
    return ((y - 1) / 3) * 3 + (x - 1) / 3;
}

class Search {
public:
    // False when the givens already break a rule.
    bool Place(const TBoard& puzzle) {
        for (int x = 1; x <= kBoardSize; ++x) {
            for (int y = 1; y <= kBoardSize; ++y) {
                const int v = puzzle[x][y].Value;
                if (v < 0 || v > 9) return false;
                if (v == 0) continue;
                if ((Used(x, y) & Bit(v)) != 0) return false;
                Set(x, y, v);
            }
        }
        return true;
    }

    // Counts solutions up to two, keeping the first in result.board.
    void Run(SolveResult& result) {
        int bestX = 0, bestY = 0, bestCount = 10;
        std::uint16_t bestFree = 0;
        for (int x = 1; x <= kBoardSize && bestCount > 1; ++x) {
            for (int y = 1; y <= kBoardSize; ++y) {
                if (values_[x][y] != 0) continue;
                const std::uint16_t free = kAllDigits & ~Used(x, y);
                const int count = std::popcount(free);
                if (count < bestCount) {
                    bestX = x, bestY = y, bestCount = count, bestFree = free;
                    if (count <= 1) break;
                }
            }
        }
        if (bestCount == 10) {  // no empty cell left: a solution
            if (++result.solutions == 1) {
                for (int x = 1; x <= kBoardSize; ++x) {
                    for (int y = 1; y <= kBoardSize; ++y) result.board[x][y].Value = values_[x][y];
                }
            }
            return;
        }
        for (int v = 1; v <= 9 && result.solutions < 2; ++v) {
            if ((bestFree & Bit(v)) == 0) continue;
            Set(bestX, bestY, v);
            Run(result);
            Clear(bestX, bestY, v);
        }
    }

private:
    static std::uint16_t Bit(int v) { return static_cast<std::uint16_t>(1u << v); }
    std::uint16_t Used(int x, int y) const {
        return rows_[y - 1] | columns_[x - 1] | boxes_[BoxOf(x, y)];
    }
    void Set(int x, int y, int v) {
        values_[x][y] = v;
        rows_[y - 1] |= Bit(v);
        columns_[x - 1] |= Bit(v);
        boxes_[BoxOf(x, y)] |= Bit(v);
    }
    void Clear(int x, int y, int v) {
        values_[x][y] = 0;
        rows_[y - 1] &= ~Bit(v);
        columns_[x - 1] &= ~Bit(v);
        boxes_[BoxOf(x, y)] &= ~Bit(v);
    }

    OneToNine<OneToNine<int>> values_{};
    std::array<std::uint16_t, 9> rows_{}, columns_{}, boxes_{};
};

}  // namespace

SolveResult SolvePuzzle(const TBoard& puzzle) {
    SolveResult result;
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) result.board[x][y].Value = puzzle[x][y].Value;
    }
    Search search;
    if (!search.Place(puzzle)) return result;
    search.Run(result);
    return result;
}

}  // namespace vantrel
