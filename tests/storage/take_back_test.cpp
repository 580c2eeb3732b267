// Taking progress back from another game database: read without writing it, merged in one
// transaction where the better of two times wins and a kept game here is never replaced.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "storage/game_db.h"
#include "storage/new_database.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using namespace vantrel::storage;

// A puzzle's row: nullopt for no row at all, "" for a row not solved, else the solved time.
using RowState = std::optional<std::string>;

// Replaces the puzzle's row by one in `state`.
void SetRow(const fs::path& file, const std::string& level, int number, const RowState& state) {
    // SetRow opens its own read-write connection and deletes any row first, so the insert never
    // meets an existing row and each call fully replaces the earlier state; a nullopt state stops
    // after the delete and leaves the puzzle with no row at all.
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    SQLite::Statement remove(db, "DELETE FROM Level WHERE Puzzle = ?1 AND Number = ?2");
    remove.bind(1, level);
    remove.bind(2, number);
    remove.exec();
    if (!state) return;
    SQLite::Statement insert(db,
                             "INSERT INTO Level (Puzzle, Number, Solved, Time) "
                             "VALUES (?1, ?2, ?3, nullif(?4, ''))");
    insert.bind(1, level);
    insert.bind(2, number);
    // An empty state marks the row as not solved (Solved 0); any other text gives Solved 1 with
    // that text as its time.
    insert.bind(3, state->empty() ? 0 : 1);
    // nullif stores an empty state as a NULL Time, so an unsolved row carries no time; "00:05:00"
    // is stored as it stands.
    insert.bind(4, *state);
    insert.exec();
}

// GetRow reverses SetRow through a read-only connection: no row gives nullopt, a Solved value
// other than 1 gives "" whatever its time, and otherwise the time text, where ifnull turns a NULL
// time into "".
RowState GetRow(const fs::path& file, const std::string& level, int number) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db,
                        "SELECT Solved, ifnull(Time, '') FROM Level "
                        "WHERE Puzzle = ?1 AND Number = ?2");
    q.bind(1, level);
    q.bind(2, number);
    if (!q.executeStep()) return std::nullopt;
    return q.getColumn(0).getInt() == 1 ? q.getColumn(1).getString() : std::string();
}

// Adds a Games row whose 81-character board repeats `cell`, followed by a 729-character string of
// '0' and the value 1000, which the kept-game test later reads back through played.count().
void Keep(const fs::path& file, const std::string& level, int number, char cell) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    SQLite::Statement keep(db, "INSERT INTO Games VALUES (?1, ?2, ?3, ?4, 1000)");
    keep.bind(1, level);
    keep.bind(2, number);
    keep.bind(3, std::string(81, cell));
    keep.bind(4, std::string(729, '0'));
    keep.exec();
}

// Every test gets two fresh game databases in one private folder: the one the program uses and a
// saved one to take progress from.
class TakeBackTest : public ::testing::Test {
protected:
    // folder_ is declared before current_ and saved_, so it is built first and can be used in
    // these initializers; reordering the fields would have them read an unbuilt folder.
    TakeBackTest() : current_(folder_ / "levels.db"), saved_(folder_ / "levels.db.damaged-1") {
        WriteNewGameDatabase(current_);
        WriteNewGameDatabase(saved_);
    }
    TempFolder folder_;
    fs::path current_;
    fs::path saved_;
};

TEST_F(TakeBackTest, SolvesAreMergedAndTheBetterReadableTimeWins) {
    struct Case {
        const char* name;
        RowState here;
        RowState saved;
        RowState after;
        // 1 only where the saved file has a solve and this database has an unsolved row or no row;
        // a better saved time alone adds nothing to the count.
        int missing;  // counted before the merge
    };
    // A time that cannot be read always loses: "later" here gives way to the saved 00:06:00, and a
    // saved 25:00:00 leaves 00:04:00 in place.
    const std::vector<Case> cases = {
        {"solved only in the saved file", "", "00:05:00", "00:05:00", 1},
        {"solved only here", "00:04:00", "", "00:04:00", 0},
        {"saved time is better", "00:04:00", "00:03:59", "00:03:59", 0},
        {"time here is better", "00:04:00", "00:06:00", "00:04:00", 0},
        {"equal times", "00:04:00", "00:04:00", "00:04:00", 0},
        {"time here cannot be read", "later", "00:06:00", "00:06:00", 0},
        {"saved time cannot be read", "00:04:00", "25:00:00", "00:04:00", 0},
        {"no row here", std::nullopt, "01:00:00", "01:00:00", 1},
        {"solved in neither", "", "", "", 0},
    };
    // Every case reuses Medium 12 in both files; SetRow deletes before it inserts, so no case sees
    // rows left over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRow(current_, "Medium", 12, c.here);
        SetRow(saved_, "Medium", 12, c.saved);
        const SavedProgress saved = ReadSavedProgress(saved_);
        GameDb db(current_);
        const int solvedBefore = db.CountSolved();
        EXPECT_EQ(db.CountMissingSolves(saved), c.missing);
        EXPECT_EQ(db.TakeBack(saved), WriteResult::Committed);
        // Replacing a time by a better one never changes the count, so it rises by exactly the
        // missing solves, for example from n to n+1 in the first case.
        EXPECT_EQ(db.CountSolved(), solvedBefore + c.missing);
        // The database is closed before GetRow opens a separate connection, so the check reads
        // what the merge left in the file itself.
        db.Close();
        EXPECT_EQ(GetRow(current_, "Medium", 12), c.after);
    }
}

