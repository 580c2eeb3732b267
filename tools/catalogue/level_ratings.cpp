// Figures are taken over numbers 1..1000: the turned half rates the same and would only count
// every puzzle twice.
#include "level_ratings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "level_file.h"
#include "parallel.h"
#include "engine/logic/solver.h"

namespace vantrel::catalogue {

namespace {

// Gives each value its 0-based position in sorted order, with a run of equal values all taking the
// mean of the run's positions. For example, {5, 3, 5, 1} sorts to 1, 3, 5, 5, so the ranks are
// {2.5, 1, 2.5, 0}. Starting at 0 instead of 1 does not change the correlation built on these
// ranks.
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = (static_cast<double>(i + j)) / 2;
        i = j + 1;
    }
    return ranks;
}

// Only the first kBaseCount entries count, and unrated puzzles are dropped, so the result can be
// shorter than the level.
std::vector<double> BaseValues(const LevelRatings& level, double Rating::*field) {
    std::vector<double> values;
    for (std::size_t i = 0; i < level.ratings.size() && i < kBaseCount; ++i) {
        if (level.ratings[i]) values.push_back((*level.ratings[i]).*field);
    }
    return values;
}

}  // namespace

// Each task writes only its own slot of `ratings`, so the tasks share no entry.
std::vector<std::optional<Rating>> RateAll(const std::vector<Grid>& puzzles) {
    std::vector<std::optional<Rating>> ratings(puzzles.size());
    ParallelFor(puzzles.size(), [&](std::size_t i) { ratings[i] = Rate(puzzles[i]); });
    return ratings;
}

// A file that cannot be read or holds a bad line throws from ReadLevelFile and stops the whole
// call. searchNodes is sized to match puzzles, so an index i means the same puzzle in all three
// vectors.
std::array<LevelRatings, 4> RateLevels(const std::string& folder) {
    std::array<LevelRatings, 4> levels;
    for (int level = 0; level < 4; ++level) {
        LevelRatings& l = levels[static_cast<std::size_t>(level)];
        l.puzzles = ReadLevelFile(folder, level);
        l.ratings = RateAll(l.puzzles);
        l.searchNodes.resize(l.puzzles.size());
        ParallelFor(l.puzzles.size(),
                    [&](std::size_t i) { l.searchNodes[i] = SearchNodes(l.puzzles[i]); });
    }
    return levels;
}

double Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank: with 10 values, 50% gives rank 5 and so index 4, the fifth smallest. A percent
    // of 0 gives rank 0, which maps to index 0, the minimum. The min below keeps a rank past the
    // end on the last value.
    const double rank = std::ceil(percent / 100 * static_cast<double>(values.size()));
    const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

// Pearson's correlation taken on the ranks. It walks `a`'s length, so `b` must be at least as
// long; the callers build both in step. With no values, both sums stay 0 and the result is 0.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::vector<double> ra = Ranks(a);
    const std::vector<double> rb = Ranks(b);
    const double n = static_cast<double>(ra.size());
    const double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / n;
    const double mb = std::accumulate(rb.begin(), rb.end(), 0.0) / n;
    double both = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        both += (ra[i] - ma) * (rb[i] - mb);
        aa += (ra[i] - ma) * (ra[i] - ma);
        bb += (rb[i] - mb) * (rb[i] - mb);
    }
    return aa == 0 || bb == 0 ? 0 : both / std::sqrt(aa * bb);
}

LevelSummary Summarize(const LevelRatings& level) {
    return SummarizeTogether({&level});
}

LevelSummary SummarizeTogether(const std::vector<const LevelRatings*>& levels) {
    LevelSummary summary;
    std::vector<double> values, openness, search;
    for (const LevelRatings* level : levels) {
        // The three vectors are pushed together, so position k in each holds the same puzzle and
        // the correlations pair like with like. Unrated puzzles are only counted.
        for (std::size_t i = 0; i < level->ratings.size() && i < kBaseCount; ++i) {
            const std::optional<Rating>& r = level->ratings[i];
            if (!r) {
                ++summary.unrated;
                continue;
            }
            values.push_back(r->value);
            openness.push_back(r->openness);
            search.push_back(static_cast<double>(level->searchNodes[i]));
        }
    }
    for (std::size_t i = 0; i < kPercentiles.size(); ++i) {
        summary.percentiles[i] = Percentile(values, kPercentiles[i]);
    }
    summary.opennessCorrelation = RankCorrelation(values, openness);
    summary.searchCorrelation = RankCorrelation(values, search);
    return summary;
}

// The comparisons are strict, so ties between the levels are not counted. For example, with lower
// {1, 4, 6} and upper {5, 7, 9}, only 6 lies above 5 and only 5 lies below 6, giving 1 and 1.
Overlap OverlapOf(const LevelRatings& lower, const LevelRatings& upper) {
    const std::vector<double> low = BaseValues(lower, &Rating::value);
    const std::vector<double> high = BaseValues(upper, &Rating::value);
    Overlap overlap;
    if (low.empty() || high.empty()) return overlap;
    const double upperLowest = *std::min_element(high.begin(), high.end());
    const double lowerHighest = *std::max_element(low.begin(), low.end());
    for (const double v : low) overlap.lowerAbove += v > upperLowest ? 1 : 0;
    for (const double v : high) overlap.upperBelow += v < lowerHighest ? 1 : 0;
    return overlap;
}

}  // namespace vantrel::catalogue
