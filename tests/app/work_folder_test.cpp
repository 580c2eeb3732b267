// The work folder and the data files passing through it, and the folder lock.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/instance_lock.h"
#include "dist_fixture.h"
#include "storage/game_db.h"

namespace vantrel::app {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WorkFolderTest : public ::testing::Test {
protected:
    testing::DistFolder dist;
    const WorkPaths& paths = dist.paths;
};

TEST_F(WorkFolderTest, MadePrivate) {
    MakeWorkFolder(paths);
    ASSERT_TRUE(fs::is_directory(paths.work));
    EXPECT_EQ(fs::status(paths.work).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(paths.work, paths.current / "&");
}

TEST_F(WorkFolderTest, MissingHelpDocumentsAreReportedInOrderAndTheRestDeciphered) {
    fs::remove(paths.current / "Esp.dll");
    fs::remove(paths.current / "Por.dll");
    MakeWorkFolder(paths);
    std::vector<std::string> missing;
    DecipherHelpDocuments(paths, [&](std::string_view name) { missing.emplace_back(name); });
    EXPECT_EQ(missing, (std::vector<std::string>{"Esp.dll", "Por.dll"}));
    EXPECT_EQ(Contents(paths.work / "English.pdf"), "%PDF-1.4 English.pdf");
    EXPECT_EQ(Contents(paths.work / storage::Utf8Path("Français.pdf")), "%PDF-1.4 Français.pdf");
    EXPECT_FALSE(fs::exists(paths.work / storage::Utf8Path("Español.pdf")));
}

TEST_F(WorkFolderTest, SoundLeftoverDatabaseKeepsItsProgress) {
    MakeWorkFolder(paths);
    EXPECT_TRUE(PrepareDatabase(paths));  // first start: deciphered
    {
        storage::GameDb db(paths.plainDb);
        db.RecordSolution("Easy", 12, std::chrono::milliseconds(61000));
    }
    EXPECT_FALSE(PrepareDatabase(paths));  // as after a crash: kept
    storage::GameDb db(paths.plainDb);
    EXPECT_EQ(db.CountSolved(), 1);
}

TEST_F(WorkFolderTest, DamagedLeftoverIsReplacedFromTheProtectedFile) {
    MakeWorkFolder(paths);
    std::ofstream(paths.plainDb) << "not a database";
    EXPECT_TRUE(PrepareDatabase(paths));
    storage::GameDb db(paths.plainDb);
    EXPECT_EQ(db.CountSolved(), 0);
}

TEST_F(WorkFolderTest, ProtectingReplacesLevelsDllWhole) {
    MakeWorkFolder(paths);
    PrepareDatabase(paths);
    {
        storage::GameDb db(paths.plainDb);
        db.RecordSolution("Medium", 3, std::chrono::milliseconds(5000));
    }
    ProtectDatabase(paths);
    EXPECT_FALSE(fs::exists(paths.protectedDb.string() + ".new"));
    storage::GameDb db(dist.DecipheredDatabase());
    EXPECT_EQ(db.CountSolved(), 1);
}

TEST_F(WorkFolderTest, FailedProtectionLeavesLevelsDllAsItWas) {
    MakeWorkFolder(paths);
    PrepareDatabase(paths);
    // levels.dll replaced by a folder that holds a file: nothing can be renamed over it.
    fs::remove(paths.protectedDb);
    fs::create_directory(paths.protectedDb);
    std::ofstream(paths.protectedDb / "keep") << "x";
    EXPECT_THROW(ProtectDatabase(paths), storage::FileError);
    EXPECT_TRUE(fs::exists(paths.protectedDb / "keep"));
    EXPECT_FALSE(fs::exists(paths.protectedDb.string() + ".new"));
    EXPECT_TRUE(fs::exists(paths.plainDb));
}

TEST_F(WorkFolderTest, DeletedWithEverythingInIt) {
    MakeWorkFolder(paths);
    fs::create_directory(paths.work / "inner");
    std::ofstream(paths.work / "inner" / "file") << "x";
    fs::permissions(paths.work / "inner" / "file", fs::perms::owner_read);
    DeleteWorkFolder(paths);
    EXPECT_FALSE(fs::exists(paths.work));
}

TEST(InstanceLock, OneGamePerFolder) {
    QTemporaryDir folder;
    auto first = std::make_unique<InstanceLock>(folder.path().toStdString());
    EXPECT_TRUE(first->acquired());
    {
        InstanceLock second(folder.path().toStdString());
        EXPECT_FALSE(second.acquired());
    }
    first.reset();
    InstanceLock third(folder.path().toStdString());
    EXPECT_TRUE(third.acquired());
}

}  // namespace
}  // namespace vantrel::app
