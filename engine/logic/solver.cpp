// Depth-first search on bit masks, always branching on the empty cell with the fewest options.
// Fast enough to test uniqueness thousands of times per second, which generation relies on.
#include "solver.h"

#include <algorithm>
#include <bit>

namespace vantrel::logic {

namespace {

struct Search {
    Grid cells{};
    Mask rows[9]{}, columns[9]{}, boxes[9]{};
    int found = 0;
    int limit = 1;
    long nodes = 0;
    Grid first{};
    std::mt19937_64* random = nullptr;  // set: try digits in random order

    bool Load(const Grid& puzzle) {
        for (int cell = 0; cell < 81; ++cell) {
            const int v = puzzle[cell];
            if (v == 0) continue;
            const Mask bit = static_cast<Mask>(1u << v);
            if ((rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]) & bit) {
                return false;
            }
            Set(cell, v);
        }
        return true;
    }

    void Set(int cell, int v) {
        const Mask bit = static_cast<Mask>(1u << v);
        cells[cell] = static_cast<std::uint8_t>(v);
        rows[RowOf(cell)] |= bit;
        columns[ColumnOf(cell)] |= bit;
        boxes[BoxOf(cell)] |= bit;
    }

    void Clear(int cell, int v) {
        const Mask bit = static_cast<Mask>(~(1u << v));
        cells[cell] = 0;
        rows[RowOf(cell)] &= bit;
        columns[ColumnOf(cell)] &= bit;
        boxes[BoxOf(cell)] &= bit;
    }

    Mask Options(int cell) const {
        return kAllDigits & ~(rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]);
    }

    void Run() {
        ++nodes;
        int best = -1;
        Mask bestOptions = 0;
        int bestCount = 10;
        for (int cell = 0; cell < 81 && bestCount > 1; ++cell) {
            if (cells[cell] != 0) continue;
            const Mask options = Options(cell);
            const int count = std::popcount(options);
            if (count == 0) return;
            if (count < bestCount) {
                best = cell;
                bestOptions = options;
                bestCount = count;
            }
        }
        if (best < 0) {
            if (found++ == 0) first = cells;
            return;
        }
        int digits[9];
        int n = 0;
        for (int d = 1; d <= 9; ++d) {
            if (bestOptions & (1u << d)) digits[n++] = d;
        }
        if (random != nullptr) std::shuffle(digits, digits + n, *random);
        for (int i = 0; i < n && found < limit; ++i) {
            Set(best, digits[i]);
            Run();
            Clear(best, digits[i]);
        }
    }
};

}  // namespace

int CountSolutions(const Grid& puzzle, int limit) {
    Search search;
    search.limit = limit;
    if (!search.Load(puzzle)) return 0;
    search.Run();
    return search.found;
}

Solutions FindSolutions(const Grid& puzzle, int limit) {
    Search search;
    search.limit = limit;
    if (!search.Load(puzzle)) return {};
    search.Run();
    return {search.found, search.first};
}

long SearchNodes(const Grid& puzzle) {
    Search search;
    search.limit = 2;
    if (!search.Load(puzzle)) return 0;
    search.Run();
    return search.nodes;
}

std::optional<Grid> Solve(const Grid& puzzle) {
    Search search;
    if (!search.Load(puzzle)) return std::nullopt;
    search.Run();
    if (search.found == 0) return std::nullopt;
    return search.first;
}

Grid RandomSolution(std::mt19937_64& random) {
    Search search;
    search.random = &random;
    search.Run();
    return search.first;
}

}  // namespace vantrel::logic
