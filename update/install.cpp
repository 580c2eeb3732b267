// The old files are kept as hard links in the staging folder and the journal is written before
// the first rename; the journal goes once every rename succeeded, and the staging folder with
// the old files when the Staging object does.
#include "install.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>
#include <system_error>

#include "update/install_journal.h"

namespace vantrel::update {

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const QString& text) {
    return fs::path(text.toStdU16String());
}

// The mode the new file takes: the one it replaces, or the package's word for a new file.
mode_t ModeFor(const fs::path& target, bool executable, bool& hadOld) {
    struct stat info {};
    hadOld = ::lstat(target.c_str(), &info) == 0;
    if (hadOld && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    return executable ? 0755 : 0644;
}

// Keeps the current file at `backup`, and gives the staged file its mode.
std::error_code Prepare(const fs::path& staged, const fs::path& target, const fs::path& backup,
                        bool executable, bool& hadOld) {
    std::error_code error;
    const mode_t mode = ModeFor(target, executable, hadOld);
    if (::chmod(staged.c_str(), mode) != 0) return {errno, std::generic_category()};
    if (!hadOld) return error;
    fs::create_hard_link(target, backup, error);
    if (error) {
        error.clear();
        fs::copy_file(target, backup, error);
    }
    return error;
}

Result CannotReplace(const QString& name, const std::error_code& error) {
    return Result::Fail(QString("The file %1 in the program folder cannot be replaced "
                                "(%2). The program was left as it was.")
                            .arg(name, QString::fromStdString(error.message())));
}

}  // namespace

Staging::Staging(const QString& programFolder)
    : programFolder_(programFolder), dir_(programFolder + "/" + kStagingPrefix + "XXXXXX") {
    if (!dir_.isValid()) return;
    lock_ = ::open(QFile::encodeName(dir_.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ >= 0) ::flock(lock_, LOCK_EX);
}

Staging::~Staging() {
    dir_.remove();
    if (lock_ >= 0) ::close(lock_);
}

QString Staging::refusal() const {
    return QString(
               "The program folder %1 cannot be written to, so the update cannot be "
               "installed. Nothing was installed.")
        .arg(programFolder_);
}

Result InstallFiles(const QString& staging, const QStringList& names, const QString& programFolder,
                    const QStringList& executables) {
    std::vector<JournalEntry> entries;
    for (const QString& name : names) {
        bool hadOld = false;
        const std::error_code error =
            Prepare(PathOf(staging + "/" + name), PathOf(programFolder + "/" + name),
                    PathOf(staging + "/" + kOldPrefix + name), executables.contains(name), hadOld);
        if (error) return CannotReplace(name, error);
        entries.push_back({name, hadOld});
    }
    if (!WriteJournal(staging, entries)) {
        return Result::Fail(QString("The update cannot write its journal in %1. Nothing was "
                                    "installed.")
                                .arg(staging));
    }
    for (const JournalEntry& entry : entries) {
        std::error_code error;
        fs::rename(PathOf(staging + "/" + entry.name), PathOf(programFolder + "/" + entry.name),
                   error);
        if (error) {
            PutBackOldFiles(staging, entries, programFolder);
            QFile::remove(staging + "/" + kJournalName);
            return CannotReplace(entry.name, error);
        }
    }
    // Done: a start from now on finds nothing to finish.
    const int folder =
        ::open(QFile::encodeName(programFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    QFile::remove(staging + "/" + kJournalName);
    return {};
}

}  // namespace vantrel::update
