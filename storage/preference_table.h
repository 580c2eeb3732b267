// Table Preferences: the player's choices as name and value texts, one row each. New choices
// are new names, never new columns, so they need no schema step. Internal to storage: it speaks
// SQLiteCpp; GameDb offers it to the rest of the program.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>
#include <string>
#include <string_view>

namespace vantrel::storage {

// The schema step that adds the table (empty: every choice at its default).
void AddPreferencesTable(SQLite::Database& db);

// Every stored row.
std::map<std::string, std::string> ReadPreferenceRows(SQLite::Database& db);

// One transaction: the row for `name` holds `value` afterwards. Throws std::length_error for a
// name or value longer than the table takes, SQLite::Exception when the write fails.
void WritePreferenceRow(SQLite::Database& db, std::string_view name, std::string_view value);

}  // namespace vantrel::storage
