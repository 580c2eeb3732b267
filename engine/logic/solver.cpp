// Depth-first search on bit masks, always branching on the empty cell with the fewest options.
// Fast enough to test uniqueness thousands of times per second, which generation relies on.
// Counting and solving also look at houses: a digit with no place left ends a branch, and one
// with a single place is taken first. Without that, a pasted puzzle that has no solution can keep
// the cell-only search busy for seconds. The node count that rates the catalogue and the random
// grids of the generator keep the cell-only search, so both give what they always gave.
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
    long budget = 0;  // 0: none
    Grid first{};
    std::mt19937_64* random = nullptr;  // set: try digits in random order
    bool houses = true;                 // look for dead digits and hidden singles in houses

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

    // Branches on a house's digit instead of a cell when that digit has fewer places left than
    // the best cell has options (a hidden single is one place); false when some digit has no
    // place left in a house that still lacks it. `place` then lists the places, `count` of them.
    bool HouseChoice(const Mask (&options)[81], int& bestCount, int& digit, int (&place)[9]) const {
        const auto& units = Units();
        for (int unit = 0; unit < 27; ++unit) {
            const auto& houseCells = units[static_cast<std::size_t>(unit)];
            Mask placed = 0;
            for (int cell : houseCells) placed |= static_cast<Mask>(1u << cells[cell]);
            for (int d = 1; d <= 9; ++d) {
                const Mask bit = static_cast<Mask>(1u << d);
                if (placed & bit) continue;
                int count = 0;
                int where[9];
                for (int cell : houseCells) {
                    if (cells[cell] == 0 && (options[cell] & bit)) where[count++] = cell;
                }
                if (count == 0) return false;
                if (count < bestCount) {
                    bestCount = count;
                    digit = d;
                    std::copy(where, where + count, place);
                }
            }
        }
        return true;
    }

    Mask Options(int cell) const {
        return kAllDigits & ~(rows[RowOf(cell)] | columns[ColumnOf(cell)] | boxes[BoxOf(cell)]);
    }

    bool OutOfBudget() const { return budget > 0 && nodes > budget; }

    void Run() {
        if (++nodes, OutOfBudget()) return;
        int best = -1;
        Mask bestOptions = 0;
        int bestCount = 10;
        Mask options[81];
        for (int cell = 0; cell < 81 && (houses || bestCount > 1); ++cell) {
            if (cells[cell] != 0) continue;
            options[cell] = Options(cell);
            const int count = std::popcount(options[cell]);
            if (count == 0) return;
            if (count < bestCount) {
                best = cell;
                bestOptions = options[cell];
                bestCount = count;
            }
        }
        if (best < 0) {
            if (found++ == 0) first = cells;
            return;
        }
        if (houses && bestCount > 1) {
            int digit = 0;
            int place[9];
            const int cellCount = bestCount;
            if (!HouseChoice(options, bestCount, digit, place)) return;
            if (bestCount < cellCount) {
                for (int i = 0; i < bestCount && found < limit && !OutOfBudget(); ++i) {
                    Set(place[i], digit);
                    Run();
                    Clear(place[i], digit);
                }
                return;
            }
        }
        int digits[9];
        int n = 0;
        for (int d = 1; d <= 9; ++d) {
            if (bestOptions & (1u << d)) digits[n++] = d;
        }
        if (random != nullptr) std::shuffle(digits, digits + n, *random);
        for (int i = 0; i < n && found < limit && !OutOfBudget(); ++i) {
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

Solutions FindSolutions(const Grid& puzzle, int limit, long nodeBudget) {
    Search search;
    search.limit = limit;
    search.budget = nodeBudget;
    if (!search.Load(puzzle)) return {};
    search.Run();
    return {search.found, search.first, search.found >= limit || !search.OutOfBudget()};
}

long SearchNodes(const Grid& puzzle) {
    Search search;
    search.limit = 2;
    search.houses = false;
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
    search.houses = false;
    search.Run();
    return search.first;
}

}  // namespace vantrel::logic
