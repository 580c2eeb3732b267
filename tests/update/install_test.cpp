// Download, verification and install into a program folder: a good release replaces its files
// byte for byte; every refused or damaged package leaves every file as it was.
#include <sys/stat.h>

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "update/install.h"
#include "update/web_update.h"
#include "update_server.h"

namespace vantrel::update {
namespace {

using testing::UpdateServer;

// A program folder with an old logo, the player's progress and another file.
struct ProgramFolder {
    // Seeds the three files every case compares against afterwards: levels.dll holds the progress
    // that refused packages must never overwrite, and Eng.dll is a file no package names.
    ProgramFolder() {
        Put("mylogo.png", "old logo");
        Put("levels.dll", "progress");
        Put("Eng.dll", "old help");
    }
    void Put(const QString& name, const QByteArray& data) const {
        QFile file(dir.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // A file that cannot be opened reads as "<missing>", a text no test writes, so an absent file
    // fails an equality check with a readable value; the rollback test uses this to prove a new
    // file was taken away again.
    QByteArray Read(const QString& name) const {
        QFile file(dir.path() + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The files, without the staging folders, which must be gone as well.
    std::string Entries() const {
        // Hidden is included and . and .. are excluded, so a leftover staging folder would appear
        // in the list whether or not its name starts with a dot.
        QStringList names =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The default sort is case-sensitive, so capitals come first: "Eng.dll README.txt
        // levels.dll mylogo.png", the order the expectations are written in.
        names.sort();
        return names.join(' ').toStdString();
    }
    QTemporaryDir dir;
};

// What one download reported through the TWebUpdate signals; lastReceived and total keep only the
// latest progress values.
struct Downloaded {
    bool ok = false;
    QString message;
    qint64 lastReceived = 0;
    qint64 total = 0;
};

// Runs a nested event loop until downloadFinished arrives or 20 seconds pass; on timeout ok stays
// false and message stays empty. Both connections use the loop as context, so Qt drops them when
// the loop is destroyed on return, and a later call on the same object does not stack handlers.
Downloaded Download(TWebUpdate& web) {
    Downloaded result;
    QEventLoop loop;
    QObject::connect(&web, &TWebUpdate::downloadProgress, &loop, [&](qint64 bytes, qint64 total) {
        result.lastReceived = bytes;
        result.total = total;
    });
    QObject::connect(&web, &TWebUpdate::downloadFinished, &loop,
                     [&](bool ok, const QString& message) {
                         result.ok = ok;
                         result.message = message;
                         loop.quit();
                     });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    // The handlers are connected before the download starts, so no signal from its first moments
    // is lost.
    web.StartDownload();
    loop.exec();
    return result;
}

TEST(Install, GoodReleaseReplacesItsFilesByteForByte) {
    ProgramFolder program;
    UpdateServer server;
    // 300 KiB of varied bytes, so a truncated, shifted or partly written copy would not equal the
    // original, as it might with one repeated byte.
    QByteArray logo(300 * 1024, '\0');
    for (int i = 0; i < logo.size(); ++i) {
        logo[i] = static_cast<char>((static_cast<unsigned>(i) * 7919u) >> 3);
    }
    server.Publish("1.0.0.438", {{"mylogo.png", logo}, {"README.txt", "new file"}});
    TWebUpdate web(server.SettingsFor(program.dir.path()));
    ASSERT_TRUE(web.NewVersionAvailable());
    const Downloaded download = Download(web);
    ASSERT_TRUE(download.ok) << download.message.toStdString();
    // The last progress report must cover the whole package: received and total both equal the
    // announced download size.
    EXPECT_EQ(download.lastReceived, web.DownloadSize());
    EXPECT_EQ(download.total, web.DownloadSize());
    const Result verified = web.Verify();
    ASSERT_TRUE(verified.ok) << verified.message.toStdString();
    // Verifying only checks and stages; the program's file keeps its old content until Install.
    EXPECT_EQ(program.Read("mylogo.png"), "old logo") << "verifying must install nothing";
    const Result installed = web.Install();
    ASSERT_TRUE(installed.ok) << installed.message.toStdString();
    EXPECT_EQ(program.Read("mylogo.png"), logo);
    EXPECT_EQ(program.Read("README.txt"), "new file");
    // Files the package does not name keep their content.
    EXPECT_EQ(program.Read("levels.dll"), "progress");
    EXPECT_EQ(program.Read("Eng.dll"), "old help");
    // Exactly the old files plus README.txt: no staging folder or other leftover remains after a
    // good install.
    EXPECT_EQ(program.Entries(),
              "Eng.dll README.txt levels.dll mylogo.png");
}

TEST(Install, RefusedPackagesReplaceNothing) {
    struct Case {
        const char* what;
        std::vector<updatepack::CabinetEntry> entries;
        QString message;
    };
    // Each package but one also names mylogo.png, so a refusal must stop that otherwise acceptable
    // replacement too. Letter case does not save a package: "LEVELS.DLL" is caught as levels.dll,
    // and "MyLogo.png" counts as a second mylogo.png.
    const std::vector<Case> cases = {
        {"climbs out", {{"mylogo.png", "new"}, {"../x", "x"}},
         "holds the entry \"../x\", which points outside the program folder"},
        {"absolute", {{"mylogo.png", "new"}, {"/etc/x", "x"}},
         "holds the entry \"/etc/x\" with an absolute path"},
        {"in a folder", {{"mylogo.png", "new"}, {"sub/x", "x"}},
         "holds the entry \"sub/x\" inside a folder"},
        {"progress", {{"mylogo.png", "new"}, {"levels.dll", "wiped"}},
         "would replace levels.dll, which holds the player's progress"},
        {"progress, other case", {{"LEVELS.DLL", "wiped"}}, "would replace levels.dll"},
        {"twice", {{"mylogo.png", "new"}, {"MyLogo.png", "again"}}, "more than once"},
    };
    for (const Case& c : cases) {
        ProgramFolder program;
        UpdateServer server;
        server.Publish("1.0.0.438", c.entries);
        TWebUpdate web(server.SettingsFor(program.dir.path()));
        ASSERT_TRUE(web.NewVersionAvailable()) << c.what;
        // The package downloads fine; the refusal has to come from Verify, which inspects the
        // entries.
        ASSERT_TRUE(Download(web).ok) << c.what;
        const Result result = web.Verify();
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_TRUE(result.message.contains(c.message)) << c.what << ": "
                                                        << result.message.toStdString();
        EXPECT_TRUE(result.message.endsWith("Nothing was installed.")) << c.what;
        // Install after a refused Verify must fail as well, rather than install the downloaded
        // package anyway.
        EXPECT_FALSE(web.Install().ok) << c.what;
        EXPECT_EQ(program.Read("mylogo.png"), "old logo") << c.what;
        EXPECT_EQ(program.Read("levels.dll"), "progress") << c.what;
        // The three original entries only: the refusal leaves no staging folder behind.
        EXPECT_EQ(program.Entries(), "Eng.dll levels.dll mylogo.png")
            << c.what;
    }
}

TEST(Install, DamagedOrOversizedPackagesReplaceNothing) {
    struct Case {
        const char* what;
        std::function<void(UpdateServer&, ControlFile&)> spoil;
        QString message;
    };
    const auto cabPath = [](const ControlFile& control) {
        return "wuVantrel/" + control.packages[0].name;
    };
    const std::vector<Case> cases = {
        {"one byte changed",
         [&](UpdateServer& server, ControlFile& control) {
             // Flips the lowest bit of the middle byte: the size stays the same, so only the
             // checksum comparison can catch it.
             QFile file(server.root() + "/" + cabPath(control));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             QByteArray data = file.readAll();
             data[data.size() / 2] = static_cast<char>(data[data.size() / 2] ^ 1);
             server.Write(cabPath(control), data);
         },
         "does not match its signed checksum"},
        {"shorter",
         [&](UpdateServer& server, ControlFile& control) {
             QFile file(server.root() + "/" + cabPath(control));
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             // One byte short of the announced size; the expected message reports the two byte
             // counts.
             server.Write(cabPath(control), file.readAll().chopped(1));
         },
         "bytes instead of the"},
        {"unpacks beyond its announced size",
         [&](UpdateServer& server, ControlFile& control) {
             // Only the announced unpacked size shrinks, to 10 against the 5000 bytes really
             // packed; the control file is signed again so its signature still holds and the size
             // limit must catch it while unpacking.
             control.packages[0].unpacked = 10;
             server.Write("wuVantrel/Vantrel.INF", control.Signed(testing::DevKey()));
         },
         "unpacks to more than the 10 bytes announced"},
        {"not a cabinet",
         [&](UpdateServer& server, ControlFile& control) {
             // Junk whose size and checksum are announced correctly in a re-signed control file,
             // so every check before unpacking passes and only reading it as a cabinet fails.
             const QByteArray junk(4096, 'j');
             control.packages[0].size = junk.size();
             control.packages[0].sha256 = Sha256(junk);
             server.Write(cabPath(control), junk);
             server.Write("wuVantrel/Vantrel.INF", control.Signed(testing::DevKey()));
         },
         "is no cabinet archive"},
    };
    for (const Case& c : cases) {
        ProgramFolder program;
        UpdateServer server;
        ControlFile control = server.Publish("1.0.0.438", {{"mylogo.png", QByteArray(5000, 'n')}});
        // The spoiling happens on the server after publishing and before the program asks, so the
        // program only ever sees the damaged release.
        c.spoil(server, control);
        TWebUpdate web(server.SettingsFor(program.dir.path()));
        ASSERT_TRUE(web.NewVersionAvailable()) << c.what;
        const Downloaded download = Download(web);
        // Some damage is caught while downloading, some only by Verify; either way the combined
        // result must fail with the expected text.
        const Result result = download.ok ? web.Verify() : Result::Fail(download.message);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_TRUE(result.message.contains(c.message)) << c.what << ": "
                                                        << result.message.toStdString();
        EXPECT_EQ(program.Read("mylogo.png"), "old logo") << c.what;
        EXPECT_EQ(program.Entries(), "Eng.dll levels.dll mylogo.png")
            << c.what;
    }
}

TEST(Install, FailedDownloadsSayWhyAndInstallNothing) {
    for (const auto& [mode, message] : std::vector<std::pair<QByteArray, QString>>{
             {"stall-body", "did not answer within 2 seconds"},
             {"status 404", "HTTP status 404"},
             {"drop", "The download of vantrel-1.0.0.438.cab failed"},
             // A byte now and then: only the cap on the whole package ends it.
             {"trickle 0.2", "did not send everything within 3 seconds"}}) {
        ProgramFolder program;
        UpdateServer server;
        server.Publish("1.0.0.438", {{"mylogo.png", QByteArray(100000, 'n')}});
        // An idle limit of 2000 ms and a whole-package cap starting from a 2500 ms floor at 1 MiB
        // per second make a stall or a trickle end within seconds.
        Settings settings = server.SettingsFor(program.dir.path(), 2000);
        settings.packageFloorMs = 2500;
        settings.packageBytesPerSecond = 1024 * 1024;
        TWebUpdate web(settings);
        ASSERT_TRUE(web.NewVersionAvailable()) << mode.constData();
        // The mode is set only after the version check, which therefore ran against the server in
        // its normal mode; only the package download meets the failure.
        server.SetMode(mode);
        const Downloaded download = Download(web);
        EXPECT_FALSE(download.ok) << mode.constData();
        EXPECT_TRUE(download.message.contains(message)) << download.message.toStdString();
        EXPECT_FALSE(web.Verify().ok);
        EXPECT_EQ(program.Read("mylogo.png"), "old logo");
    }
}

TEST(Install, CancelledDownloadInstallsNothing) {
    // Cancel as soon as the first bytes of the package have come in, however they come.
    for (const QByteArray mode : {"stall-body", "trickle 0.2"}) {
        ProgramFolder program;
        UpdateServer server;
        server.Publish("1.0.0.438", {{"mylogo.png", QByteArray(100000, 'n')}});
        TWebUpdate web(server.SettingsFor(program.dir.path()));
        ASSERT_TRUE(web.NewVersionAvailable());
        server.SetMode(mode);
        // Every progress report cancels; the slot takes no arguments, which Qt allows by dropping
        // the byte counts. Progress arrives only with bytes, so the cancel hits a download already
        // under way.
        QObject::connect(&web, &TWebUpdate::downloadProgress, &web, &TWebUpdate::CancelDownload);
        const Downloaded download = Download(web);
        EXPECT_FALSE(download.ok) << mode.constData();
        EXPECT_TRUE(download.message.contains("cancelled")) << download.message.toStdString();
        EXPECT_FALSE(web.Verify().ok);
        EXPECT_EQ(program.Read("mylogo.png"), "old logo");
    }
}

// The cap grows with the announced size from a floor, so a large package on a slow line still
// gets through while a small one cannot be held open for long.
TEST(Install, PackageCapGrowsWithItsSize) {
    Settings settings;
    EXPECT_EQ(settings.checkTotalMs, 15000);
    // The cap is the floor plus the time the size takes at packageBytesPerSecond: an empty package
    // gets the floor alone, ten seconds' worth of bytes gets the floor plus 10000 ms.
    EXPECT_EQ(settings.PackageTotalMs(0), settings.packageFloorMs);
    EXPECT_EQ(settings.PackageTotalMs(10 * settings.packageBytesPerSecond),
              settings.packageFloorMs + 10000);
    // The largest allowed package gets a longer cap than a 1 MiB one.
    EXPECT_GT(settings.PackageTotalMs(kMaxPackageBytes), settings.PackageTotalMs(1 << 20));
}

TEST(Install, ProgramFolderWithoutWriteAccessIsRefused) {
    UpdateServer server;
    server.Publish("1.0.0.438", {{"mylogo.png", "new"}});
    QTemporaryDir parent;
    // A folder that cannot take a staging folder: it does not exist as a folder at all.
    const QString folder = parent.path() + "/not-a-folder";
    // Creates a plain file at the path, so the program folder exists but is no folder and nothing
    // can be staged inside it.
    QFile(folder).open(QIODevice::WriteOnly);
    TWebUpdate web(server.SettingsFor(folder));
    ASSERT_TRUE(web.NewVersionAvailable());
    ASSERT_TRUE(Download(web).ok);
    const Result result = web.Verify();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains("cannot be written to")) << result.message.toStdString();
}

TEST(Install, AFailedRenamePutsTheReplacedFilesBack) {
    struct Case {
        const char* what;
        std::function<void(const QString& staging, const QString& program)> block;
    };
    const std::vector<Case> cases = {
        // b.txt cannot be replaced: a folder of that name, not empty, is in the way.
        {"a folder in the way",
         [](const QString&, const QString& program) {
             // The folder holds a folder of its own, so it is not empty and a rename onto it
             // fails.
             ASSERT_TRUE(QDir(program).mkpath("b.txt/inside"));
         }},
        // The staged b.txt is a folder, which cannot take the place of a file: the renames
        // before it have happened and must be undone.
        {"a staged entry that cannot move",
         [](const QString& staging, const QString& program) {
             // Replaces the staged file with a non-empty folder and gives the program an old b.txt
             // that must survive.
             QFile::remove(staging + "/b.txt");
             ASSERT_TRUE(QDir(staging).mkpath("b.txt/inside"));
             QFile file(program + "/b.txt");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("old b");
         }},
    };
    for (const Case& c : cases) {
        ProgramFolder program;
        QTemporaryDir staging;
        for (const char* name : {"mylogo.png", "a.txt", "b.txt", "c.txt"}) {
            QFile file(staging.path() + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("new ") + name);
        }
        program.Put("a.txt", "old a");
        c.block(staging.path(), program.dir.path());
        // Names are installed in the order given, so b.txt comes last: mylogo.png, a.txt and c.txt
        // have been moved into place when b.txt fails, and all three must be undone.
        const Result result = InstallFiles(
            staging.path(), {"mylogo.png", "a.txt", "c.txt", "b.txt"}, program.dir.path());
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_TRUE(result.message.contains("b.txt")) << result.message.toStdString();
        // a.txt and mylogo.png get their old contents back, and c.txt, which had no old version,
        // is removed again.
        EXPECT_EQ(program.Read("a.txt"), "old a") << c.what;
        EXPECT_EQ(program.Read("mylogo.png"), "old logo") << c.what;
        EXPECT_EQ(program.Read("c.txt"), "<missing>") << c.what;
        // No journal file may remain in the staging folder once the rollback is done.
        EXPECT_FALSE(QFile::exists(staging.path() + "/journal")) << c.what;
    }
}

// Modes as the install leaves them: a replaced file keeps its own, a new one follows the
// package's word.
TEST(Install, FilesKeepTheModeOfTheFileTheyReplace) {
    struct Case {
        const char* name;
        int oldMode;  // -1: no such file yet
        bool markedExecutable;
        int expected;
    };
    const std::vector<Case> cases = {
        {"vantrel", 0750, true, 0750},     {"mylogo.png", 0640, false, 0640},
        {"run.sh", 0755, false, 0755},     {"tool", -1, true, 0755},
        {"notes.txt", -1, false, 0644},    {"odd", 0604, true, 0604},
    };
    ProgramFolder program;
    QTemporaryDir staging;
    QStringList names;
    QStringList executables;
    for (const Case& c : cases) {
        if (c.oldMode >= 0) {
            program.Put(c.name, "old");
            // chmod sets the mode exactly, without the umask that creating the file applied.
            ASSERT_EQ(::chmod(QFile::encodeName(program.dir.path() + "/" + c.name), c.oldMode), 0);
        }
        QFile file(staging.path() + "/" + c.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));  // 0666 less the umask, as extracted
        file.write("new");
        names << c.name;
        if (c.markedExecutable) executables << c.name;
    }
    // A replaced file keeps its old mode whatever the executable mark says ("odd" stays 0604,
    // "run.sh" stays 0755), while a new file becomes 0755 when marked and 0644 when not, whatever
    // mode the extraction left.
    const Result result = InstallFiles(staging.path(), names, program.dir.path(), executables);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    for (const Case& c : cases) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(program.dir.path() + "/" + c.name), &info), 0);
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
        EXPECT_EQ(info.st_mode & 07777, static_cast<mode_t>(c.expected)) << c.name;
        EXPECT_EQ(program.Read(c.name), "new") << c.name;
    }
}

}  // namespace
}  // namespace vantrel::update
