// Schema versions: files of every earlier version reach the program's with every row kept, a
// newer file is refused untouched, and a step that cannot be written leaves the file as it was
// and says why, never "damaged". Failures outside the file are made in a child process: a
// file-size limit (RLIMIT_FSIZE, SIGXFSZ ignored as the game does), a file the opener may not
// write (an ordinary user when the tests run as root), and a lock held by another connection.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "storage/game_db.h"
#include "storage/new_database.h"
#include "storage/schema_steps.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using namespace vantrel::storage;

int VersionOf(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    return FileSchemaVersion(db);
}

// Every row of Level and Sets, and the kept games and choices when their tables are there.
std::string Rows(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    std::string rows =
        db.execAndGet("SELECT group_concat(PK || Puzzle || Number || Solved || ifnull(Time, '-'), "
                      "';') FROM Level")
            .getString();
    rows += "|" + db.execAndGet("SELECT group_concat(\"Left\" || Level || Help) FROM Sets")
                      .getString();
    if (db.tableExists("Games")) {
        rows += "|" + db.execAndGet("SELECT ifnull(group_concat(Puzzle || Number || Board || "
                                    "Played), '') FROM Games")
                          .getString();
    }
    if (db.tableExists("Preferences")) {
        rows += "|" + db.execAndGet("SELECT ifnull(group_concat(Name || '=' || Value), '') "
                                    "FROM Preferences")
                          .getString();
    }
    return rows;
}

// A file as a program of `version` left it, with progress in it.
void WriteWithProgress(const fs::path& file, int version) {
    WriteNewGameDatabase(file, version);
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    db.exec("UPDATE Level SET Solved = 1, Time = '00:03:00' WHERE PK IN (7, 2001, 7999)");
    db.exec("UPDATE Sets SET \"Left\" = 321");
    if (db.tableExists("Games")) {
        db.exec("INSERT INTO Games VALUES ('Easy', 4, '" + std::string(81, '3') + "', '" +
                std::string(729, '0') + "', 65000)");
    }
    if (db.tableExists("Preferences")) db.exec("INSERT INTO Preferences VALUES ('Highlight', '1')");
}

enum class Outcome { Opened, NotAGameDatabase, TooNew, NoSpace, ReadOnly, Busy, IoError };

Outcome OpenHere(const fs::path& file) {
    try {
        GameDb db(file);
        return Outcome::Opened;
    } catch (const NotAGameDatabase&) {
        return Outcome::NotAGameDatabase;
    } catch (const DatabaseTooNew&) {
        return Outcome::TooNew;
    } catch (const DatabaseUnavailable& e) {
        switch (e.cause()) {
            case DatabaseUnavailable::Cause::NoSpace: return Outcome::NoSpace;
            case DatabaseUnavailable::Cause::ReadOnly: return Outcome::ReadOnly;
            case DatabaseUnavailable::Cause::Busy: return Outcome::Busy;
            case DatabaseUnavailable::Cause::IoError: return Outcome::IoError;
        }
    }
    return Outcome::IoError;
}

// Opens the file in a child that first applies `restrict` (false: it could not).
Outcome OpenInChild(const fs::path& file, const std::function<bool()>& restrict) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        if (!restrict()) ::_exit(100);
        ::_exit(static_cast<int>(OpenHere(file)));
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return Outcome::IoError;
    EXPECT_NE(WEXITSTATUS(status), 100) << "the child could not set its restriction";
    return static_cast<Outcome>(WEXITSTATUS(status));
}

bool LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

TEST(SchemaVersions, NewDatabaseIsAtTheProgramsVersion) {
    TempFolder folder;
    WriteNewGameDatabase(folder / "new.db");
    EXPECT_EQ(VersionOf(folder / "new.db"), ProgramSchemaVersion());
    EXPECT_EQ(ProgramSchemaVersion(), static_cast<int>(SchemaSteps().size()));
    GameDb db(folder / "new.db");
    EXPECT_EQ(db.KeepGame("Easy", 1, {std::string(81, '0'), std::string(729, '0'),
                                      milliseconds(1)}),
              WriteResult::Committed);
}

