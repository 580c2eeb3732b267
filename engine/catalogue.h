// The puzzle catalogue inside the program: 2000 puzzles per level, each found by its name, the
// level's prefix and the number as four digits ("easy0001" ... "evil2000").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The name of puzzle `number` of the level with this prefix, or empty outside 1..2000.
std::string PuzzleResourceName(std::string_view prefix, int number);

// The 171-byte puzzle text for a name, matched without regard to letter case; nothing for any
// other name (another prefix, 0000, 2001, five digits, trailing characters).
std::optional<std::string> FindPuzzleText(std::string_view name);

}  // namespace vantrel
