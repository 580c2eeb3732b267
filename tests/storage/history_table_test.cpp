// Table History: every older file gains it and shows its solves from Level without a date, a game
// written again updates its row, and a solve and its row are one transaction: a process killed
// at any write of it leaves both or neither. The kills are real: a child writes under a file-size
// limit whose signal ends it, at every page the write would touch.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "storage/game_db.h"
#include "storage/new_database.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using storage_test::TempFolder;
using namespace vantrel::storage;

GameRecord Game(std::string level, int number, std::string started, bool solved) {
    GameRecord game;
    game.level = std::move(level);
    game.number = number;
    game.started = started;
    game.ended = started;
    game.solved = solved;
    game.played = milliseconds(61000);
    game.moves = 50;
    return game;
}

TEST(HistoryTable, EveryOlderFileGainsItAndShowsItsSolvesWithoutADate) {
    for (int version = 0; version < ProgramSchemaVersion(); ++version) {
        SCOPED_TRACE(version);
        TempFolder folder;
        const fs::path file = folder / "levels.db";
        WriteNewGameDatabase(file, version);
        {
            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
            ASSERT_FALSE(db.tableExists("History"));
            db.exec("UPDATE Level SET Solved = 1, Time = '00:03:00' WHERE PK IN (7, 2001)");
            db.exec("UPDATE Level SET Solved = 1, Time = 'garbled' WHERE PK = 7999");
        }
        GameDb db(file);
        PlayHistory history = db.ReadPlayHistory();
        EXPECT_TRUE(history.games.empty());
        ASSERT_EQ(history.solved.size(), 3u);
        EXPECT_EQ(history.solved[0].level, "Easy");
        EXPECT_EQ(history.solved[0].number, 7);
        EXPECT_EQ(history.solved[0].time, "00:03:00");
        EXPECT_EQ(history.solved[2].time, "garbled");
        const GameRecord game = Game("Medium", 5, "2026-01-02T03:04:05+01:00", true);
        EXPECT_EQ(db.RecordSolution("Medium", 5, milliseconds(61000), &game),
                  WriteResult::Committed);
        history = db.ReadPlayHistory();
        ASSERT_EQ(history.games.size(), 1u);
        EXPECT_EQ(history.games[0], game);
        EXPECT_EQ(history.solved.size(), 4u);
    }
}

TEST(HistoryTable, TheSameGameWrittenAgainUpdatesItsRowAndASolveStaysSolved) {
    TempFolder folder;
    WriteNewGameDatabase(folder / "levels.db");
    GameDb db(folder / "levels.db");
    const KeptGame board{std::string(81, '0'), std::string(729, '0'), milliseconds(5000)};
    GameRecord game = Game("Easy", 3, "2026-01-02T03:04:05+01:00", false);
    ASSERT_EQ(db.KeepGame("Easy", 3, board, &game), WriteResult::Committed);
    game.moves = 70;
    game.ended = "2026-01-03T10:00:00+01:00";
    ASSERT_EQ(db.KeepGame("Easy", 3, board, &game), WriteResult::Committed);
    EXPECT_EQ(db.FindOpenGame(kCatalogueCollection, "Easy", 3), game);
    game.solved = true;
    ASSERT_EQ(db.RecordSolution("Easy", 3, milliseconds(9000), &game), WriteResult::Committed);
    EXPECT_FALSE(db.FindOpenGame(kCatalogueCollection, "Easy", 3).has_value());
    game.solved = false;  // a late write of the same game as left
    ASSERT_EQ(db.KeepGame("Easy", 3, board, &game), WriteResult::Committed);
    const PlayHistory history = db.ReadPlayHistory();
    ASSERT_EQ(history.games.size(), 1u);
    EXPECT_TRUE(history.games[0].solved);
    // Another start of the same puzzle is another game.
    const GameRecord next = Game("Easy", 3, "2026-01-04T10:00:00+01:00", false);
    ASSERT_EQ(db.KeepGame("Easy", 3, board, &next), WriteResult::Committed);
    EXPECT_EQ(db.ReadPlayHistory().games.size(), 2u);
    EXPECT_EQ(db.FindOpenGame(kCatalogueCollection, "Easy", 3), next);
}

enum class ChildEnd { Finished, Killed };

// Records the solve of Medium 7 with its row in a child that the system kills at its first
// write past `limit` bytes of any file.
ChildEnd SolveInChild(const fs::path& file, rlim_t limit) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        GameDb db(file);
        rlimit size{};
        ::getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &size);
        const GameRecord game = Game("Medium", 7, "2026-01-02T03:04:05+01:00", true);
        const WriteResult written = db.RecordSolution("Medium", 7, milliseconds(61000), &game);
        ::_exit(written == WriteResult::Committed ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        return ChildEnd::Killed;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return ChildEnd::Finished;
}

TEST(HistoryTable, AKillAtAnyWriteOfASolveLeavesBothOrNeither) {
    TempFolder folder;
    const fs::path original = folder / "original.db";
    WriteNewGameDatabase(original);
    const rlim_t size = fs::file_size(original);
    const std::string before = storage_test::ReadBytes(original);
    int killedMidFile = 0;
    int killed = 0;
    int finished = 0;
    // Fine steps through the journal, then page by page through the file and past its end.
    std::vector<rlim_t> limits;
    for (rlim_t at = 0; at < 16384; at += 1024) limits.push_back(at);
    for (rlim_t at = 16384; at < size + 16384; at += 8192) limits.push_back(at);
    for (const rlim_t limit : limits) {
        SCOPED_TRACE(limit);
        const fs::path file = folder / "levels.db";
        fs::remove(file);
        fs::remove(folder / "levels.db-journal");
        fs::copy_file(original, file);
        const ChildEnd end = SolveInChild(file, limit);
        if (end == ChildEnd::Killed) {
            ++killed;
            // The file itself half written: the Level row changed, the history not yet.
            killedMidFile += storage_test::ReadBytes(file) != before;
        } else {
            ++finished;
        }
        GameDb db(file);  // rolls a hot journal back
        const bool solved = db.FindPuzzle("Medium", 7)->solved;
        const bool row = !db.ReadPlayHistory().games.empty();
        EXPECT_EQ(solved, row);
        EXPECT_EQ(solved, end == ChildEnd::Finished);
    }
    EXPECT_GT(finished, 0);
    EXPECT_GT(killed, 0);
    EXPECT_GT(killedMidFile, 0);
    std::printf("%zu limits over %ju bytes: %d finished, %d killed, %d in the file's own write\n",
                limits.size(), static_cast<std::uintmax_t>(size), finished, killed,
                killedMidFile);
}

}  // namespace
