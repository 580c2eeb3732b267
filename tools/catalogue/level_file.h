// The four level files: one puzzle a line, 81 digits, LF ends. Lines 1..1000 are the puzzles,
// lines 1001..2000 the same puzzles turned, in the same order.
#pragma once

#include <string>
#include <vector>

#include "engine/logic/grid.h"

namespace vantrel::catalogue {

// The game's solving logic (Grid, Tier, Technique, Grade, Rate, ...) is the tool's vocabulary.
using namespace logic;

// The first Easy puzzle, fixed since the first release.
inline constexpr const char* kEasy0001 =
    "600950401054000823030000050000007002000398610016000000048032007009071504000500000";

inline constexpr int kBaseCount = 1000;  // puzzle n + 1000 is puzzle n turned

// easy.txt, medium.txt, hard.txt, evil.txt for levels 0..3.
std::string LevelFileName(int level);

// Every line of the file as a puzzle; std::runtime_error when it cannot be read or a line is
// not 81 digits.
std::vector<Grid> ReadLevelFile(const std::string& folder, int level);

// Writes `puzzles` and then each of them turned, replacing the file as a whole.
void WriteLevelFile(const std::string& folder, int level, const std::vector<Grid>& puzzles);

}  // namespace vantrel::catalogue
