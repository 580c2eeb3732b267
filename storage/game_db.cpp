// GameDb on SQLiteCpp. Opening checks the file, proves it a game database by preparing its
// statements, and runs the schema steps it lacks; every value is bound, never spliced into SQL.
#include "storage/game_db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

#include "engine/levels.h"
#include "engine/time_text.h"
#include "storage/own_puzzle_tables_sql.h"
#include "storage/preference_table.h"
#include "storage/history_table.h"
#include "storage/schema_steps.h"
#include "storage/sql_helpers.h"

namespace vantrel::storage {

namespace {

// Length limits in characters, counted with CharacterCount: the level name in RecordSolution, and
// the level and help texts in StoreSettings.
constexpr std::size_t kPuzzleLength = 25;
constexpr std::size_t kSetsTextLength = 50;

// A page zeroed or torn by a crash can leave the tables readable; only the check finds it.
void CheckIntegrity(SQLite::Database& db) {
    // With the argument 1, at most one problem row comes back; a sound file returns the single row
    // "ok".
    SQLite::Statement check(db, "PRAGMA integrity_check(1)");
    if (!check.executeStep() || check.getColumn(0).getString() != "ok") {
        throw SQLite::Exception("the integrity check failed");
    }
    // The check read every page into the cache; the game needs only a few of them again.
    check.reset();
    db.exec("PRAGMA shrink_memory");
}

// The shipped database keeps the total in SolvedCount; any other game database is counted.
std::string CountSolvedSql(const SQLite::Database& db) {
    // tableExists decides which statement countSolved is prepared with at open.
    return db.tableExists("SolvedCount") ? "SELECT N FROM SolvedCount"
                                         : "SELECT count(*) FROM Level WHERE Solved = 1";
}

// The statements on Level and Sets, prepared at open. Preparing them proves the file a game
// database before any schema step writes to it.
constexpr const char* kFindPuzzleSql =
    "SELECT PK, Solved = 1, Time FROM Level WHERE Puzzle = ?1 AND Number = ?2 "
    "ORDER BY PK LIMIT 1";
constexpr const char* kUpdatePuzzleSql = "UPDATE Level SET Solved = 1, Time = ?2 WHERE PK = ?1";
constexpr const char* kInsertPuzzleSql =
    "INSERT INTO Level (Puzzle, Number, Solved, Time) VALUES (?1, ?2, 1, ?3)";
// Left and Index are quoted because they are SQL keywords.
constexpr const char* kReadSetsSql =
    "SELECT PK, \"Left\", Top, \"Index\", Lang, Level, Help FROM Sets ORDER BY PK LIMIT 1";
constexpr const char* kUpdateSetsSql =
    "UPDATE Sets SET \"Left\" = ?2, Top = ?3, \"Index\" = ?4, Lang = ?5, Level = ?6, "
    "Help = ?7 WHERE PK = ?1";
// The insert numbers its values from ?2, like the update, so StoreSettings binds 2 to 7 the same
// way and binds ?1 only for the update.
constexpr const char* kInsertSetsSql =
    "INSERT INTO Sets (\"Left\", Top, \"Index\", Lang, Level, Help) "
    "VALUES (?2, ?3, ?4, ?5, ?6, ?7)";

void ProveGameTables(SQLite::Database& db) {
    for (const char* sql : {kFindPuzzleSql, kUpdatePuzzleSql, kInsertPuzzleSql, kReadSetsSql,
                            kUpdateSetsSql, kInsertSetsSql}) {
        // Preparing each statement reads the schema. A missing table or column throws
        // SQLite::Exception with a code that CauseOutsideTheFile does not list, so the open
        // reports NotAGameDatabase.
        SQLite::Statement(db, sql);
    }
}

// What SQLite's failure says about the file: a cause outside it (the disk, the rights, another
// program) leaves a sound file; anything else means the file is no sound game database.
bool CauseOutsideTheFile(int code) {
    // & 0xff reduces an extended code to its primary code, for example SQLITE_IOERR_WRITE to
    // SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

// Less room than this to grow, on the disk or under the file-size limit, makes a failed write
// a lack of space: SQLite reports a write refused past the limit as a bare I/O error, and the
// system's error number is often gone by the time it returns.
constexpr std::uintmax_t kRoomToGrow = 1 << 20;

// The first test compares the file with the RLIMIT_FSIZE limit: with a 10 MiB limit, a 9.5 MiB
// file plus 1 MiB of room exceeds it, which gives true. The test is skipped when the size cannot
// be read. The second test asks statvfs for the blocks free to unprivileged users, in the folder
// of the file or in "." when the path has none.
bool ShortOfRoom(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    rlimit limit{};
    if (!ec && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < size + kRoomToGrow) {
        return true;
    }
    struct statvfs disk {};
    return ::statvfs(file.parent_path().empty() ? "." : file.parent_path().c_str(), &disk) == 0 &&
           static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize < kRoomToGrow;
}

DatabaseUnavailable::Cause CauseOf(const std::filesystem::path& file, int code, int systemError) {
    // The tests run in order: space, then rights, then locks. An SQLITE_IOERR carrying ENOSPC
    // gives NoSpace. An SQLITE_BUSY has its errno zeroed first, so a leftover EACCES cannot make
    // it ReadOnly.
    code &= 0xff;
    // The system's error number counts only where SQLite passes one on.
    if (code != SQLITE_IOERR && code != SQLITE_CANTOPEN) systemError = 0;
    if (code == SQLITE_FULL || systemError == ENOSPC || systemError == EFBIG ||
        systemError == EDQUOT || (code == SQLITE_IOERR && ShortOfRoom(file))) {
        return DatabaseUnavailable::Cause::NoSpace;
    }
    if (code == SQLITE_READONLY || code == SQLITE_PERM || systemError == EROFS ||
        systemError == EACCES || systemError == EPERM) {
        return DatabaseUnavailable::Cause::ReadOnly;
    }
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return DatabaseUnavailable::Cause::Busy;
    return DatabaseUnavailable::Cause::IoError;
}

[[noreturn]] void RaiseOpenFailure(const std::filesystem::path& file,
                                   const SQLite::Exception& error, int systemError) {
    // The message names the path, then SQLite's text, then strerror's text when a system error was
    // found.
    std::string what = "'" + file.string() + "': " + error.what();
    if (systemError != 0) what += std::string(" (") + std::strerror(systemError) + ")";
    if (CauseOutsideTheFile(error.getErrorCode())) {
        throw DatabaseUnavailable("cannot open the game database " + what,
                                  CauseOf(file, error.getErrorCode(), systemError));
    }
    throw NotAGameDatabase("not a game database " + what);
}

// Checked, proved a game database, refused when newer, and brought to this program's version.
void CheckAndUpgrade(SQLite::Database& db, const std::filesystem::path& file) {
    // Order matters: the integrity check and the prepared statements come before the version test,
    // and the schema steps come last, so they never write to an unproven file or a newer one.
    CheckIntegrity(db);
    ProveGameTables(db);
    const int version = FileSchemaVersion(db);
    if (version > ProgramSchemaVersion()) {
        throw DatabaseTooNew("the game database '" + file.string() + "' has schema version " +
                                 std::to_string(version) + "; this program knows up to " +
                                 std::to_string(ProgramSchemaVersion()),
                             version);
    }
    RunSchemaSteps(db, ProgramSchemaVersion());
}

// True when the saved time should replace the stored one of a puzzle solved in both: a readable
// time beats one that cannot be read, and of two readable ones the smaller wins.
bool SavedTimeIsBetter(const std::string& stored, const std::string& saved) {
    // Example: an unreadable stored time against a readable saved one gives true. Saved 3 s
    // against stored 5 s gives true. An unreadable saved time always gives false.
    const auto savedTime = ParseTimeText(saved);
    if (!savedTime) return false;
    const auto storedTime = ParseTimeText(stored);
    return !storedTime || *savedTime < *storedTime;
}

}  // namespace

SavedProgress ReadSavedProgress(const std::filesystem::path& file) {
    std::error_code ec;
    // The missing file is checked for separately, so it is reported as NotAGameDatabase and not as
    // an open failure.
    if (!std::filesystem::exists(file, ec)) {
        throw NotAGameDatabase("not a game database '" + file.string() + "': no such file");
    }
    // db is declared outside the try, so the connection is still open in the catch, where
    // sqlite3_system_errno reads the system error of the failure.
    std::optional<SQLite::Database> db;
    try {
        // Opened read-only and with no schema steps, so reading a saved file never changes it.
        db.emplace(file.string(), SQLite::OPEN_READONLY);
        CheckIntegrity(*db);
        ProveGameTables(*db);
        const int version = FileSchemaVersion(*db);
        if (version > ProgramSchemaVersion()) {
            throw DatabaseTooNew("the game database '" + file.string() + "' has schema version " +
                                     std::to_string(version),
                                 version);
        }
        SavedProgress saved;
        SQLite::Statement solves(*db, "SELECT Puzzle, Number, Time FROM Level WHERE Solved = 1");
        while (solves.executeStep()) {
            saved.solves.push_back({solves.getColumn(0).getString(), solves.getColumn(1).getInt(),
                                    solves.getColumn(2).getString()});
        }
        // A file from before the table of kept games has none.
        if (db->tableExists("Games")) {
            SQLite::Statement games(*db, "SELECT Puzzle, Number, Board, Marks, Played FROM Games");
            while (games.executeStep()) {
                KeptGame game{games.getColumn(2).getString(), games.getColumn(3).getString(),
                              std::chrono::milliseconds(games.getColumn(4).getInt64())};
                saved.games.push_back({games.getColumn(0).getString(),
                                       games.getColumn(1).getInt(), std::move(game)});
            }
        }
        return saved;
    } catch (const SQLite::Exception& e) {
        const int systemError =
            db && db->getHandle() != nullptr ? sqlite3_system_errno(db->getHandle()) : 0;
        // RaiseOpenFailure never returns, so the function needs no return after the catch.
        RaiseOpenFailure(file, e, systemError);
    }
}

// Each statement is prepared once at open and reused. db is declared first because every statement
// refers to it, and members are destroyed in reverse order, so the statements are finalized before
// the connection closes.
struct GameDb::Impl {
    explicit Impl(SQLite::Database&& opened)
        : db(std::move(opened)),
          countSolved(db, CountSolvedSql(db)),
          findPuzzle(db, kFindPuzzleSql),
          updatePuzzle(db, kUpdatePuzzleSql),
          insertPuzzle(db, kInsertPuzzleSql),
          readSets(db, kReadSetsSql),
          updateSets(db, kUpdateSetsSql),
          insertSets(db, kInsertSetsSql),
          findGame(db, "SELECT Board, Marks, Played FROM Games WHERE Puzzle = ?1 AND Number = ?2"),
          keepGame(db,
                   "INSERT OR REPLACE INTO Games (Puzzle, Number, Board, Marks, Played) "
                   "VALUES (?1, ?2, ?3, ?4, ?5)"),
          forgetGame(db, "DELETE FROM Games WHERE Puzzle = ?1 AND Number = ?2"),
          own(OpenOwnPuzzleTables(db)) {}

