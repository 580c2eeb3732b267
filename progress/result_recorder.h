// Solved puzzles on their way into the game database. A result that cannot be written for now (a
// full disk, a busy file, a folder gone) is kept and written again at the next entry and at exit,
// so the game never shows a solve as saved when it is not. One the database refuses for its data
// would fail the same way again: it is reported once and not kept.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "progress/database.h"

namespace vantrel::progress {

class ResultRecorder {
public:
    struct Result {
        std::string level;
        int number = 0;
        std::chrono::milliseconds elapsed{0};
    };

    enum class Outcome { Saved, Kept, Lost };

    explicit ResultRecorder(Database db) : db_(std::move(db)) {}

    // Writes the result now; Kept keeps it for the next try, and Kept or Lost leave the reason
    // in LastError(). The game's history row, when given, is written and kept with it.
    Outcome Record(const Result& result, std::optional<storage::GameRecord> game = std::nullopt);
    // Writes the kept results again, oldest first; true when none is left.
    bool RetryPending();

    bool HasPending() const { return !pending_.empty(); }
    // Why the last write failed, in SQLite's words ("database or disk is full", ...).
    const std::string& LastError() const { return lastError_; }
    // "Easy 1 (00h 00m 03s)" for each kept result, oldest first.
    std::vector<std::string> PendingDescriptions() const;

private:
    struct Pending {
        Result result;
        std::optional<storage::GameRecord> game;
    };
    storage::WriteResult Write(const Pending& solve);

    Database db_;
    std::vector<Pending> pending_;
    std::string lastError_;
};

}  // namespace vantrel::progress
