// A human-style solver that grades a puzzle. In each round it applies the simplest technique that
// makes progress, everywhere it applies at once; the rounds are the solve path, and the hardest
// technique on it is the puzzle's difficulty.
#pragma once

#include <string>
#include <vector>

#include "techniques.h"

namespace vantrel::logic {

// One round of the path.
struct Round {
    Technique technique;
    int available = 0;  // singles rounds: the cells a single would fill at that point
    int depth = 0;      // contradiction rounds: how many rounds the shortest refutation took
};

struct Step {
    Technique technique;
    std::string text;  // NoteOf(finding) after the technique's name
    Finding finding;
};

struct Grading {
    bool solved = false;
    bool contradiction = false;  // the puzzle has no solution
    // The hardest technique used; techniques are ordered so that this also gives the tier.
    Technique hardestTechnique = Technique::NakedSingle;
    Grid result{};
    std::array<Mask, 81> candidates{};  // of the cells still empty at the end
    std::vector<Round> path;
    std::vector<Step> steps;  // only when asked for

    // The level the puzzle belongs to, for a grading with the Difficult ceiling.
    Tier hardest() const { return TierOf(hardestTechnique); }
    Tier tier() const { return solved ? hardest() : Tier::Extreme; }
};

// The simplest technique up to `ceiling` that finds anything in `state`, all it finds in `found`
// (cleared first); false when none does.
bool FindSimplest(const SolveState& state, Tier ceiling, Deduction& found, Round& round);

// Uses only techniques up to `ceiling`. With the Extreme ceiling every puzzle with exactly one
// solution is solved.
Grading Grade(const Grid& puzzle, Tier ceiling = Tier::Difficult, bool recordSteps = false);

}  // namespace vantrel::logic
