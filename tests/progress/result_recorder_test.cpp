// Solves on their way into the database, without a window: saved at once, or kept through a full
// disk or a lost connection and written at the next try, oldest first; refused ones are not kept.
#include "progress/result_recorder.h"

#include <gtest/gtest.h>

#include "write_faults.h"

namespace vantrel::progress {
namespace {

using std::chrono::milliseconds;
using Fault = TestDatabase::Fault;
using Outcome = ResultRecorder::Outcome;

class ResultRecorderTest : public ::testing::Test {
public:
    // The stored time text of Easy `number`, or nullopt when the puzzle has no row or is not
    // solved.
    std::optional<std::string> StoredTime(int number) {
        const auto state = database.Direct().FindPuzzle("Easy", number);
        if (!state || !state->solved) return std::nullopt;
        return state->time;
    }

    TestDatabase database;
    ResultRecorder recorder{[this]() -> storage::GameDb& { return database.Connection(); }};
};

TEST_F(ResultRecorderTest, ASolveIsSavedOrKeptUntilItCanBe) {
    const struct {
        const char* what;
        Fault fault;
        int number;  // of Easy
        int seconds;
        Outcome outcome;
        // A waiting solve is described in hours, minutes and seconds, while the stored text is
        // written as hh:mm:ss, so 61 s becomes 00h 01m 01s and then 00:01:01.
        std::vector<std::string> pending;
        std::optional<std::string> storedAtLast;  // after the next try
    } cases[] = {
        {"saved", Fault::None, 1, 3, Outcome::Saved, {}, "00:00:03"},
        {"a full disk",
         Fault::FileSizeLimit,
         2,
         3,
         Outcome::Kept,
         {"Easy 2 (00h 00m 03s)"},
         "00:00:03"},
        {"no connection",
         Fault::Disconnected,
         3,
         61,
         Outcome::Kept,
         {"Easy 3 (00h 01m 01s)"},
         "00:01:01"},
        {"no puzzle of the catalogue", Fault::None, 2001, 3, Outcome::Lost, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        database.Set(c.fault);
        EXPECT_EQ(recorder.Record({"Easy", c.number, std::chrono::seconds(c.seconds)}), c.outcome);
        // The fault is cleared right after Record, so the pending check and the retry below run on
        // a working database.
        database.Set(Fault::None);
        EXPECT_EQ(recorder.PendingDescriptions(), c.pending);
        EXPECT_EQ(recorder.HasPending(), !c.pending.empty());
        // A lost connection reports the test database's own message; any other solve not saved
        // leaves some error text.
        if (c.fault == Fault::Disconnected) {
            EXPECT_EQ(recorder.LastError(), TestDatabase::kDisconnected);
        } else if (c.outcome != Outcome::Saved) {
            EXPECT_FALSE(recorder.LastError().empty());
        }
        // A kept solve is not in the database until the retry writes it.
        if (c.outcome == Outcome::Kept) {
            EXPECT_FALSE(StoredTime(c.number).has_value());
        }
        // RetryPending returns true even with nothing waiting, as in the saved and Lost cases, and
        // afterwards nothing waits.
        EXPECT_TRUE(recorder.RetryPending());
        EXPECT_EQ(StoredTime(c.number), c.storedAtLast);
        EXPECT_FALSE(recorder.HasPending());
    }
}

TEST_F(ResultRecorderTest, KeptSolvesWaitInOrderAndTheNextSolveWritesThemFirst) {
    // Both solves wait under the full disk in the order recorded, and a retry while it is still
    // full keeps them waiting.
    database.Set(Fault::FileSizeLimit);
    EXPECT_EQ(recorder.Record({"Easy", 1, milliseconds(5000)}), Outcome::Kept);
    EXPECT_EQ(recorder.Record({"Medium", 7, milliseconds(9000)}), Outcome::Kept);
    EXPECT_FALSE(recorder.RetryPending()) << "the disk is still full";
    database.Set(Fault::None);
    EXPECT_EQ(recorder.PendingDescriptions(),
              (std::vector<std::string>{"Easy 1 (00h 00m 05s)", "Medium 7 (00h 00m 09s)"}));
    // The same puzzle solved faster meanwhile: the older, slower time goes in first and gives way.
    EXPECT_EQ(recorder.Record({"Easy", 1, milliseconds(4000)}), Outcome::Saved);
    EXPECT_FALSE(recorder.HasPending());
    EXPECT_EQ(StoredTime(1), "00:00:04");
    const auto medium = database.Direct().FindPuzzle("Medium", 7);
    ASSERT_TRUE(medium.has_value());
    EXPECT_EQ(medium->time, "00:00:09");
}

}  // namespace
}  // namespace vantrel::progress
