// Weights put each technique class on its own step of the scale: a player who lacks a technique
// is stopped by it however easy the rest is. Within a class, effort decides.
#include "rating.h"

#include <algorithm>
#include <cmath>

namespace vantrel::logic {

namespace {

double TechniqueWeight(Technique technique) {
    static const double weights[kTechniqueCount] = {
        1.0, 1.0,                      // naked, hidden single
        2.0, 2.2, 2.5, 2.8, 3.0, 3.2,  // pointing, claiming, pairs, triples
        4.0, 4.2, 4.4, 4.6, 4.8, 5.0,  // X-wing, XY-wing, XYZ-wing, swordfish, quads
        6.0, 7.5, 9.0,                 // contradiction chain, net, trial
    };
    return weights[static_cast<int>(technique)];
}

}  // namespace

double WeightOf(const Round& round) {
    const double weight = TechniqueWeight(round.technique);
    // A longer run of consequences is harder to hold in mind; each round adds less than the one
    // before, so a chain never outweighs a net, nor a net a trial.
    if (round.technique == Technique::ContradictionChain ||
        round.technique == Technique::ContradictionNet) {
        return weight + 1.5 * (1.0 - 1.0 / std::max(1, round.depth));
    }
    return weight;
}

double CostOf(const Round& round) {
    if (TierOf(round.technique) == Tier::Easy) return 1.0 / std::max(1, round.available);
    return WeightOf(round);
}

Rating RatePath(const std::vector<Round>& path) {
    Rating rating;
    double available = 0;
    for (const Round& round : path) {
        rating.hardest = std::max(rating.hardest, WeightOf(round));
        rating.effort += CostOf(round);
        rating.hardestTechnique = std::max(rating.hardestTechnique, round.technique);
        available += round.available;
    }
    if (!path.empty()) rating.openness = available / static_cast<double>(path.size());
    rating.value = rating.hardest + kEffortScale * std::log2(1.0 + rating.effort);
    return rating;
}

std::optional<Rating> Rate(const Grid& puzzle) {
    const Grading grading = Grade(puzzle, Tier::Extreme);
    if (!grading.solved) return std::nullopt;
    return RatePath(grading.path);
}

}  // namespace vantrel::logic
