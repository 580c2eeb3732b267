// The history row of each game, without a window and with both clocks under the test's hand: a
// solve, a game left (the level button, a number and the exit all leave through KeepNow), a game
// continued after a restart of the program as one game with its pauses left out, and a restart of the puzzle as a new one.
#include "progress/game_history.h"

#include <gtest/gtest.h>

#include "fake_time.h"
#include "fixtures.h"
#include "progress/kept_game_check.h"
#include "progress/progress.h"
#include "write_faults.h"

namespace vantrel::progress {
namespace {

using std::chrono::milliseconds;

constexpr const char* kSolution =
    "682953471954716823731284956895167342427398615316425789548632197269871534173549268";

// One run of the program over the test's database: its own game and clock, as after a start.
struct Sitting {
    Sitting(TestDatabase& database, std::string& wall)
        : progress([&database]() -> storage::GameDb& { return database.Connection(); }, game,
                   time, [this] { return marks; }, {}, LocalDate, [&wall] { return wall; }) {}

    void Load(int number = 1) {
        const TBoard puzzle = number == 1 ? testing::Easy0001() : testing::BoardFromRows("");
        progress.Kept().Load(level, number, puzzle);
    }
    // Cells of the solution typed in row order, skipping givens, `count` of them (all: -1).
    void Enter(int count) {
        for (int at = 0; at < 81 && count != 0; ++at) {
            const int c = at % 9 + 1;
            const int r = at / 9 + 1;
            if (game.board()[c][r].Value != 0) continue;
            time.Advance(1000);
            const EntryOutcome outcome = game.Enter(c, r, static_cast<char32_t>(kSolution[at]));
            ASSERT_TRUE(Accepted(outcome.entry)) << at;
            --count;
            if (game.solved()) {
                ASSERT_EQ(progress.RecordSolve({level, 1, game.clock().Played()}),
                          ResultRecorder::Outcome::Saved);
                progress.Kept().Forget();
            } else {
                progress.Kept().Changed();
            }
        }
    }

    testing::FakeTime time;
    Game game{time};
    std::string marks = std::string(kMarksTextSize, '0');
    Progress progress;
    std::string level = "Easy";
};

class GameHistoryTest : public ::testing::Test {
protected:
    std::vector<storage::GameRecord> Games() {
        return database.Direct().ReadPlayHistory().games;
    }

