// The lengths are checked here and by the table itself, so a file written by any program keeps
// texts a reader can trust to be short.
#include "storage/preference_table.h"

#include <stdexcept>

#include "storage/sql_helpers.h"

namespace vantrel::storage {

namespace {

constexpr std::size_t kNameLength = 50;
constexpr std::size_t kValueLength = 200;

}  // namespace

void AddPreferencesTable(SQLite::Database& db) {
    db.exec(R"sql(
CREATE TABLE IF NOT EXISTS Preferences (
  Name TEXT PRIMARY KEY NOT NULL CHECK (length(Name) <= 50),
  Value TEXT NOT NULL CHECK (length(Value) <= 200)
))sql");
}

std::map<std::string, std::string> ReadPreferenceRows(SQLite::Database& db) {
    std::map<std::string, std::string> rows;
    SQLite::Statement read(db, "SELECT Name, Value FROM Preferences");
    while (read.executeStep()) {
        rows[read.getColumn(0).getString()] = read.getColumn(1).getString();
    }
    return rows;
}

void WritePreferenceRow(SQLite::Database& db, std::string_view name, std::string_view value) {
    if (name.empty() || CharacterCount(name) > kNameLength ||
        CharacterCount(value) > kValueLength) {
        throw std::length_error("a preference's name or value is too long");
    }
    SQLite::Transaction transaction(db);
    SQLite::Statement write(db, "INSERT OR REPLACE INTO Preferences (Name, Value) VALUES (?1, ?2)");
    write.bind(1, std::string(name));
    write.bind(2, std::string(value));
    write.exec();
    transaction.commit();
}

}  // namespace vantrel::storage
