// libFuzzer entry for the update control file as a server may send it. Each input is read as
// served (the signature first), then once more signed with a fixed key of the target's own, so
// the fields behind the signature are parsed too; whatever reads back writes and reads the same.
#include <cstdint>
#include <cstdlib>

#include "update/control_file.h"

using namespace vantrel::update;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const KeyPair key = KeyPairFromFileText("secret=" + QByteArray(64, '7')).value();
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ControlFile::Read(text, key.publicKey);

    const QByteArray body = text.endsWith('\n') ? text : text + '\n';
    const QByteArray signedText = body + "[Signature]\nEd25519=" + Sign(key, body).toHex() + "\n";
    const auto read = ControlFile::Read(signedText, key.publicKey);
    if (!read) return 0;
    if (read->packages.empty()) std::abort();
    for (const PackageEntry& package : read->packages) {
        if (!IsPlainFileName(package.name) || package.size <= 0 || package.sha256.size() != 32) {
            std::abort();
        }
    }
    const auto again = ControlFile::Read(read->Signed(key), key.publicKey);
    if (!again || again->Body() != read->Body()) std::abort();
    return 0;
}
