// Checks the four level files against every rule the catalogue keeps, and gathers the figures
// that describe it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "grader.h"

namespace vantrel::catalogue {

// The first Easy puzzle, fixed since the first release.
inline constexpr const char* kEasy0001 =
    "600950401054000823030000050000007002000398610016000000048032007009071504000500000";

inline constexpr int kBaseCount = 1000;  // puzzle n + 1000 is puzzle n turned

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

// `folder` holds easy.txt, medium.txt, hard.txt and evil.txt.
VerifyReport VerifyCatalogue(const std::string& folder);

std::string LevelFileName(int level);

}  // namespace vantrel::catalogue
