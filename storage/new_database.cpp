// Schema and first rows of the shipped game database. The unique (Puzzle, Number) index finds a
// puzzle's row. The solved total is counted after every key entry, so triggers keep it in
// SolvedCount for any writer; the partial index on Solved = 1 serves counting without it. The
// tables here are schema version 0; the schema steps add the rest.
#include "storage/new_database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

#include "engine/levels.h"
#include "storage/cipher_file.h"
#include "storage/schema_steps.h"

namespace vantrel::storage {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE Level (
  PK INTEGER PRIMARY KEY NOT NULL,
  Puzzle CHAR(25) CHECK (length(Puzzle) <= 25),
  Number INTEGER,
  Solved BOOLEAN NOT NULL DEFAULT 0 CHECK (Solved IN (0, 1)),
  Time CHAR(8) CHECK (length(Time) <= 8)
);
CREATE UNIQUE INDEX LevelPuzzleNumber ON Level (Puzzle, Number);
CREATE INDEX LevelSolved ON Level (Solved) WHERE Solved = 1;
CREATE TABLE Sets (
  PK INTEGER PRIMARY KEY NOT NULL,
  "Left" INTEGER,
  Top INTEGER,
  "Index" INTEGER,
  Lang INTEGER,
  Level CHAR(50) CHECK (length(Level) <= 50),
  Help CHAR(50) CHECK (length(Help) <= 50)
);
CREATE TABLE SolvedCount (N INTEGER NOT NULL);
INSERT INTO SolvedCount (N) VALUES (0);
CREATE TRIGGER LevelSolvedInsert AFTER INSERT ON Level WHEN NEW.Solved = 1
BEGIN UPDATE SolvedCount SET N = N + 1; END;
CREATE TRIGGER LevelSolvedDelete AFTER DELETE ON Level WHEN OLD.Solved = 1
BEGIN UPDATE SolvedCount SET N = N - 1; END;
CREATE TRIGGER LevelSolvedUpdate AFTER UPDATE OF Solved ON Level
WHEN (OLD.Solved = 1) <> (NEW.Solved = 1)
BEGIN UPDATE SolvedCount SET N = N + (NEW.Solved = 1) - (OLD.Solved = 1); END;
)sql";

void InsertLevelRows(SQLite::Database& db) {
    SQLite::Statement insert(db, "INSERT INTO Level (Puzzle, Number, Solved) VALUES (?1, ?2, 0)");
    for (const LevelInfo& level : kLevels) {
        for (int number = 1; number <= kPuzzlesPerLevel; ++number) {
            insert.bind(1, std::string(level.name));
            insert.bind(2, number);
            insert.exec();
            insert.reset();
        }
    }
}

void InsertSetsRow(SQLite::Database& db) {
    const Settings first = FirstStartSettings();
    SQLite::Statement insert(db,
                             "INSERT INTO Sets (\"Left\", Top, \"Index\", Lang, Level, Help) "
                             "VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, first.left);
    insert.bind(2, first.top);
    insert.bind(3, first.index);
    insert.bind(4, first.lang);
    insert.bind(5, first.level);
    insert.bind(6, first.help);
    insert.exec();
}

}  // namespace

Settings FirstStartSettings() {
    return Settings{100, 100, 1, 2, "Easy", "English.pdf"};
}

void WriteNewGameDatabase(const std::filesystem::path& file, int version) {
    if (std::filesystem::exists(file)) {
        throw FileError("will not overwrite existing database '" + file.string() + "'");
    }
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Transaction transaction(db);
    db.exec(kSchema);
    InsertLevelRows(db);
    InsertSetsRow(db);
    transaction.commit();
    // The tables of version 0 above, then the steps.
    RunSchemaSteps(db, version);
}

}  // namespace vantrel::storage
