// GameDb against real SQLite files: the shipped schema from WriteNewGameDatabase, changed with
// raw SQL where a case needs rows the shipped database does not have.
#include "storage/game_db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "storage/new_database.h"
#include "temp_folder.h"

namespace {

using std::chrono::milliseconds;
using storage_test::TempFolder;
using vantrel::storage::GameDb;
using vantrel::storage::Settings;
using vantrel::storage::WriteResult;

// One hour in milliseconds, 3 600 000, used for the long elapsed times in BestTimeRule.
constexpr long long kHour = 3600 * 1000;

// One Level row as another program reads it, where a NULL Time stays distinct from an empty
// string.
struct RawRow {
    int solved;
    std::optional<std::string> time;
};

// Each test gets its own folder holding a freshly written game database. folder_ is declared
// before file_, so it is built first and file_ can be formed from it in the initializer list.
class GameDbTest : public ::testing::Test {
protected:
    GameDbTest() : file_(folder_ / "levels.db") { vantrel::storage::WriteNewGameDatabase(file_); }

    // A second connection, as another program would see the file.
    SQLite::Database Raw() { return SQLite::Database(file_.string(), SQLite::OPEN_READWRITE); }

    // Each call opens and drops its own connection, so the change is committed before GameDb reads
    // it.
    void Exec(const std::string& sql) { Raw().exec(sql); }

    // Returns nullopt when no row matches; if there are duplicates, it reads the first row SQLite
    // yields.
    std::optional<RawRow> Row(const std::string& level, int number) {
        SQLite::Database db = Raw();
        SQLite::Statement q(db, "SELECT Solved, Time FROM Level WHERE Puzzle = ? AND Number = ?");
        q.bind(1, level);
        q.bind(2, number);
        if (!q.executeStep()) return std::nullopt;
        RawRow row{q.getColumn(0).getInt(), std::nullopt};
        if (!q.getColumn(1).isNull()) row.time = q.getColumn(1).getString();
        return row;
    }

    // For one-value queries: execAndGet returns the first column of the first row.
    int Count(const std::string& sql) {
        SQLite::Database db = Raw();
        return db.execAndGet(sql).getInt();
    }

