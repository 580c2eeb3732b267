// OwnPuzzles: the player's own collection. Puzzles read from pasted text, a file or typed in are
// checked (one solution), rated and kept; one taken twice is kept once. Their solves and best
// times are kept with them, apart from the catalogue's totals, under the level key below.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/puzzle_reader.h"
#include "progress/database.h"
#include "storage/own_puzzle_tables.h"

namespace vantrel::progress {

// The level under which results and kept games of own puzzles are written; the number is the
// puzzle's number in the collection. No catalogue level has this name.
inline constexpr std::string_view kOwnPuzzlesLevel = "Own";

constexpr bool IsOwnPuzzle(std::string_view level, int number) {
    return level == kOwnPuzzlesLevel && number >= 1;
}

// What became of one puzzle offered to the collection.
struct TakenPuzzle {
    enum class Kind { Kept, AlreadyKept, Refused };
    Kind kind = Kind::Refused;
    int line = 0;
    int number = 0;                 // Kept, AlreadyKept: its number in the collection
    std::optional<Refusal> refusal;  // Refused
};

class OwnPuzzles {
public:
    // Today's date as "YYYY-MM-DD", for the date taken in.
    using Today = std::function<std::string()>;

    OwnPuzzles(Database db, Today today);

    // Checks and rates each puzzle and keeps those with one solution, all in one transaction.
    // Nothing when the write did not commit: LastError() says why, and nothing was kept.
    std::optional<std::vector<TakenPuzzle>> Take(std::span<const ReadPuzzle> puzzles);
    // Reads throw std::runtime_error when the database cannot be read.
    std::vector<storage::OwnPuzzleRow> List();
    std::optional<storage::OwnPuzzleRow> Find(int number);
    // The puzzle, its results and its kept game go; false when that did not commit.
    bool Remove(int number);

    const std::string& LastError() const { return lastError_; }

private:
    Database db_;
    Today today_;
    std::string lastError_;
};

// The local date of the system clock, "YYYY-MM-DD".
std::string LocalDate();

}  // namespace vantrel::progress
