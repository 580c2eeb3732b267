// Table History in SQL: writing one game inside the caller's transaction, finding the game a
// kept board continues, and reading everything the statistics show. Internal to storage: it
// speaks SQLiteCpp.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <optional>
#include <string_view>

#include "storage/history.h"

namespace vantrel::storage {

// The step that adds the table; it holds on a file that has it already.
void AddHistoryTable(SQLite::Database& db);

// Inserts the game, or updates the row of the same puzzle and start. Runs in the caller's
// transaction, so it commits or rolls back with the solve or the kept board it belongs to.
void WriteGameRecord(SQLite::Database& db, const GameRecord& game);

// The latest unsolved game of the puzzle: the one its kept board continues.
std::optional<GameRecord> FindOpenGameRecord(SQLite::Database& db, std::string_view collection,
                                             std::string_view level, int number);

PlayHistory ReadPlayHistory(SQLite::Database& db);

}  // namespace vantrel::storage