// Easy 2 is kept in both files and keeps the board of '1's from here; Difficult 3 is kept only in
// the saved file and arrives with its board and its 1000; Nowhere 3 is not added at all.
TEST_F(TakeBackTest, KeptGamesAreAddedWhereThereIsNoneAndNeverReplaceOne) {
    Keep(current_, "Easy", 2, '1');
    Keep(saved_, "Easy", 2, '2');
    Keep(saved_, "Difficult", 3, '3');
    Keep(saved_, "Nowhere", 3, '4');  // no puzzle of the catalogue
    GameDb db(current_);
    ASSERT_EQ(db.TakeBack(ReadSavedProgress(saved_)), WriteResult::Committed);
    EXPECT_EQ(db.FindKeptGame("Easy", 2)->board, std::string(81, '1'));
    ASSERT_TRUE(db.FindKeptGame("Difficult", 3));
    EXPECT_EQ(db.FindKeptGame("Difficult", 3)->board, std::string(81, '3'));
    EXPECT_EQ(db.FindKeptGame("Difficult", 3)->played.count(), 1000);
    EXPECT_FALSE(db.FindKeptGame("Nowhere", 3));
}

// A merge that fails part way, here on its last kept game, leaves every row as it was.
TEST_F(TakeBackTest, FailingMergeChangesNothing) {
    // Three kinds of change are pending: Easy 1 solved only in the saved file, a better saved time
    // for Easy 5 (00:02:00 against 00:09:00), and a kept game Easy 7.
    SetRow(saved_, "Easy", 1, "00:01:00");
    SetRow(current_, "Easy", 5, "00:09:00");
    SetRow(saved_, "Easy", 5, "00:02:00");
    Keep(saved_, "Easy", 7, '7');
    // The trigger aborts every insert into Games in this file; the temporary connection closes at
    // the end of the statement, before the bytes are read.
    SQLite::Database(current_.string(), SQLite::OPEN_READWRITE)
        .exec("CREATE TRIGGER Refuse BEFORE INSERT ON Games BEGIN SELECT RAISE(ABORT, 'no'); END");
    // Taken after the trigger exists, so that any later change to the file comes from the failed
    // merge.
    const std::string before = ReadBytes(current_);
    GameDb db(current_);
    EXPECT_NE(db.TakeBack(ReadSavedProgress(saved_)), WriteResult::Committed);
    // 1 is Easy 5, already solved here; Easy 1 was not added.
    EXPECT_EQ(db.CountSolved(), 1);
    db.Close();
    EXPECT_EQ(GetRow(current_, "Easy", 1), std::string());
    EXPECT_EQ(GetRow(current_, "Easy", 5), "00:09:00");
    EXPECT_EQ(ReadBytes(current_), before);
}

// The saved file is read as it is, never brought up to date nor otherwise written.
TEST(ReadSavedProgress, ReadsEveryVersionWithoutWritingAndRefusesWhatItCannotTrust) {
    // Each schema version from 0 up to the program's own is written, filled and read back; kept
    // games are added only from version 1 on, which is why version 0 must yield none.
    TempFolder folder;
    for (int version = 0; version <= ProgramSchemaVersion(); ++version) {
        SCOPED_TRACE(version);
        const fs::path file = folder / ("v" + std::to_string(version));
        WriteNewGameDatabase(file, version);
        SetRow(file, "Difficult", 9, "00:07:00");
        if (version >= 1) Keep(file, "Difficult", 10, '5');
        // Comparing bytes before and after shows the read neither upgraded the file nor wrote to
        // it.
        const std::string before = ReadBytes(file);
        const SavedProgress saved = ReadSavedProgress(file);
        ASSERT_EQ(saved.solves.size(), 1u);
        EXPECT_EQ(saved.solves[0].level, "Difficult");
        EXPECT_EQ(saved.solves[0].number, 9);
        EXPECT_EQ(saved.solves[0].time, "00:07:00");
        EXPECT_EQ(saved.games.size(), version >= 1 ? 1u : 0u);
        EXPECT_EQ(ReadBytes(file), before);
    }

    // A user_version one above the program's marks a file from a newer program, which is refused
    // rather than read.
    const fs::path newer = folder / "newer";
    WriteNewGameDatabase(newer);
    SQLite::Database(newer.string(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA user_version = " + std::to_string(ProgramSchemaVersion() + 1));
    EXPECT_THROW(ReadSavedProgress(newer), DatabaseTooNew);

    const fs::path cut = folder / "cut";
    WriteNewGameDatabase(cut);
    // Cutting the file in half and writing plain text both give NotAGameDatabase, and so does a
    // path that does not exist.
    fs::resize_file(cut, fs::file_size(cut) / 2);
    EXPECT_THROW(ReadSavedProgress(cut), NotAGameDatabase);

    const fs::path text = folder / "text";
    std::ofstream(text) << "not a database at all, just some words";
    EXPECT_THROW(ReadSavedProgress(text), NotAGameDatabase);
    EXPECT_THROW(ReadSavedProgress(folder / "missing"), NotAGameDatabase);
}

}  // namespace