// From each earlier version, and from the file that gained table Games before versions were
// kept: the program's version, every row as it was, and a second opening changes nothing.
TEST(SchemaVersions, EveryEarlierVersionReachesTheProgramsAndKeepsEveryRow) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> make;
    };
    std::vector<Case> cases;
    for (int version = 0; version < ProgramSchemaVersion(); ++version) {
        cases.push_back({"version " + std::to_string(version),
                         [version](const fs::path& f) { WriteWithProgress(f, version); }});
    }
    cases.push_back({"no version, with table Games", [](const fs::path& f) {
                         WriteWithProgress(f, 1);
                         SQLite::Database(f.string(), SQLite::OPEN_READWRITE)
                             .exec("PRAGMA user_version = 0");
                     }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "levels.db";
        c.make(file);
        const std::string before = Rows(file);
        {
            GameDb db(file);
            EXPECT_EQ(db.CountSolved(), 3);
            EXPECT_EQ(db.ReadSettings()->left, 321);
            EXPECT_EQ(db.KeepGame("Medium", 2, {std::string(81, '1'), std::string(729, '1'),
                                                milliseconds(5)}),
                      WriteResult::Committed);
            EXPECT_EQ(db.ForgetGame("Medium", 2), WriteResult::Committed);
        }
        EXPECT_EQ(VersionOf(file), ProgramSchemaVersion());
        const std::string after = Rows(file);
        // The rows of the older file come first, unchanged; a table it lacked is empty.
        EXPECT_EQ(after.substr(0, before.size()), before);
        const std::string once = ReadBytes(file);
        { GameDb again(file); }
        EXPECT_EQ(ReadBytes(file), once) << "a file at the program's version is not written";
    }
}

TEST(SchemaVersions, NewerFileIsRefusedAndLeftAsItIs) {
    TempFolder folder;
    const fs::path file = folder / "levels.db";
    WriteWithProgress(file, ProgramSchemaVersion());
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA user_version = " + std::to_string(ProgramSchemaVersion() + 1));
    const std::string before = ReadBytes(file);
    try {
        GameDb db(file);
        ADD_FAILURE() << "opened";
    } catch (const DatabaseTooNew& e) {
        EXPECT_EQ(e.fileVersion(), ProgramSchemaVersion() + 1);
    }
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
}

// Each step in turn cannot be written: the file keeps its version and every byte, and the
// failure names its cause. Once the cause is gone, the same file opens and is brought up.
TEST(SchemaVersions, EachStepThatCannotBeWrittenLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> restrict;  // in the child
        Outcome expected;
    };
    const std::vector<Case> cases = {
        {"file-size limit below one journal page", [](const fs::path&) { return LimitFileSize(1024); },
         Outcome::NoSpace},
        // The journal fits; the database itself cannot grow: the commit fails and rolls back.
        {"file-size limit at the file's size",
         [](const fs::path& f) { return LimitFileSize(fs::file_size(f)); }, Outcome::NoSpace},
        {"file and folder read-only for the opener",
         [](const fs::path& f) {
             if (::geteuid() != 0) {
                 return ::chmod(f.c_str(), 0444) == 0 &&
                        ::chmod(f.parent_path().c_str(), 0555) == 0;
             }
             return ::chmod(f.parent_path().c_str(), 0755) == 0 &&
                    ::chmod(f.c_str(), 0644) == 0 && ::setgid(65534) == 0 &&
                    ::setuid(65534) == 0;
         },
         Outcome::ReadOnly},
    };
    for (const SchemaStep& step : SchemaSteps()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(step.what) + ": " + c.name);
            TempFolder folder;
            const fs::path file = folder / "levels.db";
            WriteWithProgress(file, step.version - 1);
            const std::string before = ReadBytes(file);
            EXPECT_EQ(OpenInChild(file, [&] { return c.restrict(file); }), c.expected);
            ::chmod(folder.path().c_str(), 0700);
            ::chmod(file.c_str(), 0644);
            EXPECT_EQ(ReadBytes(file), before);
            EXPECT_FALSE(fs::exists(file.string() + "-journal"));
            EXPECT_EQ(OpenHere(file), Outcome::Opened);
            EXPECT_EQ(VersionOf(file), ProgramSchemaVersion());
        }
        // Another program holds the write lock.
        TempFolder folder;
        const fs::path file = folder / "levels.db";
        WriteWithProgress(file, step.version - 1);
        const std::string before = ReadBytes(file);
        {
            SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
            other.exec("BEGIN IMMEDIATE");
            EXPECT_EQ(OpenHere(file), Outcome::Busy) << step.what;
            other.exec("ROLLBACK");
        }
        EXPECT_EQ(ReadBytes(file), before);
    }
}

// Only what SQLite finds unsound is no game database; the rest is a cause outside the file.
TEST(SchemaVersions, UnsoundFilesAreNoGameDatabase) {
    TempFolder folder;
    const fs::path file = folder / "levels.db";
    WriteWithProgress(file, 0);
    {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(30 * 4096);
        bytes.write(std::string(4096, '\0').data(), 4096);
    }
    const std::string before = ReadBytes(file);
    EXPECT_EQ(OpenHere(file), Outcome::NotAGameDatabase);
    EXPECT_EQ(ReadBytes(file), before) << "no step is written to an unsound file";
    EXPECT_EQ(VersionOf(file), 0);
}

}  // namespace
