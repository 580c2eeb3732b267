// The rating and level of a puzzle the player brings, from the solving logic the catalogue is
// graded with. The one place the progress room reaches that logic, so that moving it changes
// this file alone.
#pragma once

#include <optional>
#include <string>

#include "engine/puzzle_reader.h"

namespace vantrel::progress {

struct OwnPuzzleRating {
    double value = 0;
    std::string level;  // the catalogue level it would belong to: "Easy" .. "Extreme"
};

// Nothing for givens without exactly one solution.
std::optional<OwnPuzzleRating> RateOwnPuzzle(const Givens& givens);

}  // namespace vantrel::progress
