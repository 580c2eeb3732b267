// A human-style solver that grades a puzzle: it always applies the simplest technique that makes
// progress, so the hardest technique it had to use is the puzzle's difficulty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grid.h"

namespace vantrel::catalogue {

// In order of preference; the tier of each decides the level it stands for.
enum class Technique {
    NakedSingle,
    HiddenSingle,
    Pointing,
    Claiming,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    XWing,
    XYWing,
    XYZWing,
    Swordfish,
    NakedQuad,
    HiddenQuad,
};

// Easy: singles. Medium: locked candidates, pairs and triples. Difficult: fish, wings, quads.
// Extreme: none of these finish the puzzle.
enum class Tier { Easy, Medium, Difficult, Extreme };

Tier TierOf(Technique technique);
const char* TechniqueName(Technique technique);
// The level's name as the player sees it.
std::string_view TierName(Tier tier);

struct Step {
    Technique technique;
    std::string text;
};

struct Grading {
    bool solved = false;
    bool contradiction = false;  // the puzzle has no solution
    // The hardest technique used; techniques are ordered so that this also gives the tier.
    Technique hardestTechnique = Technique::NakedSingle;
    Grid result{};
    std::array<Mask, 81> candidates{};  // of the cells still empty at the end
    std::vector<Step> steps;            // only when asked for

    // The level the puzzle belongs to, for a grading with the Difficult ceiling.
    Tier hardest() const { return TierOf(hardestTechnique); }
    Tier tier() const { return solved ? hardest() : Tier::Extreme; }
};

// Uses only techniques up to `ceiling`.
Grading Grade(const Grid& puzzle, Tier ceiling = Tier::Difficult, bool recordSteps = false);

}  // namespace vantrel::catalogue
