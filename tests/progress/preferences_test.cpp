// The player's choices without a window: off by default, in force at once, kept in a real game
// database across a restart, read safely from any stored text, and a write that fails kept,
// told once and written again later.
#include "progress/preferences.h"

#include <gtest/gtest.h>

#include "fake_time.h"
#include "progress/progress.h"
#include "write_faults.h"

namespace vantrel::progress {
namespace {

using Fault = TestDatabase::Fault;
// Default 100 within 50 to 200, as the stored-text cases show: 50 and 200 are taken, 49 and 201
// read as 100.
constexpr Number kZoom{"Zoom", 100, 50, 200};

class PreferencesTest : public ::testing::Test {
public:
    // Every failure reason the fixture's Preferences reports is collected, so tests can count how
    // often a failure was told.
    PreferencesTest() {
        choices.OnFailure([this](const std::string& reason) { told.push_back(reason); });
    }
    // A program started again on the same database.
    Preferences Restarted() {
        // A fresh Preferences on the same database sees only what was written, not what the first
        // one holds in memory.
        Preferences again([this]() -> storage::GameDb& { return database.Connection(); });
        again.Load();
        return again;
    }

    TestDatabase database;
    Preferences choices{[this]() -> storage::GameDb& { return database.Connection(); }};
    std::vector<std::string> told;
};

TEST_F(PreferencesTest, EveryChoiceIsOffUntilMadeAndKeptAcrossARestart) {
    choices.Load();
    for (Flag flag : {kMarksInCells, kHighlight, kDeleteClears}) {
        EXPECT_FALSE(choices.On(flag)) << flag.name;
    }
    EXPECT_EQ(choices.Value(kZoom), 100);
    // Set returns true once the choice is written; the later false for DeleteClears replaces the
    // true, so it reads off after the restart.
    EXPECT_TRUE(choices.Set(kHighlight, true));
    EXPECT_TRUE(choices.Set(kDeleteClears, true));
    EXPECT_TRUE(choices.Set(kDeleteClears, false));
    EXPECT_TRUE(choices.Set(kZoom, 150));
    EXPECT_TRUE(choices.On(kHighlight));
    const Preferences again = Restarted();
    EXPECT_TRUE(again.On(kHighlight));
    EXPECT_FALSE(again.On(kDeleteClears));
    EXPECT_FALSE(again.On(kMarksInCells));
    EXPECT_EQ(again.Value(kZoom), 150);
    EXPECT_TRUE(told.empty());
}

// A file another program wrote may hold anything: only the choice's own text counts.
TEST_F(PreferencesTest, AStoredTextOtherThanTheChoicesOwnReadsAsTheDefault) {
    const struct {
        const char* flag;
        bool on;
        const char* zoom;
        int value;
    } cases[] = {
        {"1", true, "125", 125},  {"0", false, "50", 50},    {"yes", false, "200", 200},
        {"", false, "49", 100},   {" 1", false, "201", 100}, {"10", false, "12x", 100},
        {"true", false, "", 100}, {"1 ", false, "-0", 100},  {"01", false, "99999999999", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("flag '") + c.flag + "', zoom '" + c.zoom + "'");
        // The raw texts go under the keys the choices use, Highlight and Zoom, without passing
        // through Set's range check.
        ASSERT_EQ(database.Direct().StorePreference("Highlight", c.flag),
                  storage::WriteResult::Committed);
        ASSERT_EQ(database.Direct().StorePreference("Zoom", c.zoom),
                  storage::WriteResult::Committed);
        choices.Load();
        // Of the flag texts only 1 reads as on, not 01, 10, 1 with a space or true; a zoom is
        // taken only as plain digits within 50..200, so empty, -0, 12x or a number past int's
        // range falls back to 100.
        EXPECT_EQ(choices.On(kHighlight), c.on);
        EXPECT_EQ(choices.Value(kZoom), c.value);
    }
    // The last case left the zoom at 100, and the refused Set leaves it there.
    EXPECT_FALSE(choices.Set(kZoom, 201)) << "a number outside its range is not taken";
    EXPECT_EQ(choices.Value(kZoom), 100);
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheChoiceInForceTellsOnceAndIsWrittenLater) {
    const struct {
        const char* what;
        Fault fault;
    } cases[] = {{"full disk", Fault::FileSizeLimit}, {"not connected", Fault::Disconnected}};
    for (const auto& c : cases) {
        // Each case has its own database and Preferences, so choices pending from one fault do not
        // carry into the next.
        SCOPED_TRACE(c.what);
        TestDatabase db;
        std::vector<std::string> reasons;
        Preferences prefs([&db]() -> storage::GameDb& { return db.Connection(); });
        prefs.OnFailure([&reasons](const std::string& reason) { reasons.push_back(reason); });
        db.Set(c.fault);
        // Both Sets fail to write, yet the choice is in force and waits as pending, and the two
        // failures are told as one.
        EXPECT_FALSE(prefs.Set(kMarksInCells, true));
        EXPECT_FALSE(prefs.Set(kHighlight, true));
        EXPECT_TRUE(prefs.On(kMarksInCells));
        EXPECT_TRUE(prefs.HasPending());
        EXPECT_EQ(reasons.size(), 1u) << "told once, not once per choice";
        // A reading made meanwhile does not take back what the player chose.
        db.Set(Fault::None);
        // Load with the fault cleared reads an empty database, yet the pending choice stays on
        // instead of falling back to the default.
        prefs.Load();
        EXPECT_TRUE(prefs.On(kHighlight));
        EXPECT_TRUE(db.Direct().ReadPreferences().empty());
        // The player leaves: both are written.
        EXPECT_TRUE(prefs.RetryPending());
        EXPECT_FALSE(prefs.HasPending());
        EXPECT_EQ(db.Direct().ReadPreferences(),
                  (std::map<std::string, std::string>{{"Highlight", "1"}, {"MarksInCells", "1"}}));
        // After a success a new failure is told again.
        db.Set(c.fault);
        // The success in between resets the telling, so this failure adds a second reason.
        EXPECT_FALSE(prefs.Set(kHighlight, false));
        EXPECT_EQ(reasons.size(), 2u);
        db.Set(Fault::None);
    }
}

TEST_F(PreferencesTest, AnUnreadableDatabaseAtLoadLeavesTheDefaults) {
    database.Set(Fault::Disconnected);
    // Load under a lost connection keeps the defaults and tells nothing, as only failed writes are
    // told.
    choices.Load();
    EXPECT_FALSE(choices.On(kHighlight));
    EXPECT_TRUE(told.empty()) << "a read is not a write";
}

TEST_F(PreferencesTest, TheRoomWritesWaitingChoicesWhenThePlayerLeaves) {
    testing::FakeTime time;
    Game game{time};
    // Progress hands out its Preferences through Choices(); the marks lambda is needed only to
    // build it.
    Progress progress([this]() -> storage::GameDb& { return database.Connection(); }, game, time,
                      [] { return std::string(729, '0'); });
    database.Set(Fault::FileSizeLimit);
    EXPECT_FALSE(progress.Choices().Set(kDeleteClears, true));
    database.Set(Fault::None);
    // Leave writes the choice left pending by the full disk, so a restart finds it on.
    progress.Leave();
    EXPECT_TRUE(Restarted().On(kDeleteClears));
}

}  // namespace
}  // namespace vantrel::progress
