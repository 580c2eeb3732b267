// GameDb on SQLiteCpp. Statements are prepared once at open, which also checks that the file
// has the tables and columns of a game database; every value is bound, never spliced into SQL.
#include "storage/game_db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/levels.h"
#include "engine/time_text.h"

namespace vantrel::storage {

namespace {

constexpr std::size_t kPuzzleLength = 25;
constexpr std::size_t kSetsTextLength = 50;

// Length in characters of UTF-8 text, as SQLite's length() counts it.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// Leaves a statement ready for its next use and lets go of its read lock.
class Use {
public:
    explicit Use(SQLite::Statement& statement) : statement_(statement) {}
    ~Use() { statement_.tryReset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    SQLite::Statement* operator->() { return &statement_; }

private:
    SQLite::Statement& statement_;
};

// A page zeroed or torn by a crash can leave the tables readable; only the check finds it.
void CheckIntegrity(SQLite::Database& db) {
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
    return db.tableExists("SolvedCount") ? "SELECT N FROM SolvedCount"
                                         : "SELECT count(*) FROM Level WHERE Solved = 1";
}

// Games left unsolved, one per puzzle: the board in play (81 values, row 1 first), the pencil
// marks (729 characters, '1' for a black mark) and the time played in milliseconds. A database
// from before this table gets it when first opened.
constexpr const char* kGamesSchema = R"sql(
CREATE TABLE IF NOT EXISTS Games (
  Puzzle CHAR(25) NOT NULL,
  Number INTEGER NOT NULL,
  Board CHAR(81) NOT NULL,
  Marks TEXT NOT NULL,
  Played INTEGER NOT NULL,
  PRIMARY KEY (Puzzle, Number)
))sql";

bool AddGamesTable(SQLite::Database& db) {
    if (!db.tableExists("Games")) db.exec(kGamesSchema);
    return true;
}

}  // namespace

struct GameDb::Impl {
    explicit Impl(const std::filesystem::path& file)
        : db(file.string(), SQLite::OPEN_READWRITE),
          checked((CheckIntegrity(db), true)),
          countSolved(db, CountSolvedSql(db)),
          findPuzzle(db,
                     "SELECT PK, Solved = 1, Time FROM Level WHERE Puzzle = ?1 AND Number = ?2 "
                     "ORDER BY PK LIMIT 1"),
          updatePuzzle(db, "UPDATE Level SET Solved = 1, Time = ?2 WHERE PK = ?1"),
          insertPuzzle(db,
                       "INSERT INTO Level (Puzzle, Number, Solved, Time) VALUES (?1, ?2, 1, ?3)"),
          readSets(db,
                   "SELECT PK, \"Left\", Top, \"Index\", Lang, Level, Help FROM Sets "
                   "ORDER BY PK LIMIT 1"),
          updateSets(db,
                     "UPDATE Sets SET \"Left\" = ?2, Top = ?3, \"Index\" = ?4, Lang = ?5, "
                     "Level = ?6, Help = ?7 WHERE PK = ?1"),
          insertSets(db,
                     "INSERT INTO Sets (\"Left\", Top, \"Index\", Lang, Level, Help) "
                     "VALUES (?2, ?3, ?4, ?5, ?6, ?7)"),
          gamesTable(AddGamesTable(db)),
          findGame(db, "SELECT Board, Marks, Played FROM Games WHERE Puzzle = ?1 AND Number = ?2"),
          keepGame(db,
                   "INSERT OR REPLACE INTO Games (Puzzle, Number, Board, Marks, Played) "
                   "VALUES (?1, ?2, ?3, ?4, ?5)"),
          forgetGame(db, "DELETE FROM Games WHERE Puzzle = ?1 AND Number = ?2") {}

    SQLite::Database db;
    bool checked;  // before any statement is prepared on a damaged file
    SQLite::Statement countSolved;
    SQLite::Statement findPuzzle;
    SQLite::Statement updatePuzzle;
    SQLite::Statement insertPuzzle;
    SQLite::Statement readSets;
    SQLite::Statement updateSets;
    SQLite::Statement insertSets;
    // Added only once Level and Sets have proved the file a game database: a file that is none
    // is never written to.
    bool gamesTable;
    SQLite::Statement findGame;
    SQLite::Statement keepGame;
    SQLite::Statement forgetGame;
};

GameDb::GameDb(const std::filesystem::path& file) {
    try {
        impl_ = std::make_unique<Impl>(file);
    } catch (const SQLite::Exception& e) {
        throw NotAGameDatabase("not a game database '" + file.string() + "': " + e.what());
    }
}

GameDb::~GameDb() = default;

void GameDb::Close() {
    impl_.reset();
}

WriteResult GameDb::RolledBack(const std::exception& error) {
    lastError_ = error.what();
    if (dynamic_cast<const std::logic_error*>(&error) != nullptr) return WriteResult::Refused;
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    if (sqlite == nullptr) return WriteResult::RolledBack;  // the connection, not the data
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

std::vector<std::uint8_t> GameDb::Snapshot() {
    sqlite3_int64 size = 0;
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
    if (state.solved) state.time = find->getColumn(2).getString();
    return state;
}

WriteResult GameDb::RecordSolution(std::string_view level, int number,
                                   std::chrono::milliseconds elapsed) {
    try {
        Impl& impl = Open();
        if (CharacterCount(level) > kPuzzleLength) {
            return RolledBack(std::length_error("the level name is too long"));
        }
        if (!IsCataloguePuzzle(level, number)) {
            return RolledBack(std::invalid_argument("no puzzle of the catalogue has that name"));
        }
        const std::string text = FormatTimeText(elapsed);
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
                better = !best || *best > elapsed;
            }
            if (better) {
                Use update(impl.updatePuzzle);
                update->bind(1, pk);
                update->bind(2, text);
                update->exec();
            }
        }
        transaction.commit();
        return WriteResult::Committed;
    } catch (const std::exception& error) {
        return RolledBack(error);
    }
}

std::optional<Settings> GameDb::ReadSettings() {
    Use read(Open().readSets);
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

WriteResult GameDb::KeepGame(std::string_view level, int number, const KeptGame& game) {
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
        keep->exec();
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
        forget->exec();
        transaction.commit();
        return WriteResult::Committed;
    } catch (const std::exception& error) {
        return RolledBack(error);
    }
}

}  // namespace vantrel::storage
