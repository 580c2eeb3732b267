// Puzzle text: nine lines of nine digits separated by ';', '0' an empty cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board.h"

namespace vantrel {

// The size of one catalogue text: nine lines of 17 characters, each ending CR LF.
inline constexpr std::size_t kPuzzleTextSize = 171;

// Overwrites the Value of all 81 cells from the text; derived data is left for the next analysis.
// Line y is row y, its x-th digit (after ';' is removed) column x. Any character other than
// '1'..'9', a short or missing line, or an empty text leaves the cell empty; characters after
// the ninth and lines after the ninth are ignored.
void ParsePuzzleText(std::string_view text, TBoard& board);

// The 81 values of a board in play as kept between sessions: row 1 first, '0' an empty cell.
std::string ValuesText(const TBoard& board);
// The values of such a text; nothing unless it is exactly 81 characters of '0'..'9'.
std::optional<TBoard> ParseValuesText(std::string_view text);

}  // namespace vantrel
