// When the game in play is written, without a window and with the clock under the test's hand:
// within five seconds of a change, after every stretch of play while the clock runs, never while
// paused; continued when its puzzle loads again unless it fails the check; and a failing write
// told once until a write succeeds again.
#include "progress/kept_games.h"

#include <gtest/gtest.h>

#include "fake_time.h"
#include "fixtures.h"
#include "progress/kept_game_check.h"
#include "write_faults.h"

namespace vantrel::progress {
namespace {

using std::chrono::milliseconds;
using Fault = TestDatabase::Fault;

class KeptGamesTest : public ::testing::Test {
public:
    KeptGamesTest() {
        kept.OnFailure([this](const std::string& reason) { told.push_back(reason); });
        Load();
    }

    void Load() { shownMarks = kept.Load("Easy", 1, testing::Easy0001()); }
    // An accepted entry as the window makes it: the game takes it, the room hears of it.
    void Enter(int c, int r, char digit) {
        ASSERT_TRUE(Accepted(game.Enter(c, r, static_cast<char32_t>(digit)).entry));
        kept.Changed();
    }
    // The clock's one-second tick after `ms` more of play.
    void Tick(std::uint32_t ms) {
        time.Advance(ms);
        kept.WriteIfDue();
    }
    std::optional<milliseconds> KeptPlayed() {
        const auto game = database.Direct().FindKeptGame("Easy", 1);
        return game ? std::optional(game->played) : std::nullopt;
    }

