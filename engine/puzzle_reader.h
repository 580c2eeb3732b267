// The reader of puzzles the player brings: pasted text or a text file, with one puzzle per line
// (81 cells) or as grids of nine rows, separators ignored. It reads outside input, so every limit
// is stated here and every refusal carries its line and reason for the player's summary.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// values[row * 9 + column], both 0-based; 0 is an empty cell.
using Givens = std::array<std::uint8_t, 81>;

// A file is read whole; these keep a hostile file from costing more than a few seconds.
struct ReaderLimits {
    // 16 MB holds 50,000 grids with separators (about 300 bytes each); beyond it a file is no
    // puzzle list a player keeps.
    std::size_t maxBytes = 16u << 20;
    // A puzzle line is 81 characters and a grid row with separators about 25; 1000 leaves room
    // for a trailing comment. Longer lines are refused one by one.
    std::size_t maxLineLength = 1000;
    // The largest well-known collections (49,151 puzzles of 17 givens) fit; each costs a solve.
    std::size_t maxPuzzles = 50000;
    // Refused lines listed one by one; past that they are only counted.
    std::size_t maxListedRefusals = 1000;
};

// Why the whole text was refused; nothing of it is taken.
enum class TextProblem {
    TooLarge,  // more than maxBytes
    Binary,    // a NUL or a control character other than tab, CR, LF and form feed
    Utf16,     // a UTF-16 or UTF-32 byte-order mark or NULs between ASCII characters
    NotUtf8,   // bytes that are no UTF-8 (Latin-1 and other legacy encodings)
};

// Why one puzzle (one line, or the grid that starts on that line) was refused.
enum class RefusalKind {
    LineTooLong,    // count: the limit
    BadCharacter,   // character: the first character that is no cell, separator or comment
    WrongLength,    // count: the cells found (81 for a line, 9 for a grid row)
    ShortGrid,      // count: the rows of a grid that ended before nine
    Clash,          // digit, house, index: two equal digits in one row, column or box
    NoSolution,
    ManySolutions,
    Duplicate,      // count: the line of the same puzzle earlier in the text
    Unsettled,      // count: the search's node budget, spent before it found one solution
};

// The search nodes a check may spend: the hardest puzzles with one solution settle in a few
// thousand, while some sparse puzzles without any keep a search busy for seconds or minutes.
inline constexpr long kCheckNodeBudget = 200000;

enum class House { Row, Column, Box };

struct Refusal {
    int line = 0;  // 1-based
    RefusalKind kind = RefusalKind::WrongLength;
    int count = 0;
    char32_t character = 0;
    int digit = 0;
    House house = House::Row;
    int index = 0;  // 1-based row, column or box (boxes row by row)
    // In English, for logs and tests: "line 17: two 4s in row 3".
    std::string Text() const;
};

struct ReadPuzzle {
    int line = 0;  // the line it starts on
    Givens givens{};
};

struct ParsedText {
    std::optional<TextProblem> problem;  // set: nothing was read
    std::vector<ReadPuzzle> puzzles;     // well formed, not yet checked for a solution
    std::vector<Refusal> refused;        // at most maxListedRefusals
    std::size_t refusedCount = 0;        // all of them
    bool cutShort = false;               // more than maxPuzzles: the rest was not read
};

// Reads the text's puzzles without solving them: cells '1'..'9', '.' or '0' for an empty one;
// spaces, tabs, '|', '-', '+', '=' and box-drawing characters are separators; '#' starts a
// comment to the end of the line. A line of 81 cells is a puzzle; lines of 9 cells make a grid
// row by row (separator lines between them are passed over; an empty line ends a grid). A UTF-8 byte-order mark is
// skipped. A puzzle equal to one before it is refused as a duplicate.
ParsedText ParsePuzzles(std::string_view text, const ReaderLimits& limits = {});

// Two equal givens in a house, no solution or more than one, or no answer within
// kCheckNodeBudget: the refusal, else nothing.
std::optional<Refusal> CheckPuzzle(const ReadPuzzle& puzzle);

// Reads and checks every puzzle: what CheckPuzzle refuses moves to `refused`.
ParsedText ReadPuzzles(std::string_view text, const ReaderLimits& limits = {});

// The 81-character line of a puzzle, '.' for an empty cell, as the game copies it.
std::string GivensLine(const Givens& givens);

}  // namespace vantrel
