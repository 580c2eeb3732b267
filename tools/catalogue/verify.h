// Checks the four level files against every rule the catalogue keeps, and gathers the figures
// that describe it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/logic/grader.h"
#include "level_file.h"

namespace vantrel::catalogue {

// The game's solving logic (Grid, Tier, Technique, Grade, Rate, ...) is the tool's vocabulary.
using namespace logic;

struct LevelFigures {
    int fewest = 81;
    int most = 0;
    double mean = 0;
    std::map<Technique, int> hardestTechnique;  // over the first 1000 puzzles
    std::map<Tier, int> tiers;                  // over the first 1000 puzzles
};

struct VerifyReport {
    std::vector<std::string> faults;
    std::array<LevelFigures, 4> figures;
};

// `folder` holds easy.txt, medium.txt, hard.txt and evil.txt. Besides the rules of each puzzle
// and of the turns, each level must climb: no number rates below the number before it.
VerifyReport VerifyCatalogue(const std::string& folder);

}  // namespace vantrel::catalogue
