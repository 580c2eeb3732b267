// Putting a catalogue in rating order: within each level the numbers 1..1000 climb, and
// 1001..2000 repeat them turned. Easy 1 keeps its number, so it must be the gentlest Easy.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/logic/rating.h"

namespace vantrel::catalogue {

// The game's solving logic (Grid, Tier, Technique, Grade, Rate, ...) is the tool's vocabulary.
using namespace logic;

// Indexes of `puzzles` in rating order, ties in the order of the puzzle texts. With
// `keepFirst`, index 0 comes first; the caller sees to it that nothing rates below it.
std::vector<std::size_t> RatingOrder(const std::vector<Grid>& puzzles,
                                     const std::vector<Rating>& ratings, bool keepFirst);

struct OrderReport {
    int replaced = 0;      // Easy puzzles gentler than Easy 1, replaced by new ones
    double easyFloor = 0;  // Easy 1's rating
};

// Rewrites the four level files of `folder` in rating order. Easy puzzles rated below Easy 1 are
// replaced by new Easy puzzles (drawn from `seed`) rated at least as high and unlike any puzzle
// of the catalogue in any turn. std::runtime_error when a puzzle has no single solution.
OrderReport OrderCatalogue(const std::string& folder, std::uint64_t seed,
                           const std::function<void(int done, int count)>& progress);

}  // namespace vantrel::catalogue
