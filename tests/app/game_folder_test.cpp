// Which game folders are the player's alone: the folder's own status, and whether a group that
// can write it is the player's private group, as per-user groups make one.
#include "app/game_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>

namespace vantrel::app {
namespace {

namespace fs = std::filesystem;

// The cases expect a group to be private only when it is the account's primary group, carries the
// account's name and lists no member but the player. Every account in its last field must also
// have the player's uid.
TEST(GameFolderTest, OnlyThePlayersOwnPrivateGroupIsPrivate) {
    const Account ada{1000, 1000, "ada"};
    struct Case {
        const char* what;
        GroupRecord group;
        bool isPrivate;
    };
    const std::vector<Case> cases = {
        {"per-user group, nobody listed", {1000, "ada", {}, {1000}}, true},
        {"per-user group listing the player", {1000, "ada", {"ada"}, {1000}}, true},
        {"another account of the same uid", {1000, "ada", {}, {1000, 1000}}, true},
        {"a second listed member", {1000, "ada", {"ada", "bob"}, {1000}}, false},
        {"only another listed member", {1000, "ada", {"bob"}, {1000}}, false},
        {"another account's primary group too", {1000, "ada", {}, {1000, 1001}}, false},
        {"named otherwise", {1000, "users", {}, {1000}}, false},
        {"the player's name but not the primary group", {1001, "ada", {}, {}}, false},
        {"a shared group the player is in", {100, "users", {"ada"}, {}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPrivateGroup(c.group, ada), c.isPrivate) << c.what;
    }
    // A nameless account would match a nameless group by name alone, yet it is expected to be
    // refused.
    EXPECT_FALSE(IsPrivateGroup({1000, "", {}, {}}, Account{1000, 1000, ""}))
        << "an account without a name has no group named after it";
}

// The expected faults give the order of the checks: a link first (even at 0777), then another
// owner (even when open to all), then writing by others, then writing by the group. The group
// callback is expected only when the group can write and others cannot.
TEST(GameFolderTest, FolderFaultsByModeOwnerAndGroup) {
    struct Case {
        const char* what;
        mode_t mode;
        uid_t owner;
        bool privateGroup;
        FolderFault fault;
        bool groupAsked;
    };
    const std::vector<Case> cases = {
        {"private", S_IFDIR | 0700, 42, false, FolderFault::None, false},
        {"readable by all", S_IFDIR | 0755, 42, false, FolderFault::None, false},
        {"group-writable, private group", S_IFDIR | 0775, 42, true, FolderFault::None, true},
        {"group-writable, shared group", S_IFDIR | 0775, 42, false, FolderFault::GroupCanWrite,
         true},
        {"group-writable with sticky bit", S_IFDIR | 01770, 42, false, FolderFault::GroupCanWrite,
         true},
        {"writable by others, private group", S_IFDIR | 0777, 42, true, FolderFault::OthersCanWrite,
         false},
        {"writable by others only", S_IFDIR | 0703, 42, true, FolderFault::OthersCanWrite, false},
        {"another user's", S_IFDIR | 0700, 7, true, FolderFault::AnotherUser, false},
        {"another user's, open to all", S_IFDIR | 0777, 7, true, FolderFault::AnotherUser, false},
        {"a link", S_IFLNK | 0777, 42, true, FolderFault::Link, false},
    };
    for (const Case& c : cases) {
        struct stat info {};
        info.st_mode = c.mode;
        info.st_uid = c.owner;
        bool asked = false;
        // The callback records that it was called, so each case can require that the group lookup
        // happens exactly when its `groupAsked` says so.
        const FolderFault fault = JudgeGameFolder(info, 42, [&] {
            asked = true;
            return c.privateGroup;
        });
        EXPECT_EQ(fault, c.fault) << c.what;
        EXPECT_EQ(asked, c.groupAsked) << c.what << ": the user database read for nothing";
    }
}

// Returns the message of a `GameFolderRefused`, or "" when `CheckGameFolder` accepts the folder.
// Any other exception passes through to the test.
std::string RefusalOf(const fs::path& folder) {
    try {
        CheckGameFolder(folder);
    } catch (const GameFolderRefused& refused) {
        return refused.what();
    }
    return {};
}

class CheckGameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Each test starts from a new folder set to 0700, which has no fault, so a refusal comes
        // only from what the test itself changes.
        ASSERT_TRUE(fs::create_directory(folder));
        ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    }
    QTemporaryDir dir;
    const fs::path folder = fs::path(dir.path().toStdString()) / "game";
};

// The message says who can write: the group by its name, or every other user.
TEST_F(CheckGameFolderTest, RefusalsNameTheirCauseAndFix) {
    struct Case {
        const char* what;
        std::function<bool()> make;  // false: this user cannot make it
        std::string why;
        std::string fix;
    };
    const std::string quoted = std::string("'").append(folder.string()).append("'");
    // All cases act on the same folder in turn. The shared-group case sets its mode over whatever
    // the first case left. The link case moves the folder away, so it has to come last.
    const std::vector<Case> cases = {
        {"writable by others", [&] { return ::chmod(folder.c_str(), 0757) == 0; },
         "can be written by other users", "chmod go-w " + quoted},
        // nogroup is nobody's private group; only root may hand a folder to it.
        {"writable by a shared group",
         [&] {
             // An owner of -1 leaves the owner unchanged. When this user may not change the group,
             // `make` returns false and the case is skipped.
             return ::chown(folder.c_str(), -1, 65534) == 0 && ::chmod(folder.c_str(), 0770) == 0;
         },
         "can be written by its group '" +
             std::string(::getgrgid(65534) ? ::getgrgid(65534)->gr_name : "65534") +
             "', which is not your own private group",
         "chmod g-w " + quoted},
        {"a link to a private folder",
         [&] {
             fs::rename(folder, folder.string() + ".real");
             fs::create_directory_symlink(folder.string() + ".real", folder);
             return true;
         },
         "is a link", "Use the folder the link points to instead."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.make()) continue;
        const std::string refusal = RefusalOf(folder);
        EXPECT_NE(refusal.find("The game folder " + quoted + " " + c.why), std::string::npos)
            << refusal;
        EXPECT_NE(refusal.find(c.fix), std::string::npos) << refusal;
        // Only the refusal for writing by others may say "other users". A group refusal must name
        // the group instead.
        const bool saysOthers = refusal.find("other users") != std::string::npos;
        EXPECT_EQ(saysOthers, c.why == "can be written by other users") << refusal;
    }
}

// The player's own primary group, when it is the player's private group, may write the folder:
// a folder made under umask 002 is accepted. Runs where the account has such a group (root on
// Debian, or a user of a distribution with per-user groups).
TEST_F(CheckGameFolderTest, FolderOfThePlayersPrivateGroupIsAccepted) {
    const passwd* me = ::getpwuid(::geteuid());
    ASSERT_NE(me, nullptr);
    const gid_t primary = me->pw_gid;
    const std::string name = me->pw_name;
    const group* own = ::getgrgid(primary);
    // `gr_mem[0]` being null means the group lists no members, so the group is named after this
    // account alone.
    if (own == nullptr || name != own->gr_name || own->gr_mem[0] != nullptr) {
        GTEST_SKIP() << "this account's primary group is not named after it alone";
    }
    ASSERT_EQ(::chown(folder.c_str(), -1, primary), 0);
    // At 0775 the private group's write access is accepted. Opening the folder to everyone at 0777
    // is then refused, because a private group does not excuse writing by others.
    ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
    EXPECT_EQ(RefusalOf(folder), "");
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    EXPECT_NE(RefusalOf(folder).find("can be written by other users"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::app
