// The player's own puzzles in the game database: table OwnPuzzles (the collection: givens,
// rating, level, date taken in), OwnResults (solves and best time, apart from the catalogue's
// Level table and its total) and OwnGames (an own puzzle's game left unsolved). Reached through
// GameDb::OwnPuzzles(); every write is one transaction.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "storage/game_db.h"

namespace vantrel::storage {

struct NewOwnPuzzle {
    std::string givens;  // 81 characters '0'..'9', row 1 first
    double rating = 0;
    std::string level;  // the catalogue level it would belong to
    std::string added;  // the date taken in, "YYYY-MM-DD"
};

struct OwnPuzzleRow {
    int number = 0;  // its number in the collection; never given again after a removal
    std::string givens;
    double rating = 0;
    std::string level;
    std::string added;
    int solves = 0;
    std::optional<std::chrono::milliseconds> best;
};

struct AddedOwnPuzzle {
    int number = 0;
    bool already = false;  // the collection held it before: kept once, under this number
};

class OwnPuzzleTables {
public:
    struct Impl;  // made by the game database when it opens
    explicit OwnPuzzleTables(std::unique_ptr<Impl> impl);
    ~OwnPuzzleTables();
    OwnPuzzleTables(const OwnPuzzleTables&) = delete;
    OwnPuzzleTables& operator=(const OwnPuzzleTables&) = delete;

    // Reads throw std::runtime_error on a database error.
    std::vector<OwnPuzzleRow> List();
    std::optional<OwnPuzzleRow> Find(int number);

    // One transaction for the whole batch: each puzzle not yet in the collection gets the next
    // number; `added` gets one entry per puzzle, in order. Givens that are not 81 digits refuse
    // the batch.
    WriteResult Add(std::span<const NewOwnPuzzle> puzzles, std::vector<AddedOwnPuzzle>& added);
    // The puzzle, its results and its kept game go together.
    WriteResult Remove(int number);
    // One more solve; the best time is replaced by a strictly smaller one. A number not in the
    // collection is refused. The game's history row, when given, commits with it or not at all.
    WriteResult RecordSolution(int number, std::chrono::milliseconds elapsed,
                               const GameRecord* history = nullptr);

    std::optional<KeptGame> FindKeptGame(int number);
    // The board kept, with the game's history row when given, in one transaction.
    WriteResult KeepGame(int number, const KeptGame& game, const GameRecord* history = nullptr);
    WriteResult ForgetGame(int number);

    // Why the last write did not commit, in SQLite's words.
    const std::string& LastError() const { return lastError_; }

private:
    template <typename Write>
    WriteResult Transaction(Write write);

    std::unique_ptr<Impl> impl_;
    std::string lastError_;
};

}  // namespace vantrel::storage
