// A staged file is moved by one rename, so "still in the staging folder" means "not moved yet";
// that is all the journal needs besides the names. An install holds a lock on its staging
// folder for as long as it runs, so a second start never recovers an install that is running.
#include "install_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>
#include <filesystem>

#include "update/control_file.h"

namespace vantrel::update {

namespace fs = std::filesystem;

namespace {

const QByteArray kHeader = "vantrel install journal 1";
const QByteArray kEnd = "end";
constexpr qint64 kMaxJournalBytes = 1024 * 1024;

QByteArray Local(const QString& path) {
    return QFile::encodeName(path);
}

bool Exists(const QString& path) {
    struct stat info {};
    return ::lstat(Local(path).constData(), &info) == 0;
}

bool Rename(const QString& from, const QString& to) {
    return ::rename(Local(from).constData(), Local(to).constData()) == 0;
}

void SyncFolder(const QString& folder) {
    const int fd = ::open(Local(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The staging folder itself, opened without following a link and locked; -1 when it is not a
// real folder of ours or another install holds it.
int LockStaging(const QString& staging) {
    const int fd =
        ::open(Local(staging).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool WriteJournal(const QString& staging, const std::vector<JournalEntry>& entries) {
    QByteArray text = kHeader + "\n";
    for (const JournalEntry& entry : entries) {
        text += (entry.hadOld ? "old\t" : "new\t") + entry.name.toUtf8() + "\n";
    }
    text += kEnd + "\n";
    const QString temporary = staging + "/" + kJournalName + ".new";
    const int fd = ::open(Local(temporary).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || !Rename(temporary, staging + "/" + kJournalName)) {
        ::unlink(Local(temporary).constData());
        return false;
    }
    SyncFolder(staging);
    return true;
}

std::optional<std::vector<JournalEntry>> ReadJournal(const QString& staging) {
    QFile file(staging + "/" + kJournalName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxJournalBytes) return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // A whole journal: the header, entries, "end" and the final line break.
    if (lines.size() < 3 || lines.first() != kHeader || lines[lines.size() - 2] != kEnd ||
        !lines.last().isEmpty()) {
        return std::nullopt;
    }
    std::vector<JournalEntry> entries;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QByteArray& line = lines[i];
        const bool hadOld = line.startsWith("old\t");
        if (!hadOld && !line.startsWith("new\t")) return std::nullopt;
        const QString name = QString::fromUtf8(line.mid(4));
        if (!IsPlainFileName(name)) return std::nullopt;
        entries.push_back({name, hadOld});
    }
    return entries;
}

bool FinishInstall(const QString& staging, const std::vector<JournalEntry>& entries,
                   const QString& programFolder) {
    for (const JournalEntry& entry : entries) {
        const QString staged = staging + "/" + entry.name;
        if (Exists(staged) && !Rename(staged, programFolder + "/" + entry.name)) return false;
    }
    SyncFolder(programFolder);
    return true;
}

void PutBackOldFiles(const QString& staging, const std::vector<JournalEntry>& entries,
                     const QString& programFolder) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (Exists(staging + "/" + it->name)) continue;  // never moved
        const QString target = programFolder + "/" + it->name;
        if (it->hadOld) {
            Rename(staging + "/" + kOldPrefix + it->name, target);
        } else {
            ::unlink(Local(target).constData());
        }
    }
    SyncFolder(programFolder);
}

std::vector<Recovered> RecoverInterruptedInstalls(const QString& programFolder) {
    QStringList stagings;
    std::error_code ec;
    for (fs::directory_iterator it(Local(programFolder).toStdString(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const QString name = QFile::decodeName(it->path().filename().c_str());
        if (name.startsWith(kStagingPrefix)) stagings << programFolder + "/" + name;
    }
    std::vector<Recovered> recovered;
    for (const QString& staging : stagings) {
        const int lock = LockStaging(staging);
        if (lock < 0) continue;
        Recovered found{staging, Recovered::Outcome::Removed};
        if (const auto entries = ReadJournal(staging)) {
            found.outcome = Recovered::Outcome::Finished;
            if (!FinishInstall(staging, *entries, programFolder)) {
                PutBackOldFiles(staging, *entries, programFolder);
                found.outcome = Recovered::Outcome::PutBack;
            }
        }
        std::error_code ignored;
        fs::remove_all(Local(staging).toStdString(), ignored);
        ::close(lock);
        recovered.push_back(found);
    }
    return recovered;
}

}  // namespace vantrel::update
