// libFuzzer entry for an update package: its check against the signed size and digest, and its
// extraction. The input is a cabinet as served when it starts with "MSCF"; otherwise the target
// builds one from it: entries of a name line, a length byte and that many bytes. Nothing may land
// outside the extraction folder, only plain files of names that pass, and no more bytes than
// announced.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tools/updatepack/cabinet.h"
#include "update/package.h"

using namespace vantrel;

namespace {

std::vector<updatepack::CabinetEntry> Entries(const QByteArray& input) {
    std::vector<updatepack::CabinetEntry> entries;
    qsizetype at = 0;
    while (at < input.size() && entries.size() < 16) {
        const qsizetype end = input.indexOf('\n', at);
        if (end < 0 || end + 1 >= input.size()) break;
        const QString name = QString::fromUtf8(input.mid(at, end - at));
        const int length = static_cast<unsigned char>(input[end + 1]);
        entries.push_back({name, input.mid(end + 2, length), (length & 1) != 0});
        at = end + 2 + length;
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir root;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    update::PackageEntry entry;
    entry.name = "fuzz.cab";
    QByteArray cabinet;
    if (input.startsWith("MSCF")) {
        cabinet = input;
        entry.unpacked = 1 << 20;
    } else {
        const auto entries = Entries(input);
        try {
            cabinet = updatepack::WriteCabinet(entries);
        } catch (const std::runtime_error&) {
            return 0;  // a name the cabinet writer refuses
        }
        for (const auto& file : entries) entry.unpacked += file.data.size();
        if (!input.isEmpty() && input[0] == 'S') entry.unpacked /= 2;  // announces too little
    }
    entry.size = cabinet.size();
    entry.sha256 = update::Sha256(cabinet);
    if (!update::CheckPackage(entry, cabinet).ok) std::abort();

    const QString folder = root.path() + "/x";
    QDir().mkpath(folder);
    QStringList names;
    const update::Result result = update::ExtractPackage(entry, cabinet, folder, names);
    // Nothing beside the extraction folder; in it only plain files, of the names kept.
    if (QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) !=
        QStringList{"x"}) {
        std::abort();
    }
    qint64 written = 0;
    for (const QFileInfo& file :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!file.isFile() || file.isSymLink()) std::abort();
        if (result.ok && !names.contains(file.fileName())) std::abort();
        written += file.size();
    }
    for (const QString& name : names) {
        if (!update::EntryRefusal(entry.name, name).isEmpty()) std::abort();
    }
    if (written > entry.unpacked) std::abort();
    std::filesystem::remove_all(folder.toStdString());
    return 0;
}
