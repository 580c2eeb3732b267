// The control file "Vantrel.INF": an INI text naming the offered version, its date and time, and
// each package with its size, SHA-256 and unpacked size, followed by an Ed25519 signature over
// every byte before the [Signature] line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "update/signing.h"
#include "update/version_number.h"

namespace vantrel::update {

struct PackageEntry {
    QString name;         // a plain file name ending in ".cab"
    qint64 size = 0;      // bytes of the package as served
    QByteArray sha256;    // 32 raw bytes
    qint64 unpacked = 0;  // bytes of all its files together once extracted
    // Its files that are programs: installed as new files with mode 0755, not 0644. A cabinet
    // cannot say so in a way every reader keeps, so the signed control file does.
    QStringList executables;
};

struct ControlFile {
    VersionNumber version;
    QString date;  // "dd/mm/yyyy"
    QString time;  // "hh:nn"
    std::vector<PackageEntry> packages;

    // The signed part, without the signature: what a release writes and signs.
    QByteArray Body() const;
    // The whole file: the body and its [Signature] section.
    QByteArray Signed(const KeyPair& key) const;

    // The file as served: nullopt unless its signature holds under the key and every field is
    // well formed.
    static std::optional<ControlFile> Read(const QByteArray& text, const PublicKey& key);
};

inline constexpr qint64 kMaxControlFileBytes = 64 * 1024;
inline constexpr qint64 kMaxPackageBytes = 256LL * 1024 * 1024;

// A file name with no folder part that may be written into the program folder.
bool IsPlainFileName(const QString& name);

}  // namespace vantrel::update
