// The work folder and the data files passing through it, and the folder lock: what start-up
// and exit do with planted links, foreign folders, damaged leftovers and odd levels.dll files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <csignal>
#include <fstream>
#include <sstream>

#include "app/game_folder.h"
#include "app/instance_lock.h"
#include "app/start_files.h"
#include "dist_fixture.h"
#include "storage/game_db.h"

namespace vantrel::app {
namespace {

namespace fs = std::filesystem;

// Reads the whole file byte for byte, so comparisons also work on binary content; a file that
// cannot be opened gives an empty string, because nothing is inserted into the stream.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates or truncates the file and writes the text in binary; the unnamed stream flushes and
// closes at the end of the statement, so the bytes are on disk before the next line runs.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Uses symlink_status, so a link reports its own permissions, not its target's; the refusal cases
// rely on this to compare the planted entry itself before and after.
fs::perms Mode(const fs::path& path) { return fs::symlink_status(path).permissions(); }

// The GameDb lives only for this call, so the file is not held open by the test when the game
// opens it next.
int SolvedIn(const fs::path& database) {
    storage::GameDb db(database);
    return db.CountSolved();
}

// Sorted so that comparisons do not depend on the order in which the directory is read; the tests
// compare these lists to find any file left behind.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets its own distribution folder, so no test sees files left by another.
class WorkFolderTest : public ::testing::Test {
protected:
    // A plain game database with `solved` puzzles solved, as a crashed run would leave it.
    void LeaveDatabase(int solved) {
        // Builds the work folder and a fresh plain database first, then records puzzles 1 to
        // `solved` of Easy at 60 seconds each; with solved = 3, a kept leftover later counts 3 and
        // a replaced one counts 0.
        MakeWorkFolder(paths);
        PrepareDatabase(paths);
        storage::GameDb db(paths.plainDb);
        for (int i = 1; i <= solved; ++i) db.RecordSolution("Easy", i, std::chrono::seconds(60));
    }