    TestDatabase database;
    std::string wall = "2026-03-28T23:50:00+01:00";
};

TEST_F(GameHistoryTest, ASolveIsOneRowWithItsCountsAndTimes) {
    Sitting run(database, wall);
    run.Load();
    run.Enter(3);
    run.progress.History().Undone();
    ASSERT_TRUE(run.game.Undo());
    run.marks[40] = '1';
    run.game.CountExplainedStep();
    wall = "2026-03-29T00:20:00+01:00";
    run.Enter(-1);
    const auto games = Games();
    ASSERT_EQ(games.size(), 1u);
    const storage::GameRecord& g = games[0];
    EXPECT_EQ(g.collection, "catalogue");
    EXPECT_EQ(g.level, "Easy");
    EXPECT_EQ(g.number, 1);
    EXPECT_EQ(g.started, "2026-03-28T23:50:00+01:00");
    EXPECT_EQ(g.ended, "2026-03-29T00:20:00+01:00");
    EXPECT_TRUE(g.solved);
    EXPECT_EQ(g.played, run.game.clock().Played());
    EXPECT_EQ(g.played, milliseconds(1000 * (3 + 47)));
    // Three entries, the undo and the 47 that were left: the engine counts each change.
    EXPECT_EQ(g.moves, 3 + 1 + 47);
    EXPECT_EQ(g.undos, 1);
    EXPECT_EQ(g.explained, 1);
    EXPECT_TRUE(g.marksUsed);
    EXPECT_TRUE(database.Direct().FindPuzzle("Easy", 1)->solved);
}

// The level button and a new number load another puzzle after KeepNow; the exit calls Leave.
TEST_F(GameHistoryTest, AGameLeftIsARowNotSolvedEndedWhenLeft) {
    const struct {
        const char* how;
        std::function<void(Sitting&)> leave;
    } cases[] = {
        {"by a level button or a number",
         [](Sitting& run) {
             run.progress.Kept().KeepNow();
             run.Load(2);
         }},
        {"by the exit", [](Sitting& run) { run.progress.Leave(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TestDatabase fresh;
        std::string clock = "2026-05-01T10:00:00+02:00";
        Sitting run(fresh, clock);
        run.Load();
        run.Enter(2);
        clock = "2026-05-01T10:00:02+02:00";
        c.leave(run);
        const auto games = fresh.Direct().ReadPlayHistory().games;
        ASSERT_EQ(games.size(), 1u);
        EXPECT_FALSE(games[0].solved);
        EXPECT_EQ(games[0].started, "2026-05-01T10:00:00+02:00");
        EXPECT_EQ(games[0].ended, "2026-05-01T10:00:02+02:00");
        EXPECT_EQ(games[0].played, milliseconds(2000));
        EXPECT_EQ(games[0].moves, 2);
        EXPECT_FALSE(games[0].marksUsed);
        // The row and the kept board go together.
        EXPECT_TRUE(fresh.Direct().FindKeptGame("Easy", 1).has_value());
    }
}

TEST_F(GameHistoryTest, AGameContinuedAfterARestartStaysOneGame) {
    {
        Sitting first(database, wall);
        first.Load();
        first.Enter(4);
        first.game.Pause();  // a minute away, not played
        first.time.Advance(60000);
        first.game.Resume();
        first.progress.History().Undone();
        ASSERT_TRUE(first.game.Undo());
        first.game.CountExplainedStep();
        first.progress.Leave();
    }
    wall = "2026-03-30T09:00:00+02:00";
    Sitting second(database, wall);
    second.Load();
    ASSERT_EQ(second.game.Usermovecount(), 3);
    second.Enter(2);
    second.progress.Leave();
    auto games = Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].started, "2026-03-28T23:50:00+01:00");
    EXPECT_EQ(games[0].ended, "2026-03-30T09:00:00+02:00");
    EXPECT_EQ(games[0].played, milliseconds(6000));
    EXPECT_EQ(games[0].moves, 4 + 1 + 2);
    EXPECT_EQ(games[0].undos, 1);
    EXPECT_EQ(games[0].explained, 1) << "the explained steps go on with the kept game";

    second.Enter(-1);
    games = Games();
    ASSERT_EQ(games.size(), 1u) << "the solve ends the continued game, not a new one";
    EXPECT_TRUE(games[0].solved);
    EXPECT_EQ(games[0].started, "2026-03-28T23:50:00+01:00");
}

TEST_F(GameHistoryTest, ARestartedPuzzleIsTheNextGameAndAGameWithoutAnEntryIsNone) {
    Sitting run(database, wall);
    run.Load();
    run.progress.Leave();
    EXPECT_TRUE(Games().empty()) << "looked at, never played";
    run.Enter(2);
    run.progress.Kept().KeepNow();
    wall = "2026-03-29T08:00:00+02:00";
    run.game.RestartBoard();
    run.progress.Kept().Forget();
    run.Enter(1);
    run.progress.Leave();
    const auto games = Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].moves, 2);
    EXPECT_EQ(games[1].started, "2026-03-29T08:00:00+02:00");
    EXPECT_EQ(games[1].moves, 1);
}

// The player's own puzzle: its rows name its collection and ride with its own kept board and solve.
TEST_F(GameHistoryTest, AnOwnPuzzleKeepsItsRowsInItsCollection) {
    Sitting run(database, wall);
    const std::string givens =
        "600950401054000823030000050000007002000398610016000000048032007009071504000500000";
    const ParsedText read = ParsePuzzles(givens);
    const auto taken = run.progress.Own().Take(read.puzzles);
    ASSERT_TRUE(taken && taken->size() == 1u);
    ASSERT_EQ((*taken)[0].number, 1);
    run.level = std::string(kOwnPuzzlesLevel);
    run.Load();
    run.Enter(2);
    run.progress.Kept().KeepNow();
    auto games = Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].collection, storage::kOwnCollection);
    EXPECT_EQ(games[0].level, kOwnPuzzlesLevel);
    EXPECT_FALSE(games[0].solved);
    EXPECT_TRUE(database.Direct().OwnPuzzles().FindKeptGame(1).has_value());

    run.Enter(-1);
    games = Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].solved);
    EXPECT_EQ(database.Direct().OwnPuzzles().Find(1)->solves, 1);
    EXPECT_FALSE(database.Direct().FindPuzzle("Easy", 1)->solved) << "not in the catalogue's";
}

// A solve that cannot be written waits with its row; the retry writes both.
TEST_F(GameHistoryTest, ASolveKeptForLaterKeepsItsRowWithIt) {
    Sitting run(database, wall);
    run.Load();
    run.Enter(48);
    database.Set(TestDatabase::Fault::Disconnected);
    ASSERT_EQ(run.game.Enter(9, 9, static_cast<char32_t>(kSolution[80])).entry, Entry::Solved);
    EXPECT_EQ(run.progress.RecordSolve({"Easy", 1, run.game.clock().Played()}),
              ResultRecorder::Outcome::Kept);
    wall = "2026-03-29T10:00:00+02:00";  // the retry does not move the end
    database.Set(TestDatabase::Fault::None);
    ASSERT_TRUE(run.progress.Results().RetryPending());
    const auto games = Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].solved);
    EXPECT_EQ(games[0].ended, "2026-03-28T23:50:00+01:00");
}

}  // namespace
}  // namespace vantrel::progress
