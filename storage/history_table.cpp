// One row per game, keyed by its puzzle and the moment it started, so writing the same game again
// (a longer time played, then the solve) updates its row and a retry can never add a second one.
#include "storage/history_table.h"

#include <sqlite3.h>

#include <memory>

namespace vantrel::storage {

namespace {

// The column order here is shared by every read and write below: ReadRecord, ReadGames and the
// placeholders ?1 to ?11 all index by position, so adding or moving a column means changing all
// three together.
constexpr const char* kColumns =
    "Collection, Level, Number, Started, Ended, Solved, Played, Moves, Undos, Explained, Marks";

// Reads the current row of a statement that selected kColumns, by position. Solved and Marks read
// as true for any nonzero value.
GameRecord ReadRecord(SQLite::Statement& row) {
    GameRecord game;
    game.collection = row.getColumn(0).getString();
    game.level = row.getColumn(1).getString();
    game.number = row.getColumn(2).getInt();
    game.started = row.getColumn(3).getString();
    game.ended = row.getColumn(4).getString();
    game.solved = row.getColumn(5).getInt() != 0;
    game.played = std::chrono::milliseconds(row.getColumn(6).getInt64());
    game.moves = row.getColumn(7).getInt();
    game.undos = row.getColumn(8).getInt();
    game.explained = row.getColumn(9).getInt();
    game.marksUsed = row.getColumn(10).getInt() != 0;
    return game;
}

}  // namespace

// IF NOT EXISTS makes this do nothing on a file that already has the table. The UNIQUE constraint
// is the conflict target that WriteGameRecord's upsert names, so the two must stay in step.
void AddHistoryTable(SQLite::Database& db) {
    db.exec(R"sql(
CREATE TABLE IF NOT EXISTS History (
  PK INTEGER PRIMARY KEY,
  Collection TEXT NOT NULL,
  Level TEXT NOT NULL,
  Number INTEGER NOT NULL,
  Started TEXT NOT NULL,
  Ended TEXT NOT NULL,
  Solved INTEGER NOT NULL,
  Played INTEGER NOT NULL,
  Moves INTEGER NOT NULL,
  Undos INTEGER NOT NULL,
  Explained INTEGER NOT NULL,
  Marks INTEGER NOT NULL,
  UNIQUE (Collection, Level, Number, Started)
))sql");
}

// Inserts a row, or updates the row with the same collection, level, number and start; those four
// key columns never change. For example, a game is written as left with 5 minutes played, then as
// solved with 8 minutes: it stays one row, with Solved 1 and Played 8 minutes. If it is written
// again as left, Played and the counts take the new values, but Solved stays 1.
void WriteGameRecord(SQLite::Database& db, const GameRecord& game) {
    // A solved row stays solved: a late write of the same game as left cannot undo it.
    SQLite::Statement write(db, std::string("INSERT INTO History (") + kColumns +
                                    ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) "
                                    "ON CONFLICT (Collection, Level, Number, Started) DO UPDATE "
                                    "SET Ended = ?5, Solved = max(Solved, ?6), Played = ?7, "
                                    "Moves = ?8, Undos = ?9, Explained = ?10, "
                                    "Marks = max(Marks, ?11)");
    write.bind(1, game.collection);
    write.bind(2, game.level);
    write.bind(3, game.number);
    write.bind(4, game.started);
    write.bind(5, game.ended);
    write.bind(6, game.solved ? 1 : 0);
    // Bound as 64 bits, so a count of milliseconds beyond the range of int is stored whole.
    write.bind(7, static_cast<std::int64_t>(game.played.count()));
    write.bind(8, game.moves);
    write.bind(9, game.undos);
    write.bind(10, game.explained);
    write.bind(11, game.marksUsed ? 1 : 0);
    write.exec();
}

// Only unsolved rows qualify. Of several, the greatest Started text wins, compared as text, and
// among equal starts the higher PK wins. Returns nullopt when the puzzle has no unsolved row.
std::optional<GameRecord> FindOpenGameRecord(SQLite::Database& db, std::string_view collection,
                                             std::string_view level, int number) {
    SQLite::Statement find(db, std::string("SELECT ") + kColumns +
                                   " FROM History WHERE Collection = ?1 AND Level = ?2 AND "
                                   "Number = ?3 AND Solved = 0 ORDER BY Started DESC, PK DESC "
                                   "LIMIT 1");
    find.bind(1, std::string(collection));
    find.bind(2, std::string(level));
    find.bind(3, number);
    if (!find.executeStep()) return std::nullopt;
    return ReadRecord(find);
}

namespace {

// A NULL column yields a null pointer and reads as empty text. The length is taken after the text
// is fetched, so it counts that text's bytes, embedded zero bytes included.
std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

// Every game, read with SQLite's own calls: a long history is read whenever the statistics
// open, and the wrapper's column objects cost more than the reading itself.
void ReadGames(SQLite::Database& db, std::vector<GameRecord>& games) {
    const std::string sql = std::string("SELECT ") + kColumns + " FROM History ORDER BY PK";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.getHandle(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        throw SQLite::Exception(db.getHandle(), sqlite3_errcode(db.getHandle()));
    }
    // Finalizes the statement on every exit, including the throw after the loop.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> row(raw, sqlite3_finalize);
    // The count only sizes the reservation; the loop appends whatever rows the statement actually
    // returns.
    games.reserve(static_cast<std::size_t>(
        db.execAndGet("SELECT count(*) FROM History").getInt64()));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        GameRecord& game = games.emplace_back();
        game.collection = Text(raw, 0);
        game.level = Text(raw, 1);
        game.number = sqlite3_column_int(raw, 2);
        game.started = Text(raw, 3);
        game.ended = Text(raw, 4);
        game.solved = sqlite3_column_int(raw, 5) != 0;
        game.played = std::chrono::milliseconds(sqlite3_column_int64(raw, 6));
        game.moves = sqlite3_column_int(raw, 7);
        game.undos = sqlite3_column_int(raw, 8);
        game.explained = sqlite3_column_int(raw, 9);
        game.marksUsed = sqlite3_column_int(raw, 10) != 0;
    }
    // The loop stops on SQLITE_DONE after the last row. Any other code means the read failed and
    // throws, with the rows read so far already appended to games.
    if (step != SQLITE_DONE) throw SQLite::Exception(db.getHandle(), step);
}

}  // namespace

// Makes three reads on one connection: every History row in PK order, the Level rows with Solved =
// 1, and every Games row.
PlayHistory ReadPlayHistory(SQLite::Database& db) {
    PlayHistory history;
    ReadGames(db, history.games);
    // Level keeps the level name in column Puzzle. The time is passed on as stored, whether it can
    // be read or not.
    SQLite::Statement solved(db, "SELECT Puzzle, Number, Time FROM Level WHERE Solved = 1");
    while (solved.executeStep()) {
        history.solved.push_back({solved.getColumn(0).getString(), solved.getColumn(1).getInt(),
                                  solved.getColumn(2).getString()});
    }
    SQLite::Statement left(db, "SELECT Puzzle, Number, Played FROM Games");
    while (left.executeStep()) {
        history.left.push_back({left.getColumn(0).getString(), left.getColumn(1).getInt(),
                                std::chrono::milliseconds(left.getColumn(2).getInt64())});
    }
    return history;
}

}  // namespace vantrel::storage
