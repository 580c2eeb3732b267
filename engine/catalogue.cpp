// Names are checked strictly before anything is read, so no name can reach past the data.
#include "catalogue.h"

#include <array>
#include <cstdio>

#include "catalogue_data.h"
#include "levels.h"
#include "puzzle_text.h"

namespace vantrel {

namespace {

// The order must match kLevels, because FindPuzzleText indexes this array with a level's position
// there.
constexpr std::array<const char*, 4> kLevelData{catalogue_data::easy, catalogue_data::medium,
                                                catalogue_data::hard, catalogue_data::evil};

char AsciiLower(char ch) {
    // Only ASCII capitals move, by 32, to their lowercase letters; every other byte passes
    // unchanged.
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
}

// Only `text` is folded, so `lower` must already be lowercase, as every prefix in kLevels is.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (AsciiLower(text[i]) != lower[i]) return false;
    }
    return true;
}

// Exactly four ASCII digits giving 1..2000, or 0.
int NumberOf(std::string_view digits) {
    if (digits.size() != 4) return 0;
    int number = 0;
    for (const char ch : digits) {
        if (ch < '0' || ch > '9') return 0;
        number = number * 10 + (ch - '0');
    }
    // For example, "0042" gives 42, while "0000" and "2001" both give 0 and are refused.
    return number <= kPuzzlesPerLevel ? number : 0;
}

// Nine lines of nine digits joined by ';', each line ending CR LF.
std::string PuzzleText(const char* digits) {
    std::string text;
    text.reserve(kPuzzleTextSize);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            if (column > 0) text += ';';
            // Each byte is copied as stored, '0' included, so 81 bytes are read from `digits`.
            text += digits[row * 9 + column];
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

std::string PuzzleResourceName(std::string_view prefix, int number) {
    if (number < 1 || number > kPuzzlesPerLevel) return {};
    char digits[8];
    // "%04d" pads to four digits, so 7 becomes "0007", and 2000 fits the buffer.
    std::snprintf(digits, sizeof digits, "%04d", number);
    return std::string(prefix) + digits;
}

std::optional<std::string> FindPuzzleText(std::string_view name) {
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        const std::string_view prefix = kLevels[level].prefix;
        // Checking the length first keeps substr in range and refuses names with trailing
        // characters.
        if (name.size() != prefix.size() + 4 ||
            !EqualsIgnoringCase(name.substr(0, prefix.size()), prefix)) {
            continue;
        }
        const int number = NumberOf(name.substr(prefix.size()));
        // A matching prefix with a bad number ends the search, since no other prefix has the same
        // letters.
        if (number == 0) return std::nullopt;
        // Puzzle n starts at byte (n-1)*81 of its level's data, so number 3 starts at byte 162.
        return PuzzleText(kLevelData[level] + static_cast<std::size_t>(number - 1) * 81);
    }
    return std::nullopt;
}

}  // namespace vantrel
