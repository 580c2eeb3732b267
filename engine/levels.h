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

}  // namespace vantrel
