// Cabinets are read with libarchive from memory; every byte written is counted against the
// signed unpacked size, so an archive bomb stops early instead of filling the disk.
#include "package.h"

#include <QFile>
#include <memory>

#include "update/archive_library.h"

namespace vantrel::update {

namespace {

// Added after the reason in the failure messages, leading space included, so the player reads the
// cause first and then that the program folder was left as it was.
const QString kNothingInstalled = QStringLiteral(" Nothing was installed.");

// Deleter for the archive handle's unique_ptr, so read_free runs on every return path of
// ExtractPackage; it keeps the library pointer because the free function is reached through that
// object.
struct ArchiveCloser {
    const ArchiveLibrary* lib;
    void operator()(archive* a) const { lib->read_free(a); }
};

// True for names rooted at a slash or backslash, and for drive forms where a letter is followed by
// a colon. For example, "C:x.exe" and "c:\x" count as absolute, and "x:" does too.
bool IsAbsolute(const QString& name) {
    return name.startsWith('/') || name.startsWith('\\') ||
           (name.size() >= 2 && name[1] == ':' && name[0].isLetter());
}

// Backslashes become slashes so both separators split alike. The result is true only when a
// component is exactly "..": "a/../b" and "..\x" climb out, while "..a" and "a..b" do not.
bool ClimbsOut(const QString& name) {
    QString forward = name;
    forward.replace('\\', '/');
    return forward.split('/').contains("..");
}

// Streams the current entry's data into a new file at `path`. `written` is shared by every entry
// of one package, so the limit bounds the package's total unpacked bytes and not each file's.
Result WriteEntry(const ArchiveLibrary& lib, archive* a, const PackageEntry& entry,
                  const QString& path, qint64& written) {
    QFile file(path);
    // NewOnly makes the open fail when anything already exists at `path`, so an entry never
    // overwrites a file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return Result::Fail(QString("The update cannot write its temporary file %1.").arg(path) +
                            kNothingInstalled);
    }
    char buffer[64 * 1024];
    for (;;) {
        // read_data gives 0 at the end of the entry and a negative count on a read error.
        const la_ssize_t n = lib.read_data(a, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            return Result::Fail(QString("The update package \"%1\" is damaged: %2.")
                                    .arg(entry.name, QString::fromUtf8(lib.error_string(a))) +
                                kNothingInstalled);
        }
        // Counted before the write, so the chunk that crosses the limit never reaches the disk.
        // With unpacked 100000, the first 65536 bytes are written; the next chunk brings the total
        // to 131072, and it is refused unwritten.
        written += n;
        if (written > entry.unpacked) {
            return Result::Fail(
                QString("The update package \"%1\" unpacks to more than the %2 bytes announced "
                        "for it.")
                    .arg(entry.name)
                    .arg(entry.unpacked) +
                kNothingInstalled);
        }
        // A short write fails the same way as an error.
        if (file.write(buffer, n) != n) {
            return Result::Fail(
                QString("The update cannot write its temporary file %1.").arg(path) +
                kNothingInstalled);
        }
    }
    return {};
}

}  // namespace

// The size is compared first, so data of the wrong length is refused without being hashed. Both
// the size and the SHA-256 digest must equal the signed values.
Result CheckPackage(const PackageEntry& entry, const QByteArray& data) {
    if (data.size() != entry.size) {
        return Result::Fail(QString("The update package \"%1\" has %2 bytes instead of the %3 "
                                    "announced.")
                                .arg(entry.name)
                                .arg(data.size())
                                .arg(entry.size) +
                            kNothingInstalled);
    }
    if (Sha256(data) != entry.sha256) {
        return Result::Fail(QString("The update package \"%1\" does not match its signed "
                                    "checksum: it was damaged or changed.")
                                .arg(entry.name) +
                            kNothingInstalled);
    }
    return {};
}

