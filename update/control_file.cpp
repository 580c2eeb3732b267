// Reading is strict: the signature is checked over the exact bytes first, and only a body that
// passes is parsed. Unknown keys are ignored so a later release can add some.
#include "control_file.h"

#include <QDate>
#include <QMap>
#include <QTime>

namespace vantrel::update {

namespace {

const QByteArray kSignatureHeader = "[Signature]\n";
constexpr int kMaxPackages = 64;

using Section = QMap<QByteArray, QByteArray>;

// Sections by name; the first occurrence of a key wins.
QMap<QByteArray, Section> ParseIni(const QByteArray& body) {
    QMap<QByteArray, Section> sections;
    QByteArray current;
    for (QByteArray line : body.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            current = line.mid(1, line.size() - 2).trimmed();
            sections[current];
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || current.isEmpty()) continue;
        Section& section = sections[current];
        const QByteArray key = line.left(equals).trimmed();
        if (!section.contains(key)) section.insert(key, line.mid(equals + 1).trimmed());
    }
    return sections;
}

std::optional<qint64> Number(const QByteArray& text, qint64 max) {
    if (text.isEmpty() || text.size() > 12) return std::nullopt;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const qint64 value = text.toLongLong();
    if (value > max) return std::nullopt;
    return value;
}

std::optional<PackageEntry> ReadPackage(const Section& section) {
    PackageEntry entry;
    entry.name = QString::fromUtf8(section.value("Name"));
    const auto size = Number(section.value("Size"), kMaxPackageBytes);
    const auto unpacked = Number(section.value("Unpacked"), 4 * kMaxPackageBytes);
    const QByteArray hash = section.value("SHA256");
    if (!IsPlainFileName(entry.name) || !entry.name.endsWith(".cab") || !size || *size == 0 ||
        !unpacked || hash.size() != 64) {
        return std::nullopt;
    }
    for (const char c : hash) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    const QByteArray executables = section.value("Executable");
    if (!executables.isEmpty()) {
        for (const QByteArray& name : executables.split(',')) {
            const QString file = QString::fromUtf8(name.trimmed());
            if (!IsPlainFileName(file) || entry.executables.contains(file)) return std::nullopt;
            entry.executables << file;
        }
    }
    entry.size = *size;
    entry.unpacked = *unpacked;
    entry.sha256 = QByteArray::fromHex(hash);
    return entry;
}

std::optional<ControlFile> ParseBody(const QByteArray& body) {
    const QMap<QByteArray, Section> sections = ParseIni(body);
    const Section update = sections.value("Update");
    ControlFile file;
    const auto version = VersionNumber::Parse(QString::fromLatin1(update.value("Version")));
    file.date = QString::fromLatin1(update.value("Date"));
    file.time = QString::fromLatin1(update.value("Time"));
    const auto count = Number(update.value("Packages"), kMaxPackages);
    if (!version || !count || *count == 0 ||
        !QDate::fromString(file.date, "dd/MM/yyyy").isValid() ||
        !QTime::fromString(file.time, "hh:mm").isValid()) {
        return std::nullopt;
    }
    file.version = *version;
    for (qint64 i = 1; i <= *count; ++i) {
        const auto entry = ReadPackage(sections.value("Package" + QByteArray::number(i)));
        if (!entry) return std::nullopt;
        for (const PackageEntry& other : file.packages) {
            if (other.name == entry->name) return std::nullopt;
        }
        file.packages.push_back(*entry);
    }
    return file;
}

}  // namespace

bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == "." || name == ".." || name.size() > 200) return false;
    for (const QChar c : name) {
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 0x20) return false;
    }
    return true;
}

QByteArray ControlFile::Body() const {
    QByteArray text = "; Vantrel update control file\n[Update]\n";
    text += "Version=" + version.Text().toLatin1() + "\n";
    text += "Date=" + date.toLatin1() + "\nTime=" + time.toLatin1() + "\n";
    text += "Packages=" + QByteArray::number(packages.size()) + "\n";
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const PackageEntry& p = packages[i];
        text += "\n[Package" + QByteArray::number(i + 1) + "]\n";
        text += "Name=" + p.name.toUtf8() + "\nSize=" + QByteArray::number(p.size) + "\n";
        text +=
            "SHA256=" + p.sha256.toHex() + "\nUnpacked=" + QByteArray::number(p.unpacked) + "\n";
        if (!p.executables.isEmpty()) {
            text += "Executable=" + p.executables.join(',').toUtf8() + "\n";
        }
    }
    return text + "\n";
}

QByteArray ControlFile::Signed(const KeyPair& key) const {
    const QByteArray body = Body();
    return body + kSignatureHeader + "Ed25519=" + Sign(key, body).toHex() + "\n";
}

std::optional<ControlFile> ControlFile::Read(const QByteArray& text, const PublicKey& key) {
    if (text.size() > kMaxControlFileBytes) return std::nullopt;
    const qsizetype at = text.lastIndexOf("\n" + kSignatureHeader);
    if (at < 0) return std::nullopt;
    const QByteArray body = text.left(at + 1);
    const Section signature = ParseIni(text.mid(at + 1)).value("Signature");
    const QByteArray hex = signature.value("Ed25519");
    if (hex.size() != 128) return std::nullopt;
    if (!VerifySignature(key, body, QByteArray::fromHex(hex))) return std::nullopt;
    return ParseBody(body);
}

}  // namespace vantrel::update
