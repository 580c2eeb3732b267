// Table Preferences through GameDb: an older file gains it empty and keeps every row it had,
// choices are replaced by name and survive a reopening, and what the table would not hold is
// refused with every row as it was.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "storage/game_db.h"
#include "storage/new_database.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;
using namespace vantrel::storage;
using Rows = std::map<std::string, std::string>;

// The file of a program from before the table, with a solve and a window position in it.
void WriteOlderFile(const fs::path& file, int version) {
    WriteNewGameDatabase(file, version);
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    db.exec("UPDATE Level SET Solved = 1, Time = '00:04:00' WHERE PK = 12");
    db.exec("UPDATE Sets SET \"Left\" = 222");
}

TEST(PreferenceTable, AnOlderFileGainsTheTableEmptyAndKeepsItsProgress) {
    for (int version = 0; version < ProgramSchemaVersion(); ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        TempFolder folder;
        const fs::path file = folder / "levels.db";
        WriteOlderFile(file, version);
        {
            GameDb db(file);
            EXPECT_EQ(db.ReadPreferences(), Rows{});
            EXPECT_EQ(db.CountSolved(), 1);
            EXPECT_EQ(db.ReadSettings()->left, 222);
            EXPECT_EQ(db.StorePreference("MarksInCells", "1"), WriteResult::Committed);
        }
        GameDb again(file);
        EXPECT_EQ(again.ReadPreferences(), (Rows{{"MarksInCells", "1"}}));
    }
}

TEST(PreferenceTable, AChoiceIsReplacedByNameAndKeptAcrossOpenings) {
    TempFolder folder;
    const fs::path file = folder / "levels.db";
    WriteNewGameDatabase(file);
    {
        GameDb db(file);
        EXPECT_EQ(db.StorePreference("Highlight", "1"), WriteResult::Committed);
        EXPECT_EQ(db.StorePreference("DeleteClears", "1"), WriteResult::Committed);
        EXPECT_EQ(db.StorePreference("Highlight", "0"), WriteResult::Committed);
        // A value may be empty or hold any text, in any script.
        EXPECT_EQ(db.StorePreference("Zoom", "Größe 125 %"), WriteResult::Committed);
        EXPECT_EQ(db.ReadPreferences(),
                  (Rows{{"DeleteClears", "1"}, {"Highlight", "0"}, {"Zoom", "Größe 125 %"}}));
    }
    GameDb again(file);
    EXPECT_EQ(again.ReadPreferences(),
              (Rows{{"DeleteClears", "1"}, {"Highlight", "0"}, {"Zoom", "Größe 125 %"}}));
}

TEST(PreferenceTable, WhatTheTableWouldNotHoldIsRefusedAndChangesNothing) {
    TempFolder folder;
    const fs::path file = folder / "levels.db";
    WriteNewGameDatabase(file);
    GameDb db(file);
    ASSERT_EQ(db.StorePreference("Highlight", "1"), WriteResult::Committed);
    const struct {
        const char* what;
        std::string name;
        std::string value;
    } cases[] = {
        {"empty name", "", "1"},
        {"name of 51 characters", std::string(51, 'n'), "1"},
        {"value of 201 characters", "Highlight", std::string(201, 'v')},
        {"value of 201 two-byte characters", "Highlight", [] {
             std::string text;
             for (int i = 0; i < 201; ++i) text += "ä";
             return text;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(db.StorePreference(c.name, c.value), WriteResult::Refused);
        EXPECT_EQ(db.ReadPreferences(), (Rows{{"Highlight", "1"}}));
    }
    // At the limits the table takes them, counted in characters as SQLite counts them.
    std::string twoHundred;
    for (int i = 0; i < 200; ++i) twoHundred += "ä";
    EXPECT_EQ(db.StorePreference(std::string(50, 'n'), twoHundred), WriteResult::Committed);
    // Another program's row beyond the limits is refused by the table itself.
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
    EXPECT_THROW(other.exec("INSERT INTO Preferences VALUES ('x', '" + std::string(201, 'v') +
                            "')"),
                 SQLite::Exception);
}

TEST(PreferenceTable, AClosedDatabaseThrowsOnReadAndRollsBackAWrite) {
    TempFolder folder;
    const fs::path file = folder / "levels.db";
    WriteNewGameDatabase(file);
    GameDb db(file);
    db.Close();
    EXPECT_THROW(db.ReadPreferences(), std::runtime_error);
    EXPECT_EQ(db.StorePreference("Highlight", "1"), WriteResult::RolledBack);
}

}  // namespace
