// The ratings of a whole catalogue and the figures that describe them: percentiles per level,
// how the levels' ranges meet, and how well the rating agrees with two plain signals.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/logic/rating.h"

namespace vantrel::catalogue {

// The game's solving logic (Grid, Tier, Technique, Grade, Rate, ...) is the tool's vocabulary.
using namespace logic;

struct LevelRatings {
    std::vector<Grid> puzzles;  // as the file holds them
    std::vector<std::optional<Rating>> ratings;
    std::vector<long> searchNodes;  // the plain search's effort, the second signal
};

// Every puzzle of one list, rated side by side on all cores.
std::vector<std::optional<Rating>> RateAll(const std::vector<Grid>& puzzles);

// Reads and rates the four level files of `folder`.
std::array<LevelRatings, 4> RateLevels(const std::string& folder);

// Nearest-rank percentile of `values` (0..100); 0 for no values.
double Percentile(std::vector<double> values, double percent);

// Spearman's rank correlation, ties taking their mean rank; 0 when either side is constant.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b);

inline constexpr std::array<double, 5> kPercentiles{0, 10, 50, 90, 100};

struct LevelSummary {
    std::array<double, 5> percentiles{};  // at kPercentiles
    // Against the rating: cells open to singles along the path (expected negative) and the
    // plain search's effort (expected positive).
    double opennessCorrelation = 0;
    double searchCorrelation = 0;
    int unrated = 0;
};

// Over the first 1000 puzzles; the turned half repeats them.
LevelSummary Summarize(const LevelRatings& level);
// The same over several levels taken as one set.
LevelSummary SummarizeTogether(const std::vector<const LevelRatings*>& levels);

struct Overlap {
    int lowerAbove = 0;  // puzzles of the lower level rated above the upper level's lowest
    int upperBelow = 0;  // puzzles of the upper level rated below the lower level's highest
};

Overlap OverlapOf(const LevelRatings& lower, const LevelRatings& upper);

}  // namespace vantrel::catalogue
