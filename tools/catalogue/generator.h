// Puzzle generation: dig givens out of a random full grid while the puzzle stays within reach of
// its level's techniques, and keep it when it ends at exactly that level.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/logic/grader.h"

namespace vantrel::catalogue {

// The game's solving logic (Grid, Tier, Technique, Grade, Rate, ...) is the tool's vocabulary.
using namespace logic;

struct GivenRange {
    int fewest;
    int most;
};

// Given counts each level keeps to; Extreme is minimal instead and takes what it reaches.
GivenRange GivensFor(Tier level);

// One puzzle of the level. The same (seed, level, index) always gives the same puzzle.
Grid GeneratePuzzle(Tier level, std::uint64_t seed, int index);

// Accepts or refuses a generated puzzle; called from several threads at once.
using Accept = std::function<bool(const Grid&)>;

// `count` puzzles of the level, spread over all cores; `progress` hears the number done.
// Each slot draws until `accept` (when given) takes a puzzle; duplicates within the set are
// drawn again, so the result holds `count` different puzzles.
std::vector<Grid> GeneratePuzzles(Tier level, int count, std::uint64_t seed,
                                  const std::function<void(int)>& progress,
                                  const Accept& accept = {});

}  // namespace vantrel::catalogue
