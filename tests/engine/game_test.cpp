// Game state: new game, restart, and what the window hears.
#include "engine/game.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_time.h"
#include "fixtures.h"

namespace vantrel {
namespace {

struct Recorder final : GameObserver {
    std::vector<std::pair<BoardAnalysis, bool>> analyses;
    int started = 0;
    int stopped = 0;
    void BoardAnalysed(const BoardAnalysis& a, bool repaint) override {
        analyses.push_back({a, repaint});
    }
    void ClockStarted() override { ++started; }
    void ClockStopped() override { ++stopped; }
};

class GameTest : public ::testing::Test {
protected:
    GameTest() { game.SetObserver(&recorder); }
    testing::FakeTime time;
    Game game{time};
    Recorder recorder;
};

TEST_F(GameTest, FieldsStartAtZeroInCreateCase) {
    EXPECT_EQ(game.mode, TMode::CreateCase);
    EXPECT_FALSE(game.solved);
    EXPECT_EQ(game.Usermovecount, 0);
    EXPECT_EQ(game.iNum, 0);
    EXPECT_EQ(game.board, TBoard{});
    EXPECT_FALSE(game.clock().running());
}

TEST_F(GameTest, NewGameAnalysesPlaysAndStartsTheClock) {
    game.board = testing::Easy0001();
    game.Usermovecount = 7;
    time.tick = 500;
    game.NewGame();
    EXPECT_EQ(game.mode, TMode::Play);
    EXPECT_EQ(game.Usermovecount, 0);
    EXPECT_EQ(game.filledCount, 32);
    EXPECT_TRUE(game.clock().running());
    EXPECT_EQ(game.initialtime(), 500u);
    ASSERT_EQ(recorder.analyses.size(), 1u);
    EXPECT_TRUE(recorder.analyses[0].second);
    EXPECT_EQ(recorder.analyses[0].first.filledCount, 32);
    EXPECT_EQ(recorder.started, 1);
}

TEST_F(GameTest, NewGameOnAFullBoardIsNotSolved) {
    game.board = testing::BoardFromRows(testing::kSolvedRows);
    game.NewGame();
    EXPECT_EQ(game.filledCount, 81);
    EXPECT_FALSE(game.solved);
}

TEST_F(GameTest, RestartPutsBackThePuzzleAndRestartsTheClock) {
    game.board = testing::Easy0001();
    game.origboard = game.board;
    game.NewGame();
    game.board[2][1].Value = 7;
    game.board[9][9].Value = 3;
    game.AnalyseBoard(false);
    game.Usermovecount = 2;
    time.Advance(60000);
    game.RestartBoard();

    TBoard expected = testing::Easy0001();
    AnalyseBoard(expected);
    EXPECT_EQ(game.board, expected);
    EXPECT_EQ(game.Usermovecount, 0);
    EXPECT_EQ(game.initialtime(), 60000u);
    EXPECT_EQ(ClockText(game.clock().DisplayElapsed()), "00h 00m 00s");
}

TEST_F(GameTest, StopClockRecordsTheTimeOfTheSolution) {
    game.NewGame();
    time.Advance(83456);
    game.StopClock();
    EXPECT_EQ(game.elapsedtime(), 83456u);
    EXPECT_DOUBLE_EQ(game.dt(), 83456.0 / 86400000.0);
    EXPECT_EQ(recorder.stopped, 1);
}

TEST_F(GameTest, MoveIsSafeReportsTheRestoringAnalysis) {
    game.board = testing::Easy0001();
    game.NewGame();
    const TBoard before = game.board;
    recorder.analyses.clear();
    EXPECT_FALSE(game.MoveIsSafe(2, 1, 6));
    EXPECT_EQ(game.board, before);
    ASSERT_EQ(recorder.analyses.size(), 1u);
    EXPECT_EQ(recorder.analyses[0].first.filledCount, 32);
    EXPECT_TRUE(recorder.analyses[0].second);
}

}  // namespace
}  // namespace vantrel
