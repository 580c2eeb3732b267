// The own puzzles' tables on SQLiteCpp, sharing the game database's connection. Numbers come
// from AUTOINCREMENT, so a removed puzzle's number never names another one later, and its
// results and kept game cannot pass to a newcomer.
#include "storage/own_puzzle_tables.h"

#include <stdexcept>

#include "storage/history_table.h"
#include "storage/own_puzzle_tables_sql.h"
#include "storage/sql_helpers.h"

namespace vantrel::storage {

namespace {

// Accepts exactly 81 bytes, each '0'..'9'. Add calls it before any lookup, so one bad entry throws
// inside the transaction and the whole batch rolls back.
bool IsGivensText(const std::string& givens) {
    if (givens.size() != 81) return false;
    for (char c : givens) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Shared start of the list and find queries; the trailing space lets Impl append ORDER BY or
// WHERE. LEFT JOIN keeps puzzles never solved: their OwnResults columns come back NULL, so Solves
// is coalesced to 0 and Best stays NULL.
constexpr const char* kRowSql =
    "SELECT p.Number, p.Givens, p.Rating, p.Level, p.Added, coalesce(r.Solves, 0), r.Best "
    "FROM OwnPuzzles p LEFT JOIN OwnResults r ON r.Number = p.Number ";

// Reads columns in kRowSql's order; a NULL Best (no solve yet) leaves best empty instead of zero
// milliseconds.
OwnPuzzleRow RowOf(SQLite::Statement& query) {
    OwnPuzzleRow row;
    row.number = query.getColumn(0).getInt();
    row.givens = query.getColumn(1).getString();
    row.rating = query.getColumn(2).getDouble();
    row.level = query.getColumn(3).getString();
    row.added = query.getColumn(4).getString();
    row.solves = query.getColumn(5).getInt();
    if (!query.getColumn(6).isNull()) {
        row.best = std::chrono::milliseconds(query.getColumn(6).getInt64());
    }
    return row;
}

}  // namespace

// IF NOT EXISTS lets the step hold on a file that already has some of these tables. OwnResults and
// OwnGames key on the puzzle's Number with no reference to OwnPuzzles, so Remove and the existence
// checks below keep them in step.
void AddOwnPuzzleTables(SQLite::Database& db) {
    db.exec(R"sql(
CREATE TABLE IF NOT EXISTS OwnPuzzles (
  Number INTEGER PRIMARY KEY AUTOINCREMENT,
  Givens CHAR(81) NOT NULL UNIQUE,
  Rating REAL NOT NULL,
  Level CHAR(25) NOT NULL,
  Added CHAR(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS OwnResults (
  Number INTEGER PRIMARY KEY,
  Solves INTEGER NOT NULL,
  Best INTEGER
);
CREATE TABLE IF NOT EXISTS OwnGames (
  Number INTEGER PRIMARY KEY,
  Board CHAR(81) NOT NULL,
  Marks TEXT NOT NULL,
  Played INTEGER NOT NULL
))sql");
}

// Statements prepared once on the shared connection and reused by every call; db is declared
// first, so it is bound before the statements built from it.
struct OwnPuzzleTables::Impl {
    // The solve upsert inserts Solves 1 and Best = elapsed on a first solve, then adds one and
    // keeps the strictly smaller time: with Best 90000, a new 85000 replaces it, another 90000
    // does not. keepGame's INSERT OR REPLACE holds one kept board per number.
    explicit Impl(SQLite::Database& connection)
        : db(connection),
          list(db, std::string(kRowSql) + "ORDER BY p.Number"),
          find(db, std::string(kRowSql) + "WHERE p.Number = ?1"),
          findGivens(db, "SELECT Number FROM OwnPuzzles WHERE Givens = ?1"),
          insert(db, "INSERT INTO OwnPuzzles (Givens, Rating, Level, Added) VALUES (?1, ?2, ?3, ?4)"),
          solve(db,
                "INSERT INTO OwnResults (Number, Solves, Best) VALUES (?1, 1, ?2) "
                "ON CONFLICT (Number) DO UPDATE SET Solves = Solves + 1, "
                "Best = CASE WHEN Best IS NULL OR ?2 < Best THEN ?2 ELSE Best END"),
          findGame(db, "SELECT Board, Marks, Played FROM OwnGames WHERE Number = ?1"),
          keepGame(db,
                   "INSERT OR REPLACE INTO OwnGames (Number, Board, Marks, Played) "
                   "VALUES (?1, ?2, ?3, ?4)") {}

    SQLite::Database& db;
    SQLite::Statement list;
    SQLite::Statement find;
    SQLite::Statement findGivens;
    SQLite::Statement insert;
    SQLite::Statement solve;
    SQLite::Statement findGame;
    SQLite::Statement keepGame;
};

// Impl keeps a reference to db, so the returned object must not outlive that connection.
std::unique_ptr<OwnPuzzleTables> OpenOwnPuzzleTables(SQLite::Database& db) {
    return std::make_unique<OwnPuzzleTables>(std::make_unique<OwnPuzzleTables::Impl>(db));
}

OwnPuzzleTables::OwnPuzzleTables(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OwnPuzzleTables::~OwnPuzzleTables() = default;

// Commits only if write returns; any thrown std::exception, including the invalid_argument thrown
// for bad input, unwinds the transaction object (rolling back) before the handler stores the
// message and lets FailureResult classify it.
template <typename Write>
WriteResult OwnPuzzleTables::Transaction(Write write) {
    try {
        SQLite::Transaction transaction(impl_->db);
        write(*impl_);
        transaction.commit();
        return WriteResult::Committed;
    } catch (const std::exception& error) {
        lastError_ = error.what();
        return FailureResult(error);
    }
}

// Use resets the statement on return or throw, so each call starts from the first row again.
std::vector<OwnPuzzleRow> OwnPuzzleTables::List() {
    std::vector<OwnPuzzleRow> rows;
    Use list(impl_->list);
    while (list->executeStep()) rows.push_back(RowOf(*list));
    return rows;
}

// Number is the key, so at most one row comes back.
std::optional<OwnPuzzleRow> OwnPuzzleTables::Find(int number) {
    Use find(impl_->find);
    find->bind(1, number);
    if (!find->executeStep()) return std::nullopt;
    return RowOf(*find);
}

// Numbers collect in a local so `added` changes only on commit. Givens already present give their
// existing number with already set, including a repeat within the batch: with last number 5, [A,
// B, A] gives {6, false}, {7, false}, {6, true}.
WriteResult OwnPuzzleTables::Add(std::span<const NewOwnPuzzle> puzzles,
                                 std::vector<AddedOwnPuzzle>& added) {
    std::vector<AddedOwnPuzzle> numbers;
    const WriteResult result = Transaction([&](Impl& impl) {
        for (const NewOwnPuzzle& puzzle : puzzles) {
            if (!IsGivensText(puzzle.givens)) throw std::invalid_argument("givens are not 81 digits");
            // Scoped to the iteration, so the lookup is reset before the next puzzle binds again.
            Use find(impl.findGivens);
            find->bind(1, puzzle.givens);
            if (find->executeStep()) {
                numbers.push_back({find->getColumn(0).getInt(), true});
                continue;
            }
            Use insert(impl.insert);
            insert->bind(1, puzzle.givens);
            insert->bind(2, puzzle.rating);
            insert->bind(3, puzzle.level);
            insert->bind(4, puzzle.added);
            insert->exec();
            // The AUTOINCREMENT Number of the row just inserted, narrowed to int.
            numbers.push_back({static_cast<int>(impl.db.getLastInsertRowid()), false});
        }
    });
    if (result == WriteResult::Committed) added = std::move(numbers);
    return result;
}

// Dependent rows first, then the puzzle, all in one transaction. A number with no rows deletes
// nothing and still commits.
WriteResult OwnPuzzleTables::Remove(int number) {
    return Transaction([&](Impl& impl) {
        for (const char* sql : {"DELETE FROM OwnGames WHERE Number = ?1",
                                "DELETE FROM OwnResults WHERE Number = ?1",
                                "DELETE FROM OwnPuzzles WHERE Number = ?1"}) {
            SQLite::Statement remove(impl.db, sql);
            remove.bind(1, number);
            remove.exec();
        }
    });
}

// Checked first because the upsert alone would create results for a number with no puzzle.
WriteResult OwnPuzzleTables::RecordSolution(int number, std::chrono::milliseconds elapsed,
                                            const GameRecord* history) {
    return Transaction([&](Impl& impl) {
        SQLite::Statement exists(impl.db, "SELECT 1 FROM OwnPuzzles WHERE Number = ?1");
        exists.bind(1, number);
        if (!exists.executeStep()) throw std::invalid_argument("no own puzzle has that number");
        Use solve(impl.solve);
        solve->bind(1, number);
        solve->bind(2, static_cast<std::int64_t>(elapsed.count()));
        solve->exec();
        // Same transaction: a throw from WriteGameRecord also rolls back the solve.
        if (history != nullptr) WriteGameRecord(impl.db, *history);
    });
}

// Played is stored as whole milliseconds and read back as such.
std::optional<KeptGame> OwnPuzzleTables::FindKeptGame(int number) {
    Use find(impl_->findGame);
    find->bind(1, number);
    if (!find->executeStep()) return std::nullopt;
    return KeptGame{find->getColumn(0).getString(), find->getColumn(1).getString(),
                    std::chrono::milliseconds(find->getColumn(2).getInt64())};
}

// Same existence check as RecordSolution, then replaces any board kept before for this number.
WriteResult OwnPuzzleTables::KeepGame(int number, const KeptGame& game,
                                      const GameRecord* history) {
    return Transaction([&](Impl& impl) {
        SQLite::Statement exists(impl.db, "SELECT 1 FROM OwnPuzzles WHERE Number = ?1");
        exists.bind(1, number);
        if (!exists.executeStep()) throw std::invalid_argument("no own puzzle has that number");
        Use keep(impl.keepGame);
        keep->bind(1, number);
        keep->bind(2, game.board);
        keep->bind(3, game.marks);
        keep->bind(4, static_cast<std::int64_t>(game.played.count()));
        keep->exec();
        if (history != nullptr) WriteGameRecord(impl.db, *history);
    });
}

// No existence check: a number with no kept game commits with nothing deleted.
WriteResult OwnPuzzleTables::ForgetGame(int number) {
    return Transaction([&](Impl& impl) {
        SQLite::Statement forget(impl.db, "DELETE FROM OwnGames WHERE Number = ?1");
        forget.bind(1, number);
        forget.exec();
    });
}

}  // namespace vantrel::storage
