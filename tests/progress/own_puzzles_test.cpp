// The player's own collection without a window: what is kept, refused or found kept before; an
// own puzzle's solve and kept game reach the collection and never the catalogue's totals.
#include "progress/own_puzzles.h"

#include <gtest/gtest.h>

#include "fake_time.h"
#include "fixtures.h"
#include "progress/kept_game_check.h"
#include "progress/kept_games.h"
#include "progress/result_recorder.h"
#include "write_faults.h"

namespace vantrel::progress {
namespace {

using std::chrono::milliseconds;
using Fault = TestDatabase::Fault;
using Kind = TakenPuzzle::Kind;

// The same values text as kPuzzle in the check test; a kept row for it gets the level Easy.
const std::string kEasy = "600950401054000823030000050000007002000398610016000000048032007009071504000500000";
// The catalogue's first Extreme puzzle.
const std::string kExtreme =
    "703000000000640008000003000000930007160080500000000910004507006800100300070000000";

// Only the parsed puzzles are passed on; anything else ParsePuzzles returns is set aside.
std::vector<ReadPuzzle> Read(const std::string& text) {
    return ParsePuzzles(text).puzzles;
}

class OwnPuzzlesTest : public ::testing::Test {
public:
    // The lambda captures only this and looks the connection up at each call, so `database`,
    // declared after it, exists by the time the lambda runs.
    Database db = [this]() -> storage::GameDb& { return database.Connection(); };
    TestDatabase database;
    // The date lambda returns a fixed text, so the added date of a kept row can be compared
    // exactly.
    OwnPuzzles own{db, [] { return std::string("2026-12-13"); }};
};

TEST_F(OwnPuzzlesTest, CheckedRatedAndKeptOnce) {
    // Three given rows and 54 empty cells leave many solutions, the third line's refusal.
    const std::string ambiguous = kEasy.substr(0, 27) + std::string(54, '0');
    std::string clash = kEasy;
    clash[2] = '9';
    const auto first = own.Take(Read(kEasy + "\n" + clash + "\n" + ambiguous + "\n"));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 3u);
    EXPECT_EQ((*first)[0].kind, Kind::Kept);
    EXPECT_EQ((*first)[0].number, 1);
    EXPECT_EQ((*first)[1].kind, Kind::Refused);
    EXPECT_EQ((*first)[1].refusal->Text(), "line 2: two 9s in row 1");
    EXPECT_EQ((*first)[2].refusal->kind, RefusalKind::ManySolutions);

    // Numbers continue after the first take: the new Extreme puzzle gets 2, while kEasy, already
    // kept, reports its own number 1 and is not stored again.
    const auto second = own.Take(Read(kExtreme + "\n" + kEasy + "\n"));
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)[0].kind, Kind::Kept);
    EXPECT_EQ((*second)[0].number, 2);
    EXPECT_EQ((*second)[1].kind, Kind::AlreadyKept);
    EXPECT_EQ((*second)[1].number, 1);

    // One row per distinct puzzle, in the order kept; each row's level is the catalogue's for
    // those givens, and the Extreme one rates higher.
    const std::vector<storage::OwnPuzzleRow> rows = own.List();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].givens, kEasy);
    EXPECT_EQ(rows[0].level, "Easy");
    EXPECT_EQ(rows[0].added, "2026-12-13");
    EXPECT_EQ(rows[1].givens, kExtreme);
    EXPECT_GT(rows[1].rating, rows[0].rating);
    EXPECT_EQ(rows[1].level, "Extreme") << "the level the catalogue gives it";
}

TEST_F(OwnPuzzlesTest, NothingIsKeptWhenTheWriteFails) {
    // Under either fault Take and Remove return false, and once the fault is cleared the list is
    // empty, so no part of a failed take was stored.
    database.Set(Fault::FileSizeLimit);
    EXPECT_FALSE(own.Take(Read(kEasy)));
    EXPECT_FALSE(own.LastError().empty());
    database.Set(Fault::Disconnected);
    EXPECT_FALSE(own.Take(Read(kEasy)));
    EXPECT_FALSE(own.Remove(1));
    database.Set(Fault::None);
    EXPECT_TRUE(own.List().empty());
}

TEST_F(OwnPuzzlesTest, SolveGoesToTheCollectionNotTheCatalogueTotal) {
    ASSERT_TRUE(own.Take(Read(kEasy)));
    const int catalogueSolved = database.Direct().CountSolved();
    ResultRecorder recorder(db);
    const std::string level(kOwnPuzzlesLevel);
    // The full disk makes the 95 s solve wait as Kept; RetryPending writes it, then 80 s is saved,
    // so the collection has two solves with 80 s the best.
    database.Set(Fault::FileSizeLimit);
    EXPECT_EQ(recorder.Record({level, 1, milliseconds(95000)}), ResultRecorder::Outcome::Kept);
    database.Set(Fault::None);
    EXPECT_TRUE(recorder.RetryPending());
    EXPECT_EQ(recorder.Record({level, 1, milliseconds(80000)}), ResultRecorder::Outcome::Saved);
    // Number 7 is not in the collection, so its solve is Lost rather than kept for a retry.
    EXPECT_EQ(recorder.Record({level, 7, milliseconds(1000)}), ResultRecorder::Outcome::Lost);
    EXPECT_EQ(own.Find(1)->solves, 2);
    EXPECT_EQ(own.Find(1)->best, milliseconds(80000));
    EXPECT_EQ(database.Direct().CountSolved(), catalogueSolved);
    EXPECT_FALSE(database.Direct().FindPuzzle(level, 1));
}

TEST_F(OwnPuzzlesTest, GameInPlayIsKeptAndContinuedAndRemovedWithItsPuzzle) {
    ASSERT_TRUE(own.Take(Read(kEasy)));
    testing::FakeTime time;
    Game game{time};
    KeptGames kept{db, game, time, [] { return std::string(kMarksTextSize, '0'); }};
    const TBoard puzzle = testing::BoardFromRows(kEasy);
    const std::string level(kOwnPuzzlesLevel);
    // Nothing is kept for this puzzle yet, so Load returns false and the game starts from the
    // givens.
    EXPECT_FALSE(kept.Load(level, 1, puzzle));
    ASSERT_TRUE(Accepted(game.Enter(2, 1, U'7').entry));
    time.Advance(3000);
    // KeepNow writes at once, and the copy goes to the collection's own kept games, not to the
    // catalogue's under the own level.
    kept.KeepNow();
    ASSERT_TRUE(database.Direct().OwnPuzzles().FindKeptGame(1));
    EXPECT_FALSE(database.Direct().FindKeptGame(level, 1));

    // A second Game and KeptGames stand for the next start; Load continues the stored board with
    // the 7 entered in column 2 of row 1.
    Game again{time};
    KeptGames keptAgain{db, again, time, [] { return std::string(kMarksTextSize, '0'); }};
    EXPECT_TRUE(keptAgain.Load(level, 1, puzzle));
    EXPECT_EQ(again.board()[2][1].Value, 7);

    // Removing the puzzle also deletes its kept game.
    ASSERT_TRUE(own.Remove(1));
    EXPECT_FALSE(database.Direct().OwnPuzzles().FindKeptGame(1));
    EXPECT_TRUE(own.List().empty());
}

}  // namespace
}  // namespace vantrel::progress