    TestDatabase database;
    testing::FakeTime time;
    Game game{time};
    std::string marks = std::string(kMarksTextSize, '0');
    KeptGames kept{[this]() -> storage::GameDb& { return database.Connection(); }, game, time,
                   [this] { return marks; }};
    std::optional<std::string> shownMarks;
    std::vector<std::string> told;
};

TEST_F(KeptGamesTest, WrittenWithinFiveSecondsOfAChangeAndEveryStretchOfPlay) {
    const struct {
        const char* what;
        std::function<void(KeptGamesTest&)> play;
        std::optional<milliseconds> kept;
    } cases[] = {
        {"a change, before its four seconds",
         [](auto& t) {
             t.Enter(2, 1, '8');
             t.Tick(3999);
         },
         std::nullopt},
        {"a change, at its four seconds",
         [](auto& t) {
             t.Enter(2, 1, '8');
             t.Tick(4000);
         },
         milliseconds(4000)},
        {"a second change does not push the first one's time on",
         [](auto& t) {
             t.Enter(2, 1, '8');
             t.Tick(3000);
             t.Enter(3, 1, '2');
             t.Tick(1000);
         },
         milliseconds(4000)},
        {"no change: 24 s after the last write",
         [](auto& t) {
             t.Enter(2, 1, '8');
             t.Tick(4000);
             t.Tick(24000);
         },
         milliseconds(4000)},
        {"no change: 25 s after the last write",
         [](auto& t) {
             t.Enter(2, 1, '8');
             t.Tick(4000);
             t.Tick(24000);
             t.Tick(1000);
         },
         milliseconds(29000)},
        {"paused with a change due",
         [](auto& t) {
             t.Enter(2, 1, '8');
             t.game.Pause();
             t.Tick(60000);
         },
         std::nullopt},
        {"paused long after a write",
         [](auto& t) {
             t.Enter(2, 1, '8');
             t.Tick(4000);
             t.game.Pause();
             t.Tick(60000);
         },
         milliseconds(4000)},
        {"a pause does not count as play",
         [](auto& t) {
             t.Enter(2, 1, '8');
             t.Tick(4000);
             t.game.Pause();
             t.time.Advance(60000);
             t.game.Resume();
             t.Tick(24000);
         },
         milliseconds(4000)},
        {"a game without a move is not kept", [](auto& t) { t.Tick(60000); }, std::nullopt},
        {"restarted: the kept copy goes",
         [](auto& t) {
             t.Enter(2, 1, '8');
             t.Tick(4000);
             t.game.RestartBoard();
             t.kept.Forget();
             t.Tick(60000);
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        database.Direct().ForgetGame("Easy", 1);
        Load();
        c.play(*this);
        EXPECT_EQ(KeptPlayed(), c.kept);
    }
    EXPECT_TRUE(told.empty());
}

TEST_F(KeptGamesTest, AContinuedGameKeepsItsClockWithoutAChange) {
    // A kill three seconds after an entry lost 42 s when only changes were written.
    Enter(2, 1, '8');
    Tick(4000);
    Load();  // the next start
    ASSERT_TRUE(shownMarks.has_value());
    EXPECT_EQ(game.clock().Played(), milliseconds(4000));
    for (int second = 0; second < 45; ++second) Tick(1000);
    // Written at 29 s played; a kill now loses 20 s, never more than the 30 of a stretch.
    EXPECT_EQ(KeptPlayed(), milliseconds(29000));
}

TEST_F(KeptGamesTest, AKeptGameThatFailsTheCheckIsDroppedAndTheRestContinues) {
    const std::string puzzle = ValuesText(testing::Easy0001());
    std::string twoSixes = puzzle;
    twoSixes[7] = '6';  // row 1 has its given 6 in column 1
    std::string marksKept(kMarksTextSize, '0');
    marksKept[5] = '1';
    const struct {
        const char* what;
        storage::KeptGame stored;
        bool continued;
    } cases[] = {
        {"an entry and a mark", {"680" + puzzle.substr(3), marksKept, milliseconds(65000)}, true},
        {"two 6s in row 1", {twoSixes, marksKept, milliseconds(65000)}, false},
        {"marks cut short", {"680" + puzzle.substr(3), "01", milliseconds(65000)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(database.Direct().KeepGame("Easy", 1, c.stored), storage::WriteResult::Committed);
        Load();
        EXPECT_EQ(shownMarks.has_value(), c.continued);
        if (c.continued) {
            EXPECT_EQ(ValuesText(game.board()), c.stored.board);
            EXPECT_EQ(*shownMarks, marksKept);
            EXPECT_EQ(game.clock().Played(), c.stored.played);
            EXPECT_TRUE(database.Direct().FindKeptGame("Easy", 1).has_value());
        } else {
            EXPECT_EQ(ValuesText(game.board()), puzzle);
            EXPECT_EQ(game.clock().Played(), milliseconds(0));
            EXPECT_FALSE(database.Direct().FindKeptGame("Easy", 1).has_value());
        }
    }
    EXPECT_TRUE(told.empty()) << "dropped without a word";
}

TEST_F(KeptGamesTest, AFailingWriteIsToldOnceUntilAWriteSucceeds) {
    for (const Fault fault : {Fault::FileSizeLimit, Fault::Disconnected}) {
        SCOPED_TRACE(static_cast<int>(fault));
        told.clear();
        Enter(2, 1, '8');
        kept.KeepNow();  // a success first
        database.Set(fault);
        Enter(3, 1, '2');
        Tick(4000);  // the change's write
        ASSERT_EQ(told.size(), 1u);
        if (fault == Fault::Disconnected) {
            EXPECT_EQ(told[0], TestDatabase::kDisconnected);
        } else {
            // SQLite's words for a write past the limit.
            EXPECT_EQ(told[0], database.Direct().LastError());
            EXPECT_FALSE(told[0].empty());
        }
        Tick(25000);     // the stretch's write
        kept.KeepNow();  // and a leave
        Enter(6, 1, '3');
        Tick(4000);
        EXPECT_EQ(told.size(), 1u) << "told once, not at every retry";
        EXPECT_EQ(KeptPlayed(), milliseconds(0)) << "the copy from before the fault";

        database.Set(Fault::None);
        kept.KeepNow();
        EXPECT_EQ(KeptPlayed(), game.clock().Played());
        EXPECT_EQ(database.Direct().FindKeptGame("Easy", 1)->board.substr(0, 9), "682953401");

        database.Set(fault);  // a success told nothing; the next failure is told again
        Tick(25000);
        EXPECT_EQ(told.size(), 2u);
        database.Set(Fault::None);
        game.RestartBoard();
        kept.Forget();
    }
}

}  // namespace
}  // namespace vantrel::progress
