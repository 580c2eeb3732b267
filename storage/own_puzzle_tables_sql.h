// Internal to storage: how the game database makes the own puzzles' tables (a schema step) and
// opens them on its connection, and how a failed write is told from one that may pass later.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <exception>
#include <memory>

#include "storage/own_puzzle_tables.h"

namespace vantrel::storage {

void AddOwnPuzzleTables(SQLite::Database& db);
std::unique_ptr<OwnPuzzleTables> OpenOwnPuzzleTables(SQLite::Database& db);

// RolledBack for what may pass when tried again (a full disk, a busy or read-only file, no
// connection), Refused for what never will.
WriteResult FailureResult(const std::exception& error);

}  // namespace vantrel::storage
