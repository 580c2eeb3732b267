// An install that does not end: killed at each of its renames (strace injects the kill), or left
// in each state a kill can leave, the next start's recovery leaves the old version or the new one
// whole, never a mix, and no staging folder.
#include "update/install_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>

#include "update/install.h"

namespace vantrel::update {
namespace {

using Files = std::map<QString, QByteArray>;

const Files kOld = {{"mylogo.png", "old logo"}, {"vantrel", "old program"}};
const Files kNew = {
    {"mylogo.png", "new logo"}, {"vantrel", "new program"}, {"README.txt", "new readme"}};
const QStringList kNames = {"mylogo.png", "vantrel", "README.txt"};

void Write(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

int Mode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : -1;
}

// The old version: the program runnable by its owner and group only, and the progress.
struct ProgramFolder {
    ProgramFolder() {
        for (const auto& [name, data] : kOld) Write(Path(name), data);
        Write(Path("levels.dll"), "progress");
        ::chmod(QFile::encodeName(Path("vantrel")).constData(), 0750);
    }
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    // "old", "new" or a description of the mix.
    std::string Version() const {
        Files now;
        for (const QString& name : kNames) now[name] = Read(Path(name));
        Files old = kOld;
        old["README.txt"] = "<missing>";
        if (now == old) return "old";
        if (now == kNew) return "new";
        std::string mix;
        for (const auto& [name, data] : now)
            mix += name.toStdString() + "=" + data.toStdString() + " ";
        return mix;
    }
    QStringList Stagings() const {
        return QDir(dir.path())
            .entryList({QString(kStagingPrefix) + "*"},
                       QDir::AllEntries | QDir::Hidden | QDir::System);
    }
    QTemporaryDir dir;
};

// A staging folder as an install leaves it once every file is extracted and the old ones are
// kept; `journal` writes the journal as the install does before its first rename.
QString Stage(const ProgramFolder& program, bool journal) {
    const QString staging = program.Path(QString(kStagingPrefix) + "test");
    EXPECT_TRUE(QDir().mkdir(staging));
    std::vector<JournalEntry> entries;
    for (const QString& name : kNames) {
        Write(staging + "/" + name, kNew.at(name));
        const bool hadOld = kOld.count(name) > 0;
        // The old file kept as a hard link, as the install keeps it.
        if (hadOld) {
            EXPECT_EQ(::link(QFile::encodeName(program.Path(name)).constData(),
                             QFile::encodeName(staging + "/.old-" + name).constData()),
                      0);
        }
        entries.push_back({name, hadOld});
    }
    if (journal) EXPECT_TRUE(WriteJournal(staging, entries));
    return staging;
}

TEST(InstallJournal, EachStateAKillCanLeaveIsFinishedOrPutBack) {
    struct Case {
        const char* what;
        bool journal;
        std::function<void(const ProgramFolder&, const QString& staging)> then;
        const char* version;
        Recovered::Outcome outcome;
    };
    const auto move = [](const ProgramFolder& program, const QString& staging,
                         const QString& name) {
        // Over the old file, as the install's rename does (QFile::rename would not replace it).
        ASSERT_EQ(::rename(QFile::encodeName(staging + "/" + name).constData(),
                           QFile::encodeName(program.Path(name)).constData()),
                  0);
    };
    const std::vector<Case> cases = {
        {"killed before the journal", false, {}, "old", Recovered::Outcome::Removed},
        {"killed after the journal", true, {}, "new", Recovered::Outcome::Finished},
        {"killed after one rename", true,
         [&](const ProgramFolder& p, const QString& s) { move(p, s, "mylogo.png"); }, "new",
         Recovered::Outcome::Finished},
        {"killed after two renames", true,
         [&](const ProgramFolder& p, const QString& s) {
             move(p, s, "mylogo.png");
             move(p, s, "vantrel");
         },
         "new", Recovered::Outcome::Finished},
        {"killed after every rename", true,
         [&](const ProgramFolder& p, const QString& s) {
             for (const QString& name : kNames) move(p, s, name);
         },
         "new", Recovered::Outcome::Finished},
        // Finishing fails (a folder took README.txt's place): every old file goes back.
        {"cannot be finished", true,
         [&](const ProgramFolder& p, const QString& s) {
             move(p, s, "mylogo.png");
             ASSERT_TRUE(QDir().mkpath(p.Path("README.txt/inside")));
         },
         "old", Recovered::Outcome::PutBack},
    };
    for (const Case& c : cases) {
        ProgramFolder program;
        const QString staging = Stage(program, c.journal);
        if (c.then) c.then(program, staging);
        const std::vector<Recovered> recovered = RecoverInterruptedInstalls(program.dir.path());
        ASSERT_EQ(recovered.size(), 1u) << c.what;
        EXPECT_EQ(recovered[0].staging, staging) << c.what;
        EXPECT_EQ(recovered[0].outcome, c.outcome) << c.what;
        EXPECT_EQ(program.Version(), c.version) << c.what;
        EXPECT_EQ(Read(program.Path("levels.dll")), "progress") << c.what;
        EXPECT_TRUE(program.Stagings().isEmpty()) << c.what;
    }
}

TEST(InstallJournal, DamagedJournalIsNoJournal) {
    for (const QByteArray& text :
         {QByteArray("vantrel install journal 1\nold\tmylogo.png\n"),  // no end
          QByteArray("vantrel install journal 1\nold\t../x\nend\n"),
          QByteArray("vantrel install journal 1\nmaybe\tmylogo.png\nend\n"),
          QByteArray("something else\nend\n"), QByteArray()}) {
        QTemporaryDir staging;
        Write(staging.path() + "/journal", text);
        EXPECT_FALSE(ReadJournal(staging.path()).has_value()) << text.constData();
    }
}

// A running install holds its staging folder; what is no staging folder of ours stays as well.
TEST(InstallJournal, RecoveryLeavesRunningInstallsAndForeignThingsAlone) {
    ProgramFolder program;
    const Staging running(program.dir.path());
    ASSERT_TRUE(running.valid());
    QTemporaryDir elsewhere;
    Write(elsewhere.path() + "/keep", "keep");
    ASSERT_TRUE(QFile::link(elsewhere.path(), program.Path(QString(kStagingPrefix) + "link")));
    EXPECT_TRUE(RecoverInterruptedInstalls(program.dir.path()).empty());
    EXPECT_TRUE(QFileInfo(running.path()).isDir());
    EXPECT_EQ(Read(elsewhere.path() + "/keep"), "keep");
}

// The real install, killed by strace just before its n-th rename: the journal's own rename is the
// first, then one per file. The recovery then leaves one whole version, the program runnable as
// before; past the last rename the install ends by itself.
TEST(InstallJournal, AKillAtEachRenameLeavesOneWholeVersion) {
    const QString strace = QStandardPaths::findExecutable("strace");
    ASSERT_FALSE(strace.isEmpty()) << "strace is needed (scripts/lib.sh installs it)";
    QTemporaryDir sources;
    QStringList files;
    for (const QString& name : kNames) {
        Write(sources.path() + "/" + name, kNew.at(name));
        files << sources.path() + "/" + name;
    }
    ASSERT_EQ(::chmod(QFile::encodeName(sources.path() + "/vantrel").constData(), 0755), 0);
    const int renames = 1 + static_cast<int>(kNames.size());
    for (int n = 1; n <= renames + 1; ++n) {
        ProgramFolder program;
        QProcess install;
        const QString inject =
            QString("inject=rename,renameat,renameat2:signal=KILL:when=%1").arg(n);
        install.start(strace,
                      QStringList{"-f", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2",
                                  "-e", inject, VANTREL_INSTALL_DRIVER, program.dir.path()} +
                          files);
        ASSERT_TRUE(install.waitForFinished(60000)) << n;
        const bool killed = install.exitStatus() == QProcess::CrashExit;
        EXPECT_EQ(killed, n <= renames) << n << " " << install.readAllStandardError().constData();
        const std::string before = program.Version();
        if (n == 3) EXPECT_NE(before, "new") << "a kill part way leaves a mix until the next start";
        const std::vector<Recovered> recovered = RecoverInterruptedInstalls(program.dir.path());
        EXPECT_EQ(recovered.size(), killed ? 1u : 0u) << n;
        EXPECT_EQ(program.Version(), n == 1 ? "old" : "new") << n << " before: " << before;
        EXPECT_EQ(Mode(program.Path("vantrel")), 0750) << n;
        EXPECT_EQ(Mode(program.Path("README.txt")), n == 1 ? -1 : 0644) << n;
        EXPECT_TRUE(program.Stagings().isEmpty()) << n;
    }
}

}  // namespace
}  // namespace vantrel::update
