// Refuses at packing time what the program would refuse at install time, so a bad release is
// found by whoever makes it, not by the players.
#include "release.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

#include "tools/updatepack/cabinet.h"
#include "update/control_file.h"
#include "update/package.h"

namespace vantrel::updatepack {

namespace {

// [[noreturn]] lets callers end a branch with Fail.
[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// A short write or a failed commit discards QSaveFile's temporary file, leaving any existing file
// at `path` untouched.
void Write(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        Fail("cannot write " + path);
    }
}

}  // namespace

// Every file is named, checked and read before anything is written to the output folder.
QString MakeRelease(const ReleaseRequest& request) {
    if (request.files.isEmpty()) Fail("no files to pack");
    std::vector<CabinetEntry> entries;
    qint64 unpacked = 0;
    for (const QString& path : request.files) {
        const QString name = QFileInfo(path).fileName();
        // A non-empty text from EntryRefusal is the reason for refusing the name, and it is thrown
        // as it is.
        const QString refusal = update::EntryRefusal("release", name);
        if (!refusal.isEmpty()) Fail(refusal);
        for (const CabinetEntry& other : entries) {
            // Compared without case, so "Readme.txt" and "README.TXT" count as two files with one
            // name.
            if (other.name.compare(name, Qt::CaseInsensitive) == 0) Fail("two files named " + name);
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + path);
        // A file its owner may run is a program: the player's copy must stay runnable.
        entries.push_back({name, file.readAll(), QFileInfo(path).isExecutable()});
        // Raw sizes, before compression.
        unpacked += entries.back().data.size();
    }
    update::PackageEntry package;
    package.name = "vantrel-" + request.version.Text() + ".cab";
    // The size and hash are taken from the exact bytes written to disk below.
    const QByteArray cabinet = WriteCabinet(entries);
    package.size = cabinet.size();
    package.sha256 = update::Sha256(cabinet);
    package.unpacked = unpacked;
    for (const CabinetEntry& entry : entries) {
        if (entry.executable) package.executables << entry.name;
    }

    update::ControlFile control;
    control.version = request.version;
    // Day and month with leading zeros; "hh:mm" gives a 24-hour time.
    control.date = request.stamp.toString("dd/MM/yyyy");
    control.time = request.stamp.toString("hh:mm");
    control.packages.push_back(package);

    const QString folder = request.outFolder + "/wuVantrel";
    if (!QDir().mkpath(folder)) Fail("cannot make " + folder);
    // The signed control file is written last, so it appears only after the package it describes
    // has been written.
    Write(folder + "/" + package.name, cabinet);
    Write(folder + "/Vantrel.INF", control.Signed(request.key));
    return folder + "/Vantrel.INF";
}

}  // namespace vantrel::updatepack
