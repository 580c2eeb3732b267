// The list of schema steps. Each step must also hold on a file that already has what it adds
// in part, since files from before versions were kept may have gained it without a version.
#include "storage/schema_steps.h"

#include <sqlite3.h>

#include <array>

#include "storage/game_db.h"
#include "storage/own_puzzle_tables_sql.h"
#include "storage/preference_table.h"
#include "storage/history_table.h"

namespace vantrel::storage {

namespace {

// Games left unsolved, one per puzzle: the board in play (81 values, row 1 first), the pencil
// marks (729 characters, '1' for a black mark) and the time played in milliseconds. A file from
// before versions were kept may have this table already.
void AddGamesTable(SQLite::Database& db) {
    db.exec(R"sql(
CREATE TABLE IF NOT EXISTS Games (
  Puzzle CHAR(25) NOT NULL,
  Number INTEGER NOT NULL,
  Board CHAR(81) NOT NULL,
  Marks TEXT NOT NULL,
  Played INTEGER NOT NULL,
  PRIMARY KEY (Puzzle, Number)
))sql");
}

constexpr std::array kSteps = {
    SchemaStep{1, "table Games: the games left unsolved", AddGamesTable},
    SchemaStep{2, "tables OwnPuzzles, OwnResults, OwnGames: the player's own puzzles",
               AddOwnPuzzleTables},
    SchemaStep{3, "table Preferences: the player's choices", AddPreferencesTable},
    SchemaStep{4, "table History: every game that ended, solved or left", AddHistoryTable},
};

constexpr bool NumberedInOrder() {
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        if (kSteps[i].version != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(NumberedInOrder(), "schema step i must lead to version i + 1");

}  // namespace

std::span<const SchemaStep> SchemaSteps() { return kSteps; }

int ProgramSchemaVersion() { return static_cast<int>(kSteps.size()); }

int FileSchemaVersion(SQLite::Database& db) {
    return db.execAndGet("PRAGMA user_version").getInt();
}

void RunSchemaSteps(SQLite::Database& db, int upTo) {
    for (int version = FileSchemaVersion(db); version < upTo; ++version) {
        const SchemaStep& step = kSteps[static_cast<std::size_t>(version)];
        SQLite::Transaction transaction(db);
        try {
            step.apply(db);
            // The pragma takes no bound parameter; the number comes from the list above.
            db.exec("PRAGMA user_version = " + std::to_string(step.version));
            transaction.commit();
        } catch (const SQLite::Exception& error) {
            throw SchemaStepFailed(error, sqlite3_system_errno(db.getHandle()));
        }
    }
}

}  // namespace vantrel::storage
