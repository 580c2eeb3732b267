// Generation runs per index from its own seed, so the result does not depend on how the work was
// shared between threads.
#include "generator.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>

#include "parallel.h"
#include "engine/logic/solver.h"

namespace vantrel::catalogue {

namespace {

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::array<int, 81> ShuffledCells(std::mt19937_64& random) {
    std::array<int, 81> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), random);
    return cells;
}

// Removes givens while the level's techniques still finish the puzzle. Keeps the last state
// that needs exactly the level and lies in its range, stopping early at a drawn target count.
std::optional<Grid> DigWithin(Tier level, std::mt19937_64& random) {
    const GivenRange range = GivensFor(level);
    const int target = std::uniform_int_distribution<int>(range.fewest, range.most)(random);
    Grid puzzle = RandomSolution(random);
    int givens = 81;
    std::optional<Grid> kept;
    for (const int cell : ShuffledCells(random)) {
        const std::uint8_t saved = puzzle[cell];
        puzzle[cell] = 0;
        const Grading grading = Grade(puzzle, level);
        if (!grading.solved) {
            puzzle[cell] = saved;
            continue;
        }
        --givens;
        if (grading.hardest() == level && givens <= range.most && givens >= range.fewest) {
            kept = puzzle;
            if (givens <= target) break;
        }
    }
    return kept;
}

// A minimal puzzle: every given is needed for uniqueness. Kept when our techniques can't finish it.
std::optional<Grid> DigMinimalExtreme(std::mt19937_64& random) {
    Grid puzzle = RandomSolution(random);
    for (const int cell : ShuffledCells(random)) {
        const std::uint8_t saved = puzzle[cell];
        puzzle[cell] = 0;
        if (CountSolutions(puzzle, 2) != 1) puzzle[cell] = saved;
    }
    if (Grade(puzzle, Tier::Difficult).solved) return std::nullopt;
    return puzzle;
}

}  // namespace

GivenRange GivensFor(Tier level) {
    switch (level) {
        case Tier::Easy:
            return {30, 45};
        case Tier::Medium:
            return {24, 34};
        case Tier::Difficult:
            return {22, 30};
        case Tier::Extreme:
            break;
    }
    return {17, 81};
}

Grid GeneratePuzzle(Tier level, std::uint64_t seed, int index) {
    std::mt19937_64 random(Mix(seed ^ Mix(static_cast<std::uint64_t>(level) * 1000003u + index)));
    // Extreme keeps the sparsest of eight finds, to push its given counts down.
    std::optional<Grid> best;
    const int finds = level == Tier::Extreme ? 8 : 1;
    for (int found = 0; found < finds;) {
        const std::optional<Grid> puzzle =
            level == Tier::Extreme ? DigMinimalExtreme(random) : DigWithin(level, random);
        if (!puzzle) continue;
        ++found;
        if (!best || GivenCount(*puzzle) < GivenCount(*best)) best = puzzle;
    }
    return *best;
}

std::vector<Grid> GeneratePuzzles(Tier level, int count, std::uint64_t seed,
                                  const std::function<void(int)>& progress, const Accept& accept) {
    // Slot i draws indexes i, i + count, i + 2 count, ...: the same puzzles whatever the threads.
    std::vector<Grid> puzzles(static_cast<std::size_t>(count));
    std::vector<int> draws(static_cast<std::size_t>(count), 0);
    auto draw = [&](std::size_t i) {
        do {
            puzzles[i] = GeneratePuzzle(level, seed, static_cast<int>(i) + draws[i]++ * count);
        } while (accept && !accept(puzzles[i]));
    };
    std::atomic<int> done{0};
    std::mutex report;
    ParallelFor(puzzles.size(), [&](std::size_t i) {
        draw(i);
        const int finished = ++done;
        const std::lock_guard lock(report);
        progress(finished);
    });
    // A repeat is astronomically rare; the later slot draws again, in order.
    std::set<Grid> seen;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        while (!seen.insert(puzzles[i]).second) draw(i);
    }
    return puzzles;
}

}  // namespace vantrel::catalogue
