// The level files are read whole and written whole; only numbers 1..1000 are rated and sorted,
// the turns are made anew from them.
#include "ordering.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "generator.h"
#include "level_file.h"
#include "level_ratings.h"

namespace vantrel::catalogue {

namespace {

std::vector<Rating> RatedOrThrow(const std::vector<Grid>& puzzles, int level) {
    std::vector<Rating> ratings;
    const std::vector<std::optional<Rating>> rated = RateAll(puzzles);
    for (std::size_t i = 0; i < rated.size(); ++i) {
        if (!rated[i]) {
            throw std::runtime_error(LevelFileName(level) + " line " + std::to_string(i + 1) +
                                     ": no single solution, cannot be rated");
        }
        ratings.push_back(*rated[i]);
    }
    return ratings;
}

// The grid is taken by value and rotated in place, so the caller's copy is untouched. The loop
// inserts the original and its three counter-clockwise turns; the fourth rotation is computed but
// never inserted.
void AddEveryTurn(Grid grid, std::set<Grid>& known) {
    for (int turn = 0; turn < 4; ++turn) {
        known.insert(grid);
        grid = RotateCounterClockwise(grid);
    }
}

// Replaces the Easy puzzles rated below Easy 1 in place; returns how many.
int RaiseEasyFloor(std::vector<Grid>& easy, std::vector<Rating>& ratings,
                   const std::set<Grid>& elsewhere, std::uint64_t seed,
                   const std::function<void(int, int)>& progress) {
    // Index 0 is never gentle, because its value is never below itself. `known` starts with the
    // other levels in every turn and adds every Easy puzzle that stays, so a replacement can
    // repeat none of them. The gentle puzzles are left out because they are about to go.
    std::vector<std::size_t> gentle;
    std::set<Grid> known = elsewhere;
    for (std::size_t i = 0; i < easy.size(); ++i) {
        if (ratings[i].value < ratings[0].value)
            gentle.push_back(i);
        else
            AddEveryTurn(easy[i], known);
    }
    // With nothing to replace, no puzzles are generated and the seed goes unused.
    if (gentle.empty()) return 0;
    const double floor = ratings[0].value;
    const int count = static_cast<int>(gentle.size());
    // The filter accepts only puzzles that Rate can rate, that rate at least `floor`, and that are
    // not in `known`. Progress is reported as done out of `count`.
    const std::vector<Grid> fresh = GeneratePuzzles(
        Tier::Easy, count, seed, [&](int done) { progress(done, count); },
        [&](const Grid& p) {
            const std::optional<Rating> r = Rate(p);
            return r && r->value >= floor && !known.count(p);
        });
    // Each fresh puzzle takes one gentle slot and is rated again, so `ratings` stays parallel to
    // `easy`. The dereference relies on the filter having accepted only rateable puzzles.
    for (std::size_t k = 0; k < gentle.size(); ++k) {
        easy[gentle[k]] = fresh[k];
        ratings[gentle[k]] = *Rate(fresh[k]);
    }
    return count;
}

}  // namespace

// Starts from the identity order and sorts it by rating value, breaking ties by comparing the
// grids, so the result does not depend on the order of the file. For example, ratings {2.0, 1.5,
// 3.0} give {1, 0, 2}, or {0, 1, 2} with keepFirst.
std::vector<std::size_t> RatingOrder(const std::vector<Grid>& puzzles,
                                     const std::vector<Rating>& ratings, bool keepFirst) {
    std::vector<std::size_t> order(puzzles.size());
    std::iota(order.begin(), order.end(), 0);
    // The empty check keeps begin() + 1 from passing end() when keepFirst is set on an empty list.
    const auto from = keepFirst && !order.empty() ? order.begin() + 1 : order.begin();
    std::sort(from, order.end(), [&](std::size_t a, std::size_t b) {
        if (ratings[a].value != ratings[b].value) return ratings[a].value < ratings[b].value;
        return puzzles[a] < puzzles[b];
    });
    return order;
}

// Only the first kBaseCount lines of each file are kept and rated, and WriteLevelFile is given
// just those, sorted. Every line of Hard and above, in every turn, joins `notEasy` so that no
// replacement Easy puzzle can match them.
OrderReport OrderCatalogue(const std::string& folder, std::uint64_t seed,
                           const std::function<void(int, int)>& progress) {
    std::array<std::vector<Grid>, 4> base;
    std::array<std::vector<Rating>, 4> ratings;
    std::set<Grid> notEasy;
    for (int level = 0; level < 4; ++level) {
        std::vector<Grid> all = ReadLevelFile(folder, level);
        if (all.size() != 2 * kBaseCount) {
            throw std::runtime_error(LevelFileName(level) + ": not " +
                                     std::to_string(2 * kBaseCount) + " lines");
        }
        base[level].assign(all.begin(), all.begin() + kBaseCount);
        ratings[level] = RatedOrThrow(base[level], level);
        if (level > 0) {
            for (const Grid& p : base[level]) AddEveryTurn(p, notEasy);
        }
    }
    // This check runs before any file is written, so a moved Easy 1 leaves the whole catalogue
    // untouched.
    if (FormatLine(base[0][0]) != kEasy0001) throw std::runtime_error("easy.txt: line 1 moved");

    OrderReport report;
    report.easyFloor = ratings[0][0].value;
    report.replaced = RaiseEasyFloor(base[0], ratings[0], notEasy, seed, progress);
    for (int level = 0; level < 4; ++level) {
        std::vector<Grid> ordered;
        // Only Easy (level 0) keeps its first puzzle in place.
        for (const std::size_t i : RatingOrder(base[level], ratings[level], level == 0)) {
            ordered.push_back(base[level][i]);
        }
        WriteLevelFile(folder, level, ordered);
    }
    return report;
}

}  // namespace vantrel::catalogue
