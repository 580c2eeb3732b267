// A picture of the catalogue's climb: the rating along the puzzle numbers of each level, as a
// small self-contained SVG that any browser shows.
#pragma once

#include <array>
#include <string>

#include "level_ratings.h"

namespace vantrel::catalogue {

std::string RatingPlotSvg(const std::array<LevelRatings, 4>& levels);

}  // namespace vantrel::catalogue