    // Must be declared before `paths`: members are initialised in declaration order, and `paths`
    // refers into this object.
    testing::DistFolder dist;
    const WorkPaths& paths = dist.paths;
};

TEST_F(WorkFolderTest, MadePrivate) {
    MakeWorkFolder(paths);
    ASSERT_TRUE(fs::is_directory(paths.work));
    EXPECT_EQ(Mode(paths.work) & fs::perms::all, fs::perms::owner_all);
    // The work folder is always the entry named "&" inside the game folder.
    EXPECT_EQ(paths.work, paths.current / "&");
    // A folder of ours that others could read is made private again.
    fs::permissions(paths.work, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
    MakeWorkFolder(paths);
    EXPECT_EQ(Mode(paths.work) & fs::perms::all, fs::perms::owner_all);
}

// Each case plants something at "&"; the game refuses it by name and changes nothing.
TEST_F(WorkFolderTest, RefusesAFolderThatIsNotPrivatelyOurs) {
    struct Case {
        const char* name;
        const char* why;
        std::function<void(const fs::path& work, const fs::path& elsewhere)> plant;
        // Marks a case that needs chown, which only root may do.
        bool needsRoot = false;
    };
    const std::vector<Case> cases = {
        {"link to a folder", "is a link",
         [](const fs::path& work, const fs::path& elsewhere) {
             // The target holds a player's file with group-writable mode; the check at the end of
             // each case proves that neither its contents nor its mode were changed through the
             // link.
             fs::create_directory(elsewhere);
             fs::permissions(elsewhere, fs::perms::owner_all | fs::perms::group_all);
             Write(elsewhere / "English.pdf", "the player's own");
             fs::create_directory_symlink(elsewhere, work);
         }},
        {"link to nowhere", "is a link",
         [](const fs::path& work, const fs::path& elsewhere) {
             // Here `elsewhere` is never created, so the link dangles.
             fs::create_directory_symlink(elsewhere, work);
         }},
        {"regular file", "is not a folder",
         [](const fs::path& work, const fs::path&) { Write(work, "a file"); }},
        {"writable by all", "can be written by others",
         [](const fs::path& work, const fs::path&) {
             fs::create_directory(work);
             fs::permissions(work, fs::perms::all);
         }},
        {"writable by the group", "can be written by others",
         [](const fs::path& work, const fs::path&) {
             fs::create_directory(work);
             fs::permissions(work, fs::perms::owner_all | fs::perms::group_write);
         }},
        {"another user's", "belongs to another user",
         [](const fs::path& work, const fs::path&) {
             fs::create_directory(work);
             fs::permissions(work, fs::perms::owner_all);
             // An ASSERT inside the lambda returns only from the lambda, so a failed chown still
             // lets the case go on and be reported.
             ASSERT_EQ(::chown(work.c_str(), 65534, 65534), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skipped without root; chown to another owner would fail.
        if (c.needsRoot && ::geteuid() != 0) continue;  // only root can give a folder away
        const fs::path elsewhere = paths.current / "elsewhere";
        c.plant(paths.work, elsewhere);
        // Read before the call, so the comparison after it shows whether any permission change was
        // attempted on the planted entry.
        const fs::perms before = Mode(paths.work);
        try {
            MakeWorkFolder(paths);
            // Reached only if MakeWorkFolder returned without refusing.
            ADD_FAILURE() << "accepted";
        } catch (const WorkFolderRefused& refusal) {
            const std::string text = refusal.what();
            // The message must quote the path and then give the reason, for example "'<game
            // folder>/&' is a link".
            EXPECT_NE(text.find("'" + paths.work.string() + "' " + c.why), std::string::npos)
                << text;
        }
        EXPECT_EQ(Mode(paths.work), before);
        // Only the "link to a folder" case writes this file.
        if (fs::exists(elsewhere / "English.pdf")) {
            EXPECT_EQ(Contents(elsewhere / "English.pdf"), "the player's own");
            EXPECT_EQ(Mode(elsewhere) & fs::perms::all, fs::perms::owner_all | fs::perms::group_all);
        }
        // remove_all deletes a link itself rather than its target, so each case starts with
        // nothing at "&".
        fs::remove_all(paths.work);
        fs::remove_all(elsewhere);
    }
}

TEST_F(WorkFolderTest, CannotBeMadeSaysWhy) {
    // Root may write anywhere, so a child process plays an ordinary user.
    fs::permissions(paths.current, fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    // The child reports through its exit code: 0 passes, 3 means privileges could not be dropped,
    // 4 a refusal instead of a file error, 5 a message without the reason or path, and 6 no error
    // at all.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed before the user, since after setuid an ordinary process may no
        // longer call setgid.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        try {
            MakeWorkFolder(paths);
        } catch (const WorkFolderRefused&) {
            ::_exit(4);
        } catch (const storage::FileError& error) {
            // The file error must carry both the system's reason and the folder it failed on.
            const std::string text = error.what();
            ::_exit(text.find("Permission denied") != std::string::npos &&
                            text.find(paths.work.string()) != std::string::npos
                        ? 0
                        : 5);
        }
        ::_exit(6);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Write access is restored before any assertion can return early, so the fixture can still
    // remove the folder.
    fs::permissions(paths.current, fs::perms::owner_all);
    // A child killed by a signal has no exit status to check.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(WorkFolderTest, LinksPlantedInsideAreReplacedNotFollowed) {
    MakeWorkFolder(paths);
    const fs::path players = paths.current / "players.pdf";
    Write(players, "the player's own");
    // Both the help document's name and the plain database's name are planted as links to the
    // player's file.
    fs::create_symlink(players, paths.work / "English.pdf");
    fs::create_symlink(players, paths.plainDb);
    PrepareDatabase(paths);
    DecipherHelpDocuments(paths, CheckHelpDocuments(paths, [](std::string_view) { return true; }));
    // The player's file is unchanged, so both files were written by replacing the links, not by
    // writing through them.
    EXPECT_EQ(Contents(players), "the player's own");
    // symlink_status checks the entry itself: it must now be a regular file, not a link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(paths.work / "English.pdf")));
    EXPECT_EQ(Contents(paths.work / "English.pdf"), "%PDF-1.4 English.pdf");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(paths.plainDb)));
    // The plain database is a fresh one with nothing solved, not the player's file read through
    // the link.
    EXPECT_EQ(SolvedIn(paths.plainDb), 0);
}

TEST_F(WorkFolderTest, HelpDocumentsMissingOrNoPdfAreReportedInOrder) {
    // Two documents go missing and one is replaced with garbage, so three reports are expected.
    fs::remove(paths.current / "Esp.dll");
    Write(paths.current / "Ita.dll", "deciphers into nothing readable");
    fs::remove(paths.current / "Por.dll");
    MakeWorkFolder(paths);
    std::vector<std::string> reported;
    // The listener is called once for each unusable document, in order, and returns whether to go
    // on; the result holds the indices of the usable ones.
    const std::vector<std::size_t> sound = CheckHelpDocuments(paths, [&](std::string_view name) {
        reported.emplace_back(name);
        return true;
    });
    EXPECT_EQ(reported, (std::vector<std::string>{"Esp.dll", "Ita.dll", "Por.dll"}));
    // Checking only reads; nothing is written until DecipherHelpDocuments runs.
    EXPECT_TRUE(fs::is_empty(paths.work)) << "checking writes nothing";
    DecipherHelpDocuments(paths, sound);
    // Utf8Path is needed for the non-ASCII file name.
    EXPECT_EQ(Contents(paths.work / storage::Utf8Path("Français.pdf")), "%PDF-1.4 Français.pdf");
    EXPECT_FALSE(fs::exists(paths.work / storage::Utf8Path("Español.pdf")));
    EXPECT_FALSE(fs::exists(paths.work / "Italiano.pdf"));

    // The listener can stop the rest, as a termination request does.
    reported.clear();
    // The first report returns false, so the check must stop before the other two.
    CheckHelpDocuments(paths, [&](std::string_view name) {
        reported.emplace_back(name);
        return false;
    });
    EXPECT_EQ(reported, (std::vector<std::string>{"Esp.dll"}));
}

// What a run that did not end normally may leave in "&", and what start-up makes of it.
TEST_F(WorkFolderTest, LeftoverDatabaseIsKeptOnlyWhenSound) {
    struct Case {
        const char* name;
        std::function<void(const WorkPaths&)> damage;
        // `kept` tells whether the 3 solved puzzles survive; `setAside` tells whether the damaged
        // file is moved out of the work folder rather than dropped.
        bool kept;
        bool setAside;
    };
    const std::vector<Case> cases = {
        {"sound", [](const WorkPaths&) {}, true, false},
        {"one page zeroed",
         [](const WorkPaths& p) {
             std::fstream file(p.plainDb, std::ios::in | std::ios::out | std::ios::binary);
             // Overwrites the 4096 bytes at offset 81920 with zeros; the file keeps its size.
             file.seekp(20 * 4096);
             const std::string zeros(4096, '\0');
             file.write(zeros.data(), zeros.size());
         },
         false, true},
        {"not a database",
         [](const WorkPaths& p) {
             // A file of the protected copy's size that is all 'g' bytes.
             Write(p.plainDb, std::string(fs::file_size(p.protectedDb), 'g'));
         },
         false, true},
        {"empty", [](const WorkPaths& p) { Write(p.plainDb, ""); }, false, false},
        // Cut short, it cannot be told from progress that lost its end: set aside, not replaced.
        {"cut short", [](const WorkPaths& p) { fs::resize_file(p.plainDb, fs::file_size(p.protectedDb) / 3); },
         false, true},
        {"header incomplete", [](const WorkPaths& p) { fs::resize_file(p.plainDb, 60); }, false,
         true},
        // A start that died while deciphering left only the game's own temporary file.
        {"unfinished decipher of the game's own",
         [](const WorkPaths& p) {
             // The database is moved into the game's own temporary name, truncated to a third, and
             // the plain database is removed; the expected result is a fresh database and no
             // temporary file left.
             const std::string whole = Contents(p.plainDb);
             fs::remove(p.plainDb);
             Write(p.work / ".vantrel-temp.levels.db.decipher", whole.substr(0, whole.size() / 3));
         },
         false, false},
        {"sound, from before table Games",
         [](const WorkPaths& p) {
             SQLite::Database db(p.plainDb.string(), SQLite::OPEN_READWRITE);
             // Dropping table Games and resetting user_version imitates an older database; it is
             // expected to be kept with its 3 solved puzzles.
             db.exec("DROP TABLE Games");
             db.exec("PRAGMA user_version = 0");
         },
         true, false},
        {"hot journal",
         [](const WorkPaths& p) {
             // Freeze the files in the middle of a transaction, as a crash would.
             const fs::path copy = p.current / "copy.db";
             fs::copy_file(p.plainDb, copy);
             SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
             // A tiny page cache makes SQLite spill the update into the database file before
             // commit, while the journal holds the original pages.
             db.exec("PRAGMA cache_size = 2");
             db.exec("BEGIN");
             db.exec("UPDATE Level SET Solved = 1, Time = '00:00:01'");
             // The copy and its journal are taken while the transaction is open, which leaves a
             // hot journal beside the plain database; the ROLLBACK only affects the copy.
             fs::copy_file(copy, p.plainDb, fs::copy_options::overwrite_existing);
             fs::copy_file(copy.string() + "-journal", p.plainDb.string() + "-journal");
             db.exec("ROLLBACK");
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new leftover with 3 solved puzzles.
        LeaveDatabase(3);
        c.damage(paths);
        // Read after the damage, so a file that is set aside must match it byte for byte.
        const std::string leftover = Contents(paths.plainDb);
        const PreparedDatabase prepared = PrepareDatabase(paths);
        EXPECT_EQ(prepared.keptLeftover, c.kept);
        // A kept leftover still counts 3; any replacement is fresh and counts 0.
        EXPECT_EQ(SolvedIn(paths.plainDb), c.kept ? 3 : 0);
        // For the hot journal case this shows the journal was resolved on opening, and the
        // rollback left 3 solved, not the frozen update.
        EXPECT_FALSE(fs::exists(paths.plainDb.string() + "-journal"));
        // Only the database remains: no temporary file, journal or other leftover.
        EXPECT_EQ(Names(paths.work), std::vector<std::string>{"levels.db"});
        // An empty path means nothing was set aside.
        EXPECT_EQ(prepared.setAsideAs.empty(), !c.setAside);
        if (c.setAside) {
            // The damaged file is placed in the game folder, beside levels.dll.
            EXPECT_EQ(prepared.setAsideAs.parent_path(), paths.current);
            EXPECT_EQ(Contents(prepared.setAsideAs), leftover);
            fs::remove(prepared.setAsideAs);
        }
        fs::remove_all(paths.work);
        fs::remove(paths.current / "copy.db");
    }
}

// An exit that died before its rename left its temporary file; the next start removes it, and
// only a file of the game's own name: the player's backups beside levels.dll stay.
TEST_F(WorkFolderTest, TemporaryFilesOfADeadExitAreRemovedAtTheNextStart) {
    struct Case {
        const char* name;
        bool removed;
    };
    // Only ".vantrel-temp.levels.dll." followed by exactly six letters or digits counts as the
    // game's own; five or seven characters, a hyphen, another base name, or no prefix all stay.
    const std::vector<Case> cases = {
        {".vantrel-temp.levels.dll.a1B2c3", true},
        {".vantrel-temp.levels.dll.XXXXXX", true},
        {"levels.dll.backup", false},
        {"levels.dll.old123", false},
        {"levels.dll.a1B2c3", false},
        {".vantrel-temp.levels.dll.a1B2c", false},  // too short for the game's own
        {".vantrel-temp.levels.dll.a1B2c3d", false},
        {".vantrel-temp.levels.dll.a1-2c3", false},
        {".vantrel-temp.levels.db.a1B2c3", false},
        {".vantrel-temp.Eng.dll.a1B2c3", false},
    };
    // Five minutes old, so these files predate the lock; the file written below is dated five
    // minutes ahead and so counts as newer.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const Case& c : cases) {
        Write(paths.current / c.name, "half a levels.dll");
        fs::last_write_time(paths.current / c.name, old);
    }
    // A link of the name, one made after the lock, and a folder stay too.
    QTemporaryDir elsewhere;
    const fs::path target = elsewhere.path().toStdString() + "/target";
    Write(target, "keep");
    // The link, the newer file and the folder all have six-character suffixes, so they are kept
    // because of their kind or age, not their name.
    fs::create_symlink(target, paths.current / ".vantrel-temp.levels.dll.link01");
    Write(paths.current / ".vantrel-temp.levels.dll.after1", "a newer one");
    fs::last_write_time(paths.current / ".vantrel-temp.levels.dll.after1",
                        fs::file_time_type::clock::now() + std::chrono::minutes(5));
    fs::create_directory(paths.current / ".vantrel-temp.levels.dll.folder");
    // The termination check always answers no, so start-up runs every step.
    StartFiles files = PrepareStartFiles(paths, [] { return false; });
    ASSERT_TRUE(files.lock->acquired());
    for (const Case& c : cases) {
        // symlink_status, so an entry is checked without following it.
        EXPECT_EQ(fs::exists(fs::symlink_status(paths.current / c.name)), !c.removed) << c.name;
        if (!c.removed) EXPECT_EQ(Contents(paths.current / c.name), "half a levels.dll");
    }
    EXPECT_TRUE(fs::is_symlink(paths.current / ".vantrel-temp.levels.dll.link01"));
    EXPECT_EQ(Contents(target), "keep");
    EXPECT_TRUE(fs::exists(paths.current / ".vantrel-temp.levels.dll.after1"));
    EXPECT_TRUE(fs::is_directory(paths.current / ".vantrel-temp.levels.dll.folder"));
}

// An exit killed while writing (here by SIGXFSZ past a file-size limit, in a child) leaves its
// temporary file under the game's own name, and the next start removes it and nothing else.
TEST_F(WorkFolderTest, TemporaryFileOfAKilledExitIsRecognisedAtTheNextStart) {
    MakeWorkFolder(paths);
    PrepareDatabase(paths);
    // A player's backup that predates the lock; it must survive the next start.
    Write(paths.current / "levels.dll.backup", "the player's own");
    fs::last_write_time(paths.current / "levels.dll.backup",
                        fs::file_time_type::clock::now() - std::chrono::minutes(5));
    const std::string before = Contents(paths.protectedDb);
    // The names before the child runs, used below to find what the killed write added.
    const std::vector<std::string> names = Names(paths.current);
    const pid_t child = ::fork();
    if (child == 0) {
        // The default action makes exceeding the size limit kill the child rather than just fail
        // the write.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The soft limit is 4096 bytes, so a write past it raises SIGXFSZ and the child dies
        // mid-write.
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            // Exceptions are swallowed; a child that reaches _exit(0) fails the next assertion
            // because it was not killed by the signal.
            ProtectDatabase(paths);
        } catch (const std::exception&) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    std::vector<std::string> added;
    for (const std::string& name : Names(paths.current)) {
        if (std::find(names.begin(), names.end(), name) == names.end()) added.push_back(name);
    }
    // Exactly one new entry: the temporary file the killed write left.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(IsOwnTemporaryOf(added[0], paths.protectedDb)) << added[0];
    // levels.dll is unchanged, since the write went to the temporary file.
    EXPECT_EQ(Contents(paths.protectedDb), before);
    DeleteWorkFolder(paths);
    // The returned files are held until the test ends, so the lock stays taken while the checks
    // run.
    StartFiles files = PrepareStartFiles(paths, [] { return false; });
    EXPECT_FALSE(fs::exists(paths.current / added[0]));
    EXPECT_EQ(Contents(paths.current / "levels.dll.backup"), "the player's own");
}

// A game folder that is not the player's alone is refused before the lock or any file.
TEST_F(WorkFolderTest, StartFilesRefuseAGameFolderOthersCanWrite) {
    // Octal 0757 lets others write into the game folder.
    ASSERT_EQ(::chmod(paths.current.c_str(), 0757), 0);
    StartFiles files = PrepareStartFiles(paths, [] { return false; });
    ::chmod(paths.current.c_str(), 0700);
    ASSERT_TRUE(files.folderRefused);
    // The refusal comes before the lock and before the work folder is made.
    EXPECT_EQ(files.lock, nullptr);
    EXPECT_FALSE(fs::exists(paths.work));
    try {
        // Rethrown only to read the message, which must name the game folder.
        std::rethrow_exception(files.folderRefused);
    } catch (const GameFolderRefused& refused) {
        EXPECT_NE(std::string(refused.what()).find(paths.current.string()), std::string::npos);
    }
}

TEST_F(WorkFolderTest, DamagedLevelsDllIsNoGameDatabase) {
    MakeWorkFolder(paths);
    PrepareDatabase(paths);
    std::fstream file(paths.plainDb, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(30 * 4096);
    // Zeros the 4096 bytes at offset 122880.
    file.write(std::string(4096, '\0').data(), 4096);
    // Closed so the damage is flushed before GameDb opens the file.
    file.close();
    EXPECT_THROW(storage::GameDb{paths.plainDb}, storage::NotAGameDatabase);
}

TEST_F(WorkFolderTest, ProtectingReplacesLevelsDllWholeAndKeepsItsKind) {
    struct Case {
        const char* name;
        // `mode` is the permission set the changed file must have afterwards.
        std::function<fs::path(const WorkPaths&)> arrange;  // returns the file that must change
        fs::perms mode;
    };
    const std::vector<Case> cases = {
        {"plain file",
         [](const WorkPaths& p) { return p.protectedDb; },
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::others_read},
        {"read-only file",
         [](const WorkPaths& p) {
             // A read-only levels.dll must still be replaced and stay read-only.
             fs::permissions(p.protectedDb, fs::perms::owner_read | fs::perms::group_read);
             return p.protectedDb;
         },
         fs::perms::owner_read | fs::perms::group_read},
        {"link to the player's copy",
         [](const WorkPaths& p) {
             fs::create_directory(p.current / "saves");
             const fs::path target = p.current / "saves" / "mine.dll";
             fs::rename(p.protectedDb, target);
             // A relative link; protection must write the player's copy it points to and leave the
             // link in place.
             fs::create_symlink("saves/mine.dll", p.protectedDb);
             return target;
         },
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::others_read},
        {"planted temporary name",
         [](const WorkPaths& p) {
             Write(p.current / "victim", "not to be written");
             // If protection wrote through this name, the bytes would land in "victim".
             fs::create_symlink(p.current / "victim", p.protectedDb.string() + ".new");
             return p.protectedDb;
         },
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::others_read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own distribution folder.
        testing::DistFolder fresh;
        // Every case starts from mode 0644 on levels.dll.
        fs::permissions(fresh.paths.protectedDb, fs::perms::owner_read | fs::perms::owner_write |
                                                     fs::perms::group_read |
                                                     fs::perms::others_read);
        const fs::path changed = c.arrange(fresh.paths);
        // Paths are rebuilt from the folder alone, the way a start resolves them, so the link case
        // is seen through the link.
        const WorkPaths p = WorkPaths::At(fresh.paths.current);  // as a start finds it
        MakeWorkFolder(p);
        PrepareDatabase(p);
        const std::vector<std::string> before = Names(changed.parent_path());
        {
            storage::GameDb db(p.plainDb);
            // One solution recorded, so the protected copy must decipher to exactly one solved
            // puzzle.
            db.RecordSolution("Medium", 3, std::chrono::milliseconds(5000));
        }
        ProtectDatabase(p);
        EXPECT_EQ(Names(changed.parent_path()), before);  // no temporary file is left
        EXPECT_EQ(Mode(changed) & fs::perms::all, c.mode);
        // levels.dll stays a link exactly in the case where the changed file is its target.
        EXPECT_EQ(fs::is_symlink(p.protectedDb), changed != p.protectedDb);
        EXPECT_EQ(SolvedIn(fresh.DecipheredDatabase()), 1);
        // Only the planted-name case creates "victim".
        if (fs::exists(p.current / "victim")) {
            EXPECT_EQ(Contents(p.current / "victim"), "not to be written");
            EXPECT_TRUE(fs::is_symlink(p.protectedDb.string() + ".new"));
        }
    }
}

TEST_F(WorkFolderTest, FailedProtectionLeavesLevelsDllAsItWas) {
    MakeWorkFolder(paths);
    PrepareDatabase(paths);
    // levels.dll replaced by a folder that holds a file: nothing can be renamed over it.
    fs::remove(paths.protectedDb);
    fs::create_directory(paths.protectedDb);
    Write(paths.protectedDb / "keep", "x");
    const std::vector<std::string> before = Names(paths.current);
    EXPECT_THROW(ProtectDatabase(paths), storage::FileError);
    EXPECT_TRUE(fs::exists(paths.protectedDb / "keep"));
    // The temporary file is gone after the failure: the game folder lists the same names as
    // before.
    EXPECT_EQ(Names(paths.current), before);
    // The plain database survives, so the player's progress is not lost.
    EXPECT_TRUE(fs::exists(paths.plainDb));
}

TEST_F(WorkFolderTest, DeletedWithEverythingInItButNeverThroughALink) {
    MakeWorkFolder(paths);
    fs::create_directory(paths.work / "inner");
    Write(paths.work / "inner" / "file", "x");
    // A read-only file in a subfolder must not stop the whole tree from being removed.
    fs::permissions(paths.work / "inner" / "file", fs::perms::owner_read);
    DeleteWorkFolder(paths);
    EXPECT_FALSE(fs::exists(paths.work));

    const fs::path elsewhere = paths.current / "elsewhere";
    fs::create_directory(elsewhere);
    Write(elsewhere / "keep", "x");
    fs::create_directory_symlink(elsewhere, paths.work);
    DeleteWorkFolder(paths);
    // The link at "&" itself is removed, while the file in its target remains.
    EXPECT_FALSE(fs::exists(fs::symlink_status(paths.work)));
    EXPECT_TRUE(fs::exists(elsewhere / "keep"));
}

// The file work of start-up on its own core: each step only after the one before it, and
// nothing touched in a folder another game holds or after an early termination request.
TEST_F(WorkFolderTest, StartFilesOnAnotherCoreStopWhereStartUpWould) {
    // Exactly one help document is missing.
    fs::remove(paths.current / "Ita.dll");
    {
        StartFilesOnAnotherCore worker(paths, [] { return false; });
        StartFiles files = worker.Take();
        ASSERT_TRUE(files.lock->acquired());
        EXPECT_EQ(files.levelsDll, StartFiles::LevelsDll::Deciphered);
        ASSERT_NE(files.db, nullptr);
        EXPECT_EQ(files.db->CountSolved(), 0);
        EXPECT_EQ(files.missingHelp, (std::vector<std::string_view>{"Ita.dll"}));
        // The other help documents in this distribution are all reported as usable.
        EXPECT_EQ(files.soundHelp.size(), 5u);
        EXPECT_FALSE(files.workFolderFailed || files.databaseFailed || files.openFailed);
        // The lock stays with the files until start-up lets it go.
        EXPECT_FALSE(InstanceLock(paths.current).acquired());
    }
    // Removes the work folder made above, so the check at the end shows that nothing new was made.
    DeleteWorkFolder(paths);

    // Held until the test ends, standing in for a second running game.
    const InstanceLock otherGame(paths.current);
    StartFiles held = StartFilesOnAnotherCore(paths, [] { return false; }).Take();
    EXPECT_FALSE(held.lock->acquired());
    // Another game holds the lock, so no work folder is made.
    EXPECT_FALSE(fs::exists(paths.work));
}

TEST_F(WorkFolderTest, StartFilesTouchNothingAfterAnEarlyTerminationRequest) {
    // The termination check answers yes at once: the lock is still taken, but nothing else is
    // done.
    const StartFiles files = PrepareStartFiles(paths, [] { return true; });
    EXPECT_TRUE(files.lock->acquired());
    EXPECT_TRUE(files.stoppedEarly);
    EXPECT_FALSE(fs::exists(paths.work));
    EXPECT_EQ(files.db, nullptr);
}

// The lock is released on destruction: a second lock fails while the first lives, and a third
// succeeds after it is reset.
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