// The checks run in a fixed order and the first one that matches gives the reason. So "/a/../b" is
// reported as absolute, and "a/../b" as climbing out rather than as sitting inside a folder. The
// progress-file test ignores case, so "LEVELS.DLL" is refused too.
QString EntryRefusal(const QString& package, const QString& name) {
    const QString head =
        QString("The update package \"%1\" holds the entry \"%2\"").arg(package, name);
    if (name.isEmpty())
        return QString("The update package \"%1\" holds an entry without a name.").arg(package);
    if (IsAbsolute(name)) return head + " with an absolute path.";
    if (ClimbsOut(name)) return head + ", which points outside the program folder.";
    // Any separator left at this point means a subfolder; only names that sit directly in the
    // program folder pass.
    if (name.contains('/') || name.contains('\\')) {
        return head + " inside a folder; an update replaces only files of the program folder.";
    }
    if (!IsPlainFileName(name)) return head + ", which is no valid file name.";
    if (name.compare(kProgressFile, Qt::CaseInsensitive) == 0) {
        return QString(
                   "The update package \"%1\" would replace %2, which holds the player's "
                   "progress.")
            .arg(package, kProgressFile);
    }
    return {};
}

// Files written before a failure stay in `folder`, and their names stay in `names`. Verify passes
// one list for all packages, so a name already taken by an earlier package also counts as a
// duplicate.
Result ExtractPackage(const PackageEntry& entry, const QByteArray& data, const QString& folder,
                      QStringList& names) {
    QString problem;
    const ArchiveLibrary* lib = ArchiveLibrary::Get(&problem);
    if (lib == nullptr) {
        return Result::Fail(QString("The update cannot unpack its packages (%1).").arg(problem) +
                            kNothingInstalled);
    }
    std::unique_ptr<archive, ArchiveCloser> a(lib->read_new(), ArchiveCloser{lib});
    // Only the cabinet format is registered, so data in any other archive format fails to open.
    lib->support_format_cab(a.get());
    if (lib->open_memory(a.get(), data.constData(), static_cast<size_t>(data.size())) !=
        ARCHIVE_OK) {
        return Result::Fail(
            QString("The update package \"%1\" is no cabinet archive.").arg(entry.name) +
            kNothingInstalled);
    }
    qint64 written = 0;
    archive_entry* header = nullptr;
    int status;
    while ((status = lib->next_header(a.get(), &header)) == ARCHIVE_OK) {
        const char* raw = lib->entry_pathname_utf8(header);
        // Falls back to the native pathname when no UTF-8 form is given. When both are null the
        // name is empty, which EntryRefusal refuses.
        if (raw == nullptr) raw = lib->entry_pathname(header);
        const QString name = QString::fromUtf8(raw != nullptr ? raw : "");
        QString refusal = EntryRefusal(entry.name, name);
        // Only regular files pass; folders, links and other entry types are refused even when
        // their name is acceptable.
        if (refusal.isEmpty() && lib->entry_filetype(header) != AE_IFREG) {
            refusal = QString("The update package \"%1\" holds \"%2\", which is no plain file.")
                          .arg(entry.name, name);
        }
        if (refusal.isEmpty() && names.contains(name, Qt::CaseInsensitive)) {
            refusal = QString("The update package \"%1\" holds the file \"%2\" more than once.")
                          .arg(entry.name, name);
        }
        if (!refusal.isEmpty()) return Result::Fail(refusal + kNothingInstalled);
        const Result result = WriteEntry(*lib, a.get(), entry, folder + "/" + name, written);
        if (!result.ok) return result;
        names << name;
    }
    // The loop stops at any status other than ARCHIVE_OK. Only ARCHIVE_EOF means the whole archive
    // was read; a warning or an error fails the package.
    if (status != ARCHIVE_EOF) {
        return Result::Fail(QString("The update package \"%1\" is damaged: %2.")
                                .arg(entry.name, QString::fromUtf8(lib->error_string(a.get()))) +
                            kNothingInstalled);
    }
    return {};
}

}  // namespace vantrel::update
