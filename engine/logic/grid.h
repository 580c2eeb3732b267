// The solving logic's view of a puzzle: 81 values in row-major order, as the level files hold
// them, with the unit and peer tables that solver and grader share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::logic {

// values[row * 9 + column], both 0-based; 0 is an empty cell.
using Grid = std::array<std::uint8_t, 81>;
using Mask = std::uint16_t;  // bit d set: digit d (1..9)

inline constexpr Mask kAllDigits = 0x3FE;

constexpr int RowOf(int cell) {
    return cell / 9;
}
constexpr int ColumnOf(int cell) {
    return cell % 9;
}
constexpr int BoxOf(int cell) {
    return (cell / 27) * 3 + (cell % 9) / 3;
}

// 27 units: rows 0..8, columns 9..17, boxes 18..26; each lists its nine cells.
const std::array<std::array<int, 9>, 27>& Units();
// The 20 peers of each cell.
const std::array<std::array<int, 20>, 81>& Peers();
bool ArePeers(int a, int b);

// One line of a level file: 81 characters '0'..'9'. Anything else gives nothing.
std::optional<Grid> ParseLine(std::string_view line);
std::string FormatLine(const Grid& grid);
// "rXcY" with 1-based row and column, for step listings.
std::string CellName(int cell);

// A quarter turn counter-clockwise: the cell in column X, row Y of the result holds what the
// original holds in column 10 - Y, row X (1-based).
Grid RotateCounterClockwise(const Grid& grid);

int GivenCount(const Grid& grid);
// True when no given repeats a digit of its row, column or box.
bool GivensAreConsistent(const Grid& grid);

}  // namespace vantrel::logic
