// The four levels: the name the player sees (and the database keys on) and the prefix of the
// catalogue's puzzle names. Names are compared exactly and case-sensitively everywhere.
#pragma once

#include <array>
#include <string_view>

namespace vantrel {

struct LevelInfo {
    std::string_view name;
    std::string_view prefix;
};

inline constexpr std::array<LevelInfo, 4> kLevels{{
    {"Easy", "easy"},
    {"Medium", "medium"},
    {"Difficult", "hard"},
    {"Extreme", "evil"},
}};

inline constexpr int kPuzzlesPerLevel = 2000;

// True for a puzzle the catalogue holds: one of the four names, exactly, and 1..2000.
constexpr bool IsCataloguePuzzle(std::string_view level, int number) {
    if (number < 1 || number > kPuzzlesPerLevel) return false;
    for (const LevelInfo& info : kLevels) {
        if (info.name == level) return true;
    }
    return false;
}

}  // namespace vantrel
