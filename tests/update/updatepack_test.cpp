// updatepack: a release it makes is one the program accepts and installs as packed; a new key
// is private and printed in the form the build setting takes; it never packs levels.dll.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tools/updatepack/release.h"
#include "update/install.h"
#include "update/package.h"
#include "update_server.h"

namespace vantrel::updatepack {
namespace {

// EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function that
// returns a value; the full path returned goes into the request's file list.
QString Put(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    QFile file(dir.path() + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    return file.fileName();
}

// A missing file reads as empty.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Updatepack, ReleaseIsAcceptedAndUnpacksToTheFilesPacked) {
    QTemporaryDir in;
    QTemporaryDir out;
    ReleaseRequest request;
    request.key = testing::DevKey();
    request.version = update::VersionNumber::Parse("1.2.3.4").value();
    request.outFolder = out.path();
    request.files = {Put(in, "mylogo.png", QByteArray(40000, 'L')), Put(in, "Eng.dll", "help"),
                     Put(in, "vantrel", "program")};
    // A file its owner may run is packed as a program, whatever its other bits say.
    ASSERT_TRUE(QFile::setPermissions(request.files[2], QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner));
    // A fixed stamp makes the control file's date and time known: 13/12/2026 and 09:05, padded
    // with zeros.
    request.stamp = QDateTime(QDate(2026, 12, 13), QTime(9, 5));
    const QString control = MakeRelease(request);
    EXPECT_EQ(control, out.path() + "/wuVantrel/Vantrel.INF");

    const auto read = update::ControlFile::Read(Read(control), request.key.publicKey);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->version.Text(), "1.2.3.4");
    EXPECT_EQ(read->date, "13/12/2026");
    EXPECT_EQ(read->time, "09:05");
    ASSERT_EQ(read->packages.size(), 1u);
    const update::PackageEntry& package = read->packages[0];
    EXPECT_EQ(package.name, "vantrel-1.2.3.4.cab");
    // The sum of the packed sizes: 40000 + 4 ("help") + 7 ("program") = 40011.
    EXPECT_EQ(package.unpacked, 40011);
    // Only vantrel was runnable by its owner, so only it is listed.
    EXPECT_EQ(package.executables, QStringList{"vantrel"});
    const QByteArray cabinet = Read(out.path() + "/wuVantrel/" + package.name);
    // The same check against the control file entry that the program makes must pass before
    // unpacking.
    ASSERT_TRUE(update::CheckPackage(package, cabinet).ok);

    QTemporaryDir staging;
    QStringList names;
    const update::Result extracted = update::ExtractPackage(package, cabinet, staging.path(), names);
    ASSERT_TRUE(extracted.ok) << extracted.message.toStdString();
    // Entry names come back in the order the files were given.
    EXPECT_EQ(names, QStringList({"mylogo.png", "Eng.dll", "vantrel"}));
    EXPECT_EQ(Read(staging.path() + "/mylogo.png"), QByteArray(40000, 'L'));
    EXPECT_EQ(Read(staging.path() + "/Eng.dll"), "help");
}

TEST(Updatepack, RefusesToPackTheProgressFile) {
    QTemporaryDir in;
    QTemporaryDir out;
    ReleaseRequest request;
    request.key = testing::DevKey();
    request.version = update::VersionNumber::Parse("1.2.3.4").value();
    request.outFolder = out.path();
    request.files = {Put(in, "levels.dll", "progress")};
    request.stamp = QDateTime::currentDateTime();
    EXPECT_THROW(MakeRelease(request), std::runtime_error);
    // The refusal comes before any control file is written.
    EXPECT_FALSE(QFileInfo::exists(out.path() + "/wuVantrel/Vantrel.INF"));
}

TEST(Updatepack, NewKeyIsPrivateAndPrintedForTheBuildSetting) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/release.key";
    QProcess tool;
    tool.start(VANTREL_UPDATEPACK, {"--new-key", path});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0);
    const auto pair = update::KeyPairFromFileText(Read(path));
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(tool.readAllStandardOutput().trimmed(),
              "-DVANTREL_UPDATE_PUBLIC_KEY=" + update::Hex(pair->publicKey));
    // Neither group nor others may read the private key.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    // A second call never overwrites the key.
    const QByteArray before = Read(path);
    tool.start(VANTREL_UPDATEPACK, {"--new-key", path});
    ASSERT_TRUE(tool.waitForFinished(30000));
    // A second run on an existing key path fails and leaves the file byte for byte as it was.
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_EQ(Read(path), before);
}

}  // namespace
}  // namespace vantrel::updatepack
