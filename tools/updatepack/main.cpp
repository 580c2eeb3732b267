// updatepack: makes a signed release for the update server, or a new signing key.
//   updatepack --key KEYFILE --version 1.0.0.438 --out OUT FILE...
//   updatepack --new-key KEYFILE
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <stdexcept>

#include "tools/updatepack/release.h"
#include "update/signing.h"

using namespace vantrel;

namespace {

// Exit code 2 marks bad arguments; 1 marks a fault while working.
int Usage() {
    std::fputs("usage: updatepack --key KEYFILE --version A.B.C.D --out OUT FILE...\n"
               "       updatepack --new-key KEYFILE\n",
               stderr);
    return 2;
}

// QSaveFile writes to a temporary file and renames it on commit, so a failed write never leaves a
// partial key file under the path.
int NewKey(const QString& path) {
    if (QFile::exists(path)) {
        std::fprintf(stderr, "updatepack: %s exists; a key is never overwritten\n", qPrintable(path));
        return 1;
    }
    const update::KeyPair pair = update::NewKeyPair();
    QSaveFile file(path);
    // Owner-only permissions are set while the file is still empty, before the key text is written
    // into it.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        std::fprintf(stderr, "updatepack: cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.write(update::KeyFileText(pair));
    if (!file.commit()) {
        std::fprintf(stderr, "updatepack: cannot write %s\n", qPrintable(path));
        return 1;
    }
    // Only the public half goes to standard output, in the form of a compiler definition.
    std::printf("-DVANTREL_UPDATE_PUBLIC_KEY=%s\n", update::Hex(pair.publicKey).constData());
    return 0;
}

int Pack(const QStringList& args) {
    updatepack::ReleaseRequest request;
    QString keyPath;
    QString version;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--key" && hasValue) keyPath = args[++i];
        else if (arg == "--version" && hasValue) version = args[++i];
        else if (arg == "--out" && hasValue) request.outFolder = args[++i];
        else if (arg.startsWith("--")) return Usage();
        else request.files << arg;
    }
    const auto parsed = update::VersionNumber::Parse(version);
    // All four are required: key, a parseable version, output folder and at least one file.
    if (keyPath.isEmpty() || !parsed || request.outFolder.isEmpty() || request.files.isEmpty()) {
        return Usage();
    }
    QFile keyFile(keyPath);
    // An unreadable file and unparseable text end in the same message.
    const auto key = keyFile.open(QIODevice::ReadOnly)
                         ? update::KeyPairFromFileText(keyFile.readAll())
                         : std::nullopt;
    if (!key) {
        std::fprintf(stderr, "updatepack: %s is no key file\n", qPrintable(keyPath));
        return 1;
    }
    request.key = *key;
    request.version = *parsed;
    request.stamp = QDateTime::currentDateTime();
    try {
        const QString control = updatepack::MakeRelease(request);
        std::printf("%s\nsigned for public key %s\n", qPrintable(control),
                    update::Hex(key->publicKey).constData());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "updatepack: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace

// "--new-key" is recognised only with exactly one argument after it. In any other form it reaches
// Pack, where an unknown `--` option gives usage.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == "--new-key") return NewKey(args[1]);
    if (args.isEmpty()) return Usage();
    return Pack(args);
}