    SQLite::Database db;
    SQLite::Statement countSolved;
    SQLite::Statement findPuzzle;
    SQLite::Statement updatePuzzle;
    SQLite::Statement insertPuzzle;
    SQLite::Statement readSets;
    SQLite::Statement updateSets;
    SQLite::Statement insertSets;
    SQLite::Statement findGame;
    SQLite::Statement keepGame;
    SQLite::Statement forgetGame;
    std::unique_ptr<OwnPuzzleTables> own;  // after the statements: it uses the connection too
};

GameDb::GameDb(const std::filesystem::path& file) {
    std::error_code ec;
    // Opening read-write without the create flag would fail with SQLITE_CANTOPEN and be reported
    // as DatabaseUnavailable. This check reports a missing file as not a game database instead.
    if (!std::filesystem::exists(file, ec)) {
        throw NotAGameDatabase("not a game database '" + file.string() + "': no such file");
    }
    std::optional<SQLite::Database> db;
    try {
        db.emplace(file.string(), SQLite::OPEN_READWRITE);
        CheckAndUpgrade(*db, file);
        // impl_ is set only after every check and upgrade has passed; a throw leaves no object.
        impl_ = std::make_unique<Impl>(std::move(*db));
    } catch (const SQLite::Exception& e) {
        // The system's error explains a failed write (ENOSPC, EFBIG, EROFS, EIO).
        const auto* step = dynamic_cast<const SchemaStepFailed*>(&e);
        // A failed schema step carries the system error captured when it failed. Otherwise the
        // connection's error is read while it is still open.
        const int systemError = step != nullptr ? step->systemError()
                                : db && db->getHandle() != nullptr
                                    ? sqlite3_system_errno(db->getHandle())
                                    : 0;
        RaiseOpenFailure(file, e, systemError);
    }
}

GameDb::~GameDb() = default;

void GameDb::Close() {
    // After this, every call through Open() throws std::runtime_error. The write methods turn that
    // into RolledBack through FailureResult, so a closed database keeps results pending instead of
    // losing them.
    impl_.reset();
}

WriteResult FailureResult(const std::exception& error) {
    // std::length_error and std::invalid_argument derive from logic_error, so the checks on names
    // and lengths give Refused. The check comes first so that a logic error is never taken for a
    // connection fault.
    if (dynamic_cast<const std::logic_error*>(&error) != nullptr) return WriteResult::Refused;
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    if (sqlite == nullptr) return WriteResult::RolledBack;  // the connection, not the data
    // Example: SQLITE_FULL or SQLITE_BUSY gives RolledBack and the write is tried again later;
    // SQLITE_CONSTRAINT gives Refused.
    switch (sqlite->getErrorCode() & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL:
            return WriteResult::RolledBack;
        default:
            return WriteResult::Refused;
    }
}

WriteResult GameDb::RolledBack(const std::exception& error) {
    // Stores the message for LastError() and returns whichever result FailureResult picks, which
    // need not be RolledBack.
    lastError_ = error.what();
    return FailureResult(error);
}

OwnPuzzleTables& GameDb::OwnPuzzles() {
    return *Open().own;
}

std::vector<std::uint8_t> GameDb::Snapshot() {
    sqlite3_int64 size = 0;
    // With flags 0, sqlite3_serialize returns a copy of the main database that the caller owns. It
    // is copied into the vector and freed with sqlite3_free; a null return throws.
    unsigned char* bytes = sqlite3_serialize(Open().db.getHandle(), "main", &size, 0);
    if (bytes == nullptr) throw std::runtime_error("cannot read the game database");
    std::vector<std::uint8_t> copy(bytes, bytes + size);
    sqlite3_free(bytes);
    return copy;
}

GameDb::Impl& GameDb::Open() {
    if (!impl_) throw std::runtime_error("the game database is closed");
    return *impl_;
}

int GameDb::CountSolved() {
    Use count(Open().countSolved);
    count->executeStep();
    return count->getColumn(0).getInt();
}

std::optional<PuzzleState> GameDb::FindPuzzle(std::string_view level, int number) {
    Use find(Open().findPuzzle);
    find->bind(1, std::string(level));
    find->bind(2, number);
    if (!find->executeStep()) return std::nullopt;
    PuzzleState state;
    state.solved = find->getColumn(1).getInt() != 0;
    // The time is read only for a solved row; an unsolved row leaves it as PuzzleState has it.
    if (state.solved) state.time = find->getColumn(2).getString();
    return state;
}

WriteResult GameDb::RecordSolution(std::string_view level, int number,
                                   std::chrono::milliseconds elapsed, const GameRecord* game) {
    try {
        Impl& impl = Open();
        // Both checks run before the transaction opens and give Refused through logic_error, so
        // such a result is not kept to be tried again.
        if (CharacterCount(level) > kPuzzleLength) {
            return RolledBack(std::length_error("the level name is too long"));
        }
        if (!IsCataloguePuzzle(level, number)) {
            return RolledBack(std::invalid_argument("no puzzle of the catalogue has that name"));
        }
        const std::string text = FormatTimeText(elapsed);
        // If anything below throws, the uncommitted transaction is rolled back when it is
        // destroyed. The solve and its history row are then written together or not at all.
        SQLite::Transaction transaction(impl.db);
        Use find(impl.findPuzzle);
        find->bind(1, std::string(level));
        find->bind(2, number);
        if (!find->executeStep()) {
            Use insert(impl.insertPuzzle);
            insert->bind(1, std::string(level));
            insert->bind(2, number);
            insert->bind(3, text);
            insert->exec();
        } else {
            const bool solved = find->getColumn(1).getInt() != 0;
            const std::int64_t pk = find->getColumn(0).getInt64();
            bool better = !solved;
            if (solved) {
                // A time that cannot be read is no best time: the new one takes its place.
                const auto best = ParseTimeText(find->getColumn(2).getString());
                // Example: a stored 5 min against an elapsed 3 min updates the row. A stored 2 min
                // keeps the row as it is, but the game record is still written.
                better = !best || *best > elapsed;
            }
            if (better) {
                Use update(impl.updatePuzzle);
                update->bind(1, pk);
                update->bind(2, text);
                update->exec();
            }
        }
        if (game != nullptr) WriteGameRecord(impl.db, *game);
        transaction.commit();
        return WriteResult::Committed;
    } catch (const std::exception& error) {
        return RolledBack(error);
    }
}

int GameDb::CountMissingSolves(const SavedProgress& saved) {
    // A set, so a puzzle listed twice among the saved solves is counted once. Puzzles outside the
    // catalogue are skipped.
    std::set<std::pair<std::string, int>> missing;
    for (const SavedSolve& solve : saved.solves) {
        if (!IsCataloguePuzzle(solve.level, solve.number)) continue;
        const auto here = FindPuzzle(solve.level, solve.number);
        if (!here || !here->solved) missing.emplace(solve.level, solve.number);
    }
    return static_cast<int>(missing.size());
}

WriteResult GameDb::TakeBack(const SavedProgress& saved) {
    try {
        Impl& impl = Open();
        SQLite::Transaction transaction(impl.db);
        for (const SavedSolve& solve : saved.solves) {
            if (!IsCataloguePuzzle(solve.level, solve.number)) continue;
            Use find(impl.findPuzzle);
            find->bind(1, solve.level);
            find->bind(2, solve.number);
            // A puzzle with no row here is inserted with the saved time. An unsolved row is
            // updated, and a solved row only when SavedTimeIsBetter.
            if (!find->executeStep()) {
                Use insert(impl.insertPuzzle);
                insert->bind(1, solve.level);
                insert->bind(2, solve.number);
                insert->bind(3, solve.time);
                insert->exec();
                continue;
            }
            const bool solved = find->getColumn(1).getInt() != 0;
            if (solved && !SavedTimeIsBetter(find->getColumn(2).getString(), solve.time)) {
                continue;
            }
            Use update(impl.updatePuzzle);
            update->bind(1, find->getColumn(0).getInt64());
            update->bind(2, solve.time);
            update->exec();
        }
        // OR IGNORE skips a saved game whose row would conflict with one already here, so the game
        // kept here wins. reset lets the one statement be bound again for each game.
        SQLite::Statement add(impl.db,
                              "INSERT OR IGNORE INTO Games (Puzzle, Number, Board, Marks, Played) "
                              "VALUES (?1, ?2, ?3, ?4, ?5)");
        for (const SavedGame& kept : saved.games) {
            if (!IsCataloguePuzzle(kept.level, kept.number)) continue;
            add.bind(1, kept.level);
            add.bind(2, kept.number);
            add.bind(3, kept.game.board);
            add.bind(4, kept.game.marks);
            add.bind(5, static_cast<std::int64_t>(kept.game.played.count()));
            add.exec();
            add.reset();
        }
        // Solves and games are committed in one transaction, so a failure leaves neither.
        transaction.commit();
        return WriteResult::Committed;
    } catch (const std::exception& error) {
        return RolledBack(error);
    }
}

std::optional<Settings> GameDb::ReadSettings() {
    Use read(Open().readSets);
    // Only the first row by PK is read; column 0, the PK, is not returned.
    if (!read->executeStep()) return std::nullopt;
    Settings settings;
    settings.left = read->getColumn(1).getInt();
    settings.top = read->getColumn(2).getInt();
    settings.index = read->getColumn(3).getInt();
    settings.lang = read->getColumn(4).getInt();
    settings.level = read->getColumn(5).getString();
    settings.help = read->getColumn(6).getString();
    return settings;
}

WriteResult GameDb::StoreSettings(const Settings& settings) {
    try {
        Impl& impl = Open();
        if (CharacterCount(settings.level) > kSetsTextLength ||
            CharacterCount(settings.help) > kSetsTextLength) {
            return RolledBack(std::length_error("a settings text is too long"));
        }
        SQLite::Transaction transaction(impl.db);
        Use first(impl.readSets);
        // Whether a row exists decides between the update of the first row and an insert, so Sets
        // never gains a second row here.
        const bool exists = first->executeStep();
        Use write(exists ? impl.updateSets : impl.insertSets);
        if (exists) write->bind(1, first->getColumn(0).getInt64());
        write->bind(2, settings.left);
        write->bind(3, settings.top);
        write->bind(4, settings.index);
        write->bind(5, settings.lang);
        write->bind(6, settings.level);
        write->bind(7, settings.help);
        write->exec();
        transaction.commit();
        return WriteResult::Committed;
    } catch (const std::exception& error) {
        return RolledBack(error);
    }
}

std::optional<KeptGame> GameDb::FindKeptGame(std::string_view level, int number) {
    Use find(Open().findGame);
    find->bind(1, std::string(level));
    find->bind(2, number);
    if (!find->executeStep()) return std::nullopt;
    KeptGame game;
    game.board = find->getColumn(0).getString();
    game.marks = find->getColumn(1).getString();
    game.played = std::chrono::milliseconds(find->getColumn(2).getInt64());
    return game;
}

WriteResult GameDb::KeepGame(std::string_view level, int number, const KeptGame& game,
                            const GameRecord* record) {
    try {
        Impl& impl = Open();
        if (!IsCataloguePuzzle(level, number)) {
            return RolledBack(std::invalid_argument("no puzzle of the catalogue has that name"));
        }
        SQLite::Transaction transaction(impl.db);
        Use keep(impl.keepGame);
        keep->bind(1, std::string(level));
        keep->bind(2, number);
        keep->bind(3, game.board);
        keep->bind(4, game.marks);
        keep->bind(5, static_cast<std::int64_t>(game.played.count()));
        // INSERT OR REPLACE puts this game in place of the one already kept for the puzzle. The
        // history record, when given, commits in the same transaction.
        keep->exec();
        if (record != nullptr) WriteGameRecord(impl.db, *record);
        transaction.commit();
        return WriteResult::Committed;
    } catch (const std::exception& error) {
        return RolledBack(error);
    }
}

WriteResult GameDb::ForgetGame(std::string_view level, int number) {
    try {
        Impl& impl = Open();
        SQLite::Transaction transaction(impl.db);
        Use forget(impl.forgetGame);
        forget->bind(1, std::string(level));
        forget->bind(2, number);
        // A puzzle with no kept game still ends in Committed; no catalogue check is made here.
        forget->exec();
        transaction.commit();
        return WriteResult::Committed;
    } catch (const std::exception& error) {
        return RolledBack(error);
    }
}

std::map<std::string, std::string> GameDb::ReadPreferences() {
    return ReadPreferenceRows(Open().db);
}

WriteResult GameDb::StorePreference(std::string_view name, std::string_view value) {
    try {
        WritePreferenceRow(Open().db, name, value);
        return WriteResult::Committed;
    } catch (const std::exception& error) {
        return RolledBack(error);
    }
}
std::optional<GameRecord> GameDb::FindOpenGame(std::string_view collection,
                                               std::string_view level, int number) {
    return FindOpenGameRecord(Open().db, collection, level, number);
}

PlayHistory GameDb::ReadPlayHistory() { return storage::ReadPlayHistory(Open().db); }

}  // namespace vantrel::storage