    TempFolder folder_;
    std::filesystem::path file_;
};

// GameDb must refuse three files: a path that does not exist, 4096 bytes of one repeated value,
// and a real SQLite file with only a Level table.
TEST(GameDbOpen, RefusesWhatIsNotAGameDatabase) {
    TempFolder folder;
    storage_test::WriteBytes(folder / "garbage.db", std::string(4096, '\x5a'));
    {
        SQLite::Database other((folder / "other.db").string(),
                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec(
            "CREATE TABLE Level (PK INTEGER PRIMARY KEY, Puzzle TEXT, Number INTEGER, "
            "Solved INTEGER, Time TEXT)");
    }
    for (const char* name : {"missing.db", "garbage.db", "other.db"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(GameDb db(folder / name), vantrel::storage::NotAGameDatabase);
    }
    // A refused open must not create the missing file.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.db"));
}

// Each of the four levels holds numbers 1 to 2000, 8000 rows in all; both ends start unsolved with
// an empty time, and 0 and 2001 are absent.
TEST_F(GameDbTest, FreshDatabaseHasNothingSolved) {
    GameDb db(file_);
    EXPECT_EQ(db.CountSolved(), 0);
    for (const char* level : {"Easy", "Medium", "Difficult", "Extreme"}) {
        for (int number : {1, 2000}) {
            const auto state = db.FindPuzzle(level, number);
            ASSERT_TRUE(state.has_value()) << level << number;
            EXPECT_FALSE(state->solved);
            EXPECT_EQ(state->time, "");
        }
    }
    EXPECT_FALSE(db.FindPuzzle("Easy", 0).has_value());
    EXPECT_FALSE(db.FindPuzzle("Easy", 2001).has_value());
}

// A second solution of the same puzzle leaves the count at 1, while the same number on other
// levels counts separately. The 80-second time replaces 90 seconds and is stored as HH:MM:SS.
TEST_F(GameDbTest, SolvingCountsOncePerPuzzleOverAllLevels) {
    GameDb db(file_);
    EXPECT_EQ(db.RecordSolution("Easy", 12, milliseconds(90'000)), WriteResult::Committed);
    EXPECT_EQ(db.CountSolved(), 1);
    EXPECT_EQ(db.RecordSolution("Easy", 12, milliseconds(80'000)), WriteResult::Committed);
    EXPECT_EQ(db.CountSolved(), 1);
    db.RecordSolution("Medium", 12, milliseconds(1'000));
    db.RecordSolution("Difficult", 1, milliseconds(1'000));
    db.RecordSolution("Extreme", 2000, milliseconds(1'000));
    EXPECT_EQ(db.CountSolved(), 4);
    const auto state = db.FindPuzzle("Easy", 12);
    ASSERT_TRUE(state.has_value());
    EXPECT_TRUE(state->solved);
    EXPECT_EQ(state->time, "00:01:20");
    // Committed to the file: another connection sees it.
    EXPECT_EQ(Count("SELECT count(*) FROM Level WHERE Solved = 1"), 4);
}

// After each change made through another connection, including lowercase rows outside the
// catalogue, deletions and an empty table, CountSolved must equal a direct count, so the total
// must follow writes not made by GameDb.
TEST_F(GameDbTest, SolvedTotalFollowsEveryWriter) {
    GameDb db(file_);
    for (const char* sql : {
             "UPDATE Level SET Solved = 1 WHERE Number <= 10",
             "UPDATE Level SET Solved = 1 WHERE Number <= 12",
             "UPDATE Level SET Solved = 0 WHERE Puzzle = 'Medium'",
             "UPDATE Level SET Time = '00:00:09' WHERE Number = 1",
             "INSERT INTO Level (Puzzle, Number, Solved) VALUES ('easy', 1, 1)",
             "INSERT INTO Level (Puzzle, Number, Solved) VALUES ('easy', 2, 0)",
             "DELETE FROM Level WHERE Puzzle = 'Easy' AND Number IN (1, 2000)",
             "DELETE FROM Level WHERE Puzzle = 'Extreme'",
             "UPDATE Level SET Solved = 1",
             "DELETE FROM Level",
         }) {
        SCOPED_TRACE(sql);
        Exec(sql);
        EXPECT_EQ(db.CountSolved(), Count("SELECT count(*) FROM Level WHERE Solved = 1"));
    }
}

TEST_F(GameDbTest, CountsADatabaseWithoutTheStoredTotal) {
    // Removes the stored total and its triggers. Number <= 3 marks 3 puzzles on each of 4 levels,
    // so 12; one more solution makes 13.
    Exec(
        "DROP TABLE SolvedCount; DROP TRIGGER LevelSolvedInsert; "
        "DROP TRIGGER LevelSolvedDelete; DROP TRIGGER LevelSolvedUpdate;"
        "UPDATE Level SET Solved = 1 WHERE Number <= 3");
    GameDb db(file_);
    EXPECT_EQ(db.CountSolved(), 12);
    db.RecordSolution("Easy", 4, milliseconds(1'000));
    EXPECT_EQ(db.CountSolved(), 13);
}

TEST_F(GameDbTest, BestTimeRule) {
    // Times compare in whole seconds: 464 999 ms counts as 7:44 and replaces 7:45, while 465 999
    // ms counts as 7:45 and keeps it. Hours wrap at 24, so 25 h 3 s is written as 01:00:03. A time
    // that reads equal, such as "0:7:45", keeps its text, and an unreadable or NULL time is always
    // replaced.
    const struct {
        const char* name;
        int solved;          // before the solution
        const char* stored;  // Time before, nullptr for NULL
        long long elapsedMs;
        WriteResult result;
        const char* time;  // Time after
    } cases[] = {
        {"first solution", 0, nullptr, kHour + 2 * 60'000 + 3'000, WriteResult::Committed,
         "01:02:03"},
        {"first, a day or more wraps", 0, nullptr, 25 * kHour + 3'000, WriteResult::Committed,
         "01:00:03"},
        {"unsolved old time is overwritten", 0, "00:00:01", 600'000, WriteResult::Committed,
         "00:10:00"},
        {"shorter replaces", 1, "00:07:45", 464'999, WriteResult::Committed, "00:07:44"},
        {"shorter by less than a second replaces", 1, "00:07:45", 464'500, WriteResult::Committed,
         "00:07:44"},
        {"equal keeps the stored text", 1, "0:7:45", 465'000, WriteResult::Committed, "0:7:45"},
        {"same second keeps", 1, "00:07:45", 465'999, WriteResult::Committed, "00:07:45"},
        {"longer keeps", 1, "00:07:45", 500'000, WriteResult::Committed, "00:07:45"},
        {"24 hours never replaces", 1, "23:00:00", 24 * kHour, WriteResult::Committed, "23:00:00"},
        {"unreadable time is replaced", 1, "7 min", 1'000, WriteResult::Committed, "00:00:01"},
        {"missing time is replaced", 1, nullptr, 1'000, WriteResult::Committed, "00:00:01"},
        {"unreadable time, a day or more", 1, "", 24 * kHour + 2'000, WriteResult::Committed,
         "00:00:02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SQLite::Database raw = Raw();
            SQLite::Statement set(raw,
                                  "UPDATE Level SET Solved = ?, Time = ? "
                                  "WHERE Puzzle = 'Medium' AND Number = 57");
            set.bind(1, c.solved);
            // A parameter left unbound binds NULL, which is how the nullptr cases store a NULL
            // Time.
            if (c.stored) set.bind(2, c.stored);
            set.exec();
        }
        // A new GameDb per case, opened after the raw update has committed, so each case starts
        // from the row just written.
        GameDb db(file_);
        EXPECT_EQ(db.RecordSolution("Medium", 57, milliseconds(c.elapsedMs)), c.result);
        const auto row = Row("Medium", 57);
        ASSERT_TRUE(row.has_value());
        // A committed write marks the row solved; otherwise the flag keeps its earlier value.
        EXPECT_EQ(row->solved, c.result == WriteResult::Committed ? 1 : c.solved);
        EXPECT_EQ(row->time, c.time ? std::optional<std::string>(c.time) : std::nullopt);
    }
}

// Names compare exactly: changed case, a trailing space and the quoted text must all miss, and the
// last would match every row if it were read as SQL.
TEST_F(GameDbTest, LevelNamesMatchExactly) {
    Exec("INSERT INTO Level (Puzzle, Number, Solved) VALUES ('easy', 12, 0)");
    GameDb db(file_);
    for (const char* name : {"easy", "EASY", "Easy ", "x' OR '1'='1"}) {
        SCOPED_TRACE(name);
        if (std::string(name) == "easy") {
            EXPECT_TRUE(db.FindPuzzle(name, 12).has_value());
        } else {
            EXPECT_FALSE(db.FindPuzzle(name, 12).has_value());
        }
    }
    // The solution updates only the 'Easy' row and leaves the lowercase row unsolved.
    db.RecordSolution("Easy", 12, milliseconds(5'000));
    EXPECT_EQ(Row("easy", 12)->solved, 0);
    EXPECT_EQ(Row("Easy", 12)->solved, 1);
}

// With the row deleted, the solution inserts exactly one row: 7999 plus 1 restores 8000.
TEST_F(GameDbTest, SolutionWithoutRowAddsItsRowAndTouchesNoOther) {
    Exec("DELETE FROM Level WHERE Puzzle = 'Easy' AND Number = 12");
    GameDb db(file_);
    EXPECT_EQ(db.RecordSolution("Easy", 12, milliseconds(61'000)), WriteResult::Committed);
    EXPECT_EQ(db.CountSolved(), 1);
    const auto row = Row("Easy", 12);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->solved, 1);
    EXPECT_EQ(row->time, "00:01:01");
    EXPECT_EQ(Count("SELECT count(*) FROM Level"), 8000);
}

// Refused marks data that will fail on every try; RolledBack marks a failure that can pass later,
// such as a busy file.
TEST_F(GameDbTest, FailedWritesRollBackAndSaySo) {
    GameDb db(file_);
    const Settings before = *db.ReadSettings();
    Settings tooLong = before;
    tooLong.level = std::string(51, 'L');
    // Data that does not fit fails the same way every time: refused, not worth another try.
    EXPECT_EQ(db.StoreSettings(tooLong), WriteResult::Refused);
    EXPECT_EQ(db.RecordSolution(std::string(26, 'E'), 1, milliseconds(1'000)),
              WriteResult::Refused);
    // Only puzzles of the catalogue are recorded: a board filled with no puzzle loaded is none.
    for (const auto& [level, number] : std::vector<std::pair<std::string, int>>{
             {"", 1}, {"", 0}, {"easy", 1}, {"Easy", 0}, {"Easy", 2001}, {"Extreme", -1}}) {
        EXPECT_EQ(db.RecordSolution(level, number, milliseconds(1'000)), WriteResult::Refused)
            << "'" << level << "' " << number;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM Level"), 8000);

    // Another program holds the write lock: the file is busy.
    SQLite::Database other = Raw();
    // BEGIN IMMEDIATE takes the write lock on the other connection and holds it until ROLLBACK, so
    // both of GameDb's writes meet a busy file.
    other.exec("BEGIN IMMEDIATE");
    EXPECT_EQ(db.RecordSolution("Easy", 3, milliseconds(1'000)), WriteResult::RolledBack);
    Settings changed = before;
    changed.left = 500;
    EXPECT_EQ(db.StoreSettings(changed), WriteResult::RolledBack);
    other.exec("ROLLBACK");

    // None of the failed writes has left any trace once the lock is gone.
    EXPECT_EQ(db.CountSolved(), 0);
    EXPECT_EQ(db.ReadSettings()->left, before.left);
    EXPECT_EQ(Count("SELECT count(*) FROM Level"), 8000);
    // The connection is usable again once the lock is gone.
    EXPECT_EQ(db.RecordSolution("Easy", 3, milliseconds(1'000)), WriteResult::Committed);
    EXPECT_EQ(db.StoreSettings(changed), WriteResult::Committed);
    EXPECT_EQ(db.ReadSettings()->left, 500);
}

// A new database starts with these settings. The stored values include a negative left and a UTF-8
// help name, and reading them through a second GameDb shows they reached the file.
TEST_F(GameDbTest, FirstStartSettingsAndRoundTrip) {
    GameDb db(file_);
    const auto first = db.ReadSettings();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->left, 100);
    EXPECT_EQ(first->top, 100);
    EXPECT_EQ(first->index, 1);
    EXPECT_EQ(first->lang, 2);
    EXPECT_EQ(first->level, "Easy");
    EXPECT_EQ(first->help, "English.pdf");

    const Settings stored{-40, 2000, 57, 1, "Medium", "Espa\xC3\xB1ol.pdf"};
    EXPECT_EQ(db.StoreSettings(stored), WriteResult::Committed);
    GameDb reopened(file_);
    const auto back = reopened.ReadSettings();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->left, -40);
    EXPECT_EQ(back->top, 2000);
    EXPECT_EQ(back->index, 57);
    EXPECT_EQ(back->lang, 1);
    EXPECT_EQ(back->level, "Medium");
    EXPECT_EQ(back->help, "Espa\xC3\xB1ol.pdf");
    // Still one row, so StoreSettings updates the existing row instead of adding another.
    EXPECT_EQ(Count("SELECT count(*) FROM Sets"), 1);
}

// With rows inserted as PK 9, 3, 5, reads and writes use PK 3, not the first row inserted; columns
// left out read as 0 or empty.
TEST_F(GameDbTest, OnlyTheRowWithTheLowestPkIsReadAndWritten) {
    Exec(
        "DELETE FROM Sets;"
        "INSERT INTO Sets (PK, \"Left\", Level) VALUES (9, 9, 'Extreme');"
        "INSERT INTO Sets (PK, \"Left\", Level) VALUES (3, 3, 'Medium');"
        "INSERT INTO Sets (PK, \"Left\", Level) VALUES (5, 5, 'Difficult');");
    GameDb db(file_);
    const auto first = db.ReadSettings();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->left, 3);
    EXPECT_EQ(first->level, "Medium");
    EXPECT_EQ(first->top, 0);  // NULL reads as 0
    EXPECT_EQ(first->help, "");

    EXPECT_EQ(db.StoreSettings({77, 1, 2, 3, "Easy", "Deutsch.pdf"}), WriteResult::Committed);
    EXPECT_EQ(Count("SELECT \"Left\" FROM Sets WHERE PK = 3"), 77);
    EXPECT_EQ(Count("SELECT \"Left\" FROM Sets WHERE PK = 5"), 5);
    EXPECT_EQ(Count("SELECT \"Left\" FROM Sets WHERE PK = 9"), 9);
}

// With no Sets row, ReadSettings returns nullopt and StoreSettings inserts exactly one row.
TEST_F(GameDbTest, EmptySetsReadsNothingAndGetsARowAtStore) {
    Exec("DELETE FROM Sets");
    GameDb db(file_);
    EXPECT_FALSE(db.ReadSettings().has_value());
    const Settings stored{10,
                          20,
                          30,
                          4,
                          "Extreme",
                          "Fran\xC3\xA7"
                          "ais.pdf"};
    EXPECT_EQ(db.StoreSettings(stored), WriteResult::Committed);
    EXPECT_EQ(Count("SELECT count(*) FROM Sets"), 1);
    const auto back = db.ReadSettings();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->index, 30);
    EXPECT_EQ(back->help,
              "Fran\xC3\xA7"
              "ais.pdf");
}

// After Close, reads throw runtime_error while writes return RolledBack instead of throwing, and
// nothing reaches the file.
TEST_F(GameDbTest, ClosedDatabaseRefusesWork) {
    GameDb db(file_);
    db.Close();
    EXPECT_THROW(db.CountSolved(), std::runtime_error);
    EXPECT_THROW(db.FindPuzzle("Easy", 1), std::runtime_error);
    EXPECT_THROW(db.ReadSettings(), std::runtime_error);
    EXPECT_EQ(db.RecordSolution("Easy", 1, milliseconds(1'000)), WriteResult::RolledBack);
    EXPECT_EQ(db.StoreSettings({}), WriteResult::RolledBack);
    EXPECT_EQ(Count("SELECT count(*) FROM Level WHERE Solved = 1"), 0);
}

// Column 3 of EXPLAIN QUERY PLAN holds the detail text; the index names appearing there show that
// the count and the look-up use the shipped indexes.
TEST_F(GameDbTest, LookUpsUseTheShippedIndexes) {
    SQLite::Database db = Raw();
    const auto plan = [&db](const std::string& sql) {
        SQLite::Statement q(db, "EXPLAIN QUERY PLAN " + sql);
        std::string detail;
        while (q.executeStep()) detail += q.getColumn(3).getString() + "\n";
        return detail;
    };
    EXPECT_NE(plan("SELECT count(*) FROM Level WHERE Solved = 1").find("LevelSolved"),
              std::string::npos);
    EXPECT_NE(plan("SELECT PK FROM Level WHERE Puzzle = 'Easy' AND Number = 1 ORDER BY PK LIMIT 1")
                  .find("LevelPuzzleNumber"),
              std::string::npos);
}

// Kept games are keyed by exact level name and number. A second keep of Extreme 7 replaces the
// first, Easy 7 is kept apart, an empty name is refused, and forgetting a game that is gone still
// commits. Keeping games marks nothing solved.
TEST_F(GameDbTest, KeptGamesAreFiledByPuzzleAndReplacedAndForgotten) {
    GameDb db(file_);
    const std::string board(81, '5');
    const std::string marks(729, '1');
    EXPECT_EQ(db.KeepGame("Extreme", 7, {board, marks, milliseconds(3'723'000)}),
              WriteResult::Committed);
    EXPECT_EQ(db.KeepGame("Extreme", 7, {board, std::string(729, '0'), milliseconds(9)}),
              WriteResult::Committed);
    EXPECT_EQ(db.KeepGame("Easy", 7, {std::string(81, '1'), marks, milliseconds(1)}),
              WriteResult::Committed);
    const auto extreme = db.FindKeptGame("Extreme", 7);
    ASSERT_TRUE(extreme.has_value());
    EXPECT_EQ(extreme->board, board);
    EXPECT_EQ(extreme->marks, std::string(729, '0'));
    EXPECT_EQ(extreme->played, milliseconds(9));
    EXPECT_FALSE(db.FindKeptGame("extreme", 7).has_value());
    EXPECT_FALSE(db.FindKeptGame("Extreme", 8).has_value());
    EXPECT_EQ(db.KeepGame("", 7, {board, marks, milliseconds(1)}), WriteResult::Refused);
    EXPECT_EQ(db.ForgetGame("Extreme", 7), WriteResult::Committed);
    EXPECT_FALSE(db.FindKeptGame("Extreme", 7).has_value());
    EXPECT_TRUE(db.FindKeptGame("Easy", 7).has_value());
    EXPECT_EQ(db.ForgetGame("Extreme", 7), WriteResult::Committed) << "nothing to forget";
    EXPECT_EQ(db.CountSolved(), 0);
}

}  // namespace
