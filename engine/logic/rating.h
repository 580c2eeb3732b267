// The difficulty rating: one number per puzzle from the grader's solve path, so that within a
// level the puzzles can be put in the order a player feels them climb. See README.md.
#pragma once

#include <optional>
#include <vector>

#include "grader.h"

namespace vantrel::logic {

struct Rating {
    double value = 0;     // hardest + kEffortScale * log2(1 + effort)
    double hardest = 0;   // weight of the hardest round
    double effort = 0;    // the whole path, in scans of the board
    double openness = 0;  // the check: cells a single fills, averaged over every point of the path
    Technique hardestTechnique = Technique::NakedSingle;
};

inline constexpr double kEffortScale = 0.5;

// What one round weighs; a singles round weighs 1 whatever its width.
double WeightOf(const Round& round);
// What one round costs: a singles round 1/available (a scan finds one of them), any other round
// its weight.
double CostOf(const Round& round);

Rating RatePath(const std::vector<Round>& path);
// Nothing for a puzzle without exactly one solution.
std::optional<Rating> Rate(const Grid& puzzle);

}  // namespace vantrel::logic
