// The own puzzles' tables: an older file gains them with every row kept, a puzzle is kept once,
// numbers are never given twice, and solves go to the collection, never to the catalogue's total.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/game_db.h"
#include "storage/new_database.h"
#include "storage/own_puzzle_tables.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using storage_test::TempFolder;
using namespace vantrel::storage;

// Every cell is '0' except cell 40, the middle of the 81, so equal digits give equal givens and
// different digits give different puzzles.
NewOwnPuzzle Puzzle(char digit, double rating = 1.5) {
    std::string givens(81, '0');
    givens[40] = digit;
    return {givens, rating, "Medium", "2026-12-13"};
}

// A number is negated when `already` is set, so {1, 2, -1} reads: two new puzzles numbered 1 and
// 2, then a third that matched puzzle 1. One comparison checks both the numbers and the flags.
std::vector<int> Numbers(const std::vector<AddedOwnPuzzle>& added) {
    std::vector<int> numbers;
    for (const AddedOwnPuzzle& a : added) numbers.push_back(a.already ? -a.number : a.number);
    return numbers;
}

TEST(OwnPuzzleTables, OlderFileGainsTheTablesAndKeepsItsRows) {
    TempFolder folder;
    const fs::path file = folder / "levels.db";
    // Version 1 already has table Games, which the insert below relies on, but not the own
    // puzzles' tables.
    WriteNewGameDatabase(file, 1);
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE Level SET Solved = 1, Time = '00:03:00' WHERE PK IN (7, 2001)");
        db.exec("INSERT INTO Games VALUES ('Easy', 4, '" + std::string(81, '3') + "', '" +
                std::string(729, '0') + "', 65000)");
        EXPECT_FALSE(db.tableExists("OwnPuzzles"));
    }
    // Joins Level's count, solved total and times with the count of Games. Each call opens the
    // file read-only, so it sees only what is on disk.
    const auto levelRows = [&] {
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        return db.execAndGet("SELECT count(*) || '/' || sum(Solved) || '/' || "
                             "group_concat(ifnull(Time, '-'), '') FROM Level")
                   .getString() +
               db.execAndGet("SELECT count(*) FROM Games").getString();
    };
    // Taken before GameDb first opens the file.
    const std::string before = levelRows();
    {
        GameDb db(file);
        std::vector<AddedOwnPuzzle> added;
        ASSERT_EQ(db.OwnPuzzles().Add(std::vector{Puzzle('5')}, added), WriteResult::Committed);
        EXPECT_EQ(db.OwnPuzzles().RecordSolution(added[0].number, milliseconds(61000)),
                  WriteResult::Committed);
        // The two Level rows solved above; the own puzzle's solve adds nothing here.
        EXPECT_EQ(db.CountSolved(), 2);
        // The Games row written before the tables were added is still found.
        ASSERT_TRUE(db.FindKeptGame("Easy", 4));
    }
    EXPECT_EQ(levelRows(), before) << "own solves stay out of Level";
    // A fresh opening shows that the own puzzle, its solve and its best time were stored.
    GameDb again(file);
    const std::vector<OwnPuzzleRow> rows = again.OwnPuzzles().List();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].solves, 1);
    EXPECT_EQ(rows[0].best, milliseconds(61000));
    EXPECT_EQ(rows[0].level, "Medium");
    EXPECT_EQ(rows[0].added, "2026-12-13");
}

TEST(OwnPuzzleTables, PuzzleTakenTwiceIsKeptOnceAndNumbersAreNeverReused) {
    TempFolder folder;
    WriteNewGameDatabase(folder / "levels.db");
    GameDb db(folder / "levels.db");
    OwnPuzzleTables& own = db.OwnPuzzles();
    std::vector<AddedOwnPuzzle> added;
    ASSERT_EQ(own.Add(std::vector{Puzzle('1'), Puzzle('2'), Puzzle('1')}, added),
              WriteResult::Committed);
    // The repeated Puzzle('1') gets back number 1 and takes no new number, so the next new puzzle
    // is 2.
    EXPECT_EQ(Numbers(added), (std::vector{1, 2, -1}));
    ASSERT_EQ(own.Add(std::vector{Puzzle('2'), Puzzle('3')}, added), WriteResult::Committed);
    EXPECT_EQ(Numbers(added), (std::vector{-2, 3}));

    ASSERT_EQ(own.KeepGame(3, {std::string(81, '1'), std::string(729, '0'), milliseconds(9)}),
              WriteResult::Committed);
    ASSERT_EQ(own.RecordSolution(3, milliseconds(5000)), WriteResult::Committed);
    ASSERT_EQ(own.Remove(3), WriteResult::Committed);
    EXPECT_FALSE(own.Find(3));
    // These givens match the removed puzzle 3, yet they get 4: once given, a number is never
    // handed out again.
    ASSERT_EQ(own.Add(std::vector{Puzzle('3')}, added), WriteResult::Committed);
    EXPECT_EQ(Numbers(added), (std::vector{4})) << "a removed number names no newcomer";
    EXPECT_FALSE(own.FindKeptGame(4));
    EXPECT_EQ(own.Find(4)->solves, 0) << "the removed puzzle's results went with it";

    // A batch with a bad row is rolled back whole.
    NewOwnPuzzle bad = Puzzle('7');
    bad.givens[0] = 'x';
    added.clear();
    // The bad row comes second, so Puzzle('8') must be rolled back too. The list keeps puzzles 1,
    // 2 and 4, and `added` stays empty.
    EXPECT_EQ(own.Add(std::vector{Puzzle('8'), bad}, added), WriteResult::Refused);
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(own.List().size(), 3u);
}

TEST(OwnPuzzleTables, SolvesCountAndOnlyAFasterTimeReplacesTheBest) {
    TempFolder folder;
    WriteNewGameDatabase(folder / "levels.db");
    GameDb db(folder / "levels.db");
    OwnPuzzleTables& own = db.OwnPuzzles();
    std::vector<AddedOwnPuzzle> added;
    ASSERT_EQ(own.Add(std::vector{Puzzle('4')}, added), WriteResult::Committed);
    const int solvedBefore = db.CountSolved();
    // Four solves. 45 is the fastest time, and the second 45 leaves the best at 45000 ms.
    for (int seconds : {90, 120, 45, 45}) {
        ASSERT_EQ(own.RecordSolution(1, milliseconds(seconds * 1000)), WriteResult::Committed);
    }
    EXPECT_EQ(own.Find(1)->solves, 4);
    EXPECT_EQ(own.Find(1)->best, milliseconds(45000));
    EXPECT_EQ(db.CountSolved(), solvedBefore);
    // Number 99 was never given, so a solve or a kept game for it is refused.
    EXPECT_EQ(own.RecordSolution(99, milliseconds(1)), WriteResult::Refused);
    EXPECT_EQ(own.KeepGame(99, {}), WriteResult::Refused);

    ASSERT_EQ(own.KeepGame(1, {std::string(81, '2'), std::string(729, '1'), milliseconds(7)}),
              WriteResult::Committed);
    EXPECT_EQ(own.FindKeptGame(1)->played, milliseconds(7));
    // Own puzzle 1 and catalogue puzzle Easy 1 share a number but not a kept game.
    EXPECT_FALSE(db.FindKeptGame("Easy", 1)) << "an own game is not a catalogue game";
    ASSERT_EQ(own.ForgetGame(1), WriteResult::Committed);
    EXPECT_FALSE(own.FindKeptGame(1));
    db.Close();
    // Once the database is closed, even reaching the own puzzles' tables throws.
    EXPECT_THROW(db.OwnPuzzles(), std::runtime_error);
}

}  // namespace
