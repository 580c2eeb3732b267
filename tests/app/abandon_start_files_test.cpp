// What a start abandoned before the application object exists leaves behind: nothing it made,
// whatever the folder held, and everything that was there before.
#include <gtest/gtest.h>

#include <fstream>

#include "app/instance_lock.h"
#include "app/start_files.h"
#include "dist_fixture.h"
#include "storage/game_db.h"

namespace vantrel::app {
namespace {

namespace fs = std::filesystem;

TEST(AbandonStartFilesTest, LeavesOnlyWhatWasThereBefore) {
    struct Case {
        const char* what;
        std::function<void(const WorkPaths&)> arrange;
        bool workFolderStays;
    };
    const std::vector<Case> cases = {
        {"levels.dll deciphered", [](const WorkPaths&) {}, false},
        {"no levels.dll", [](const WorkPaths& p) { fs::remove(p.protectedDb); }, false},
        {"levels.dll not a file",
         [](const WorkPaths& p) {
             fs::remove(p.protectedDb);
             fs::create_directory(p.protectedDb);
         },
         false},
        {"an empty work folder left before", [](const WorkPaths& p) { MakeWorkFolder(p); }, false},
        {"a leftover with progress",
         [](const WorkPaths& p) {
             MakeWorkFolder(p);
             PrepareDatabase(p);
             storage::GameDb(p.plainDb).RecordSolution("Easy", 4, std::chrono::seconds(90));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::DistFolder dist;
        const WorkPaths& paths = dist.paths;
        c.arrange(paths);
        AbandonStartFiles(paths, PrepareStartFiles(paths, [] { return false; }));
        EXPECT_EQ(fs::exists(paths.work), c.workFolderStays);
        if (c.workFolderStays) {
            EXPECT_EQ(storage::GameDb(paths.plainDb).CountSolved(), 1);
        }
    }
}

// Another game holds the folder: its work folder is its own, however empty.
TEST(AbandonStartFilesTest, AnotherGamesWorkFolderIsLeftAlone) {
    testing::DistFolder dist;
    const WorkPaths& paths = dist.paths;
    MakeWorkFolder(paths);
    const InstanceLock running(paths.current);
    ASSERT_TRUE(running.acquired());
    AbandonStartFiles(paths, PrepareStartFiles(paths, [] { return false; }));
    EXPECT_TRUE(fs::is_directory(paths.work));
}

}  // namespace
}  // namespace vantrel::app
