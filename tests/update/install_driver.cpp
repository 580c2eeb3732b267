// Installs files the way an update does, for the kill tests: a staging folder in the program
// folder, each file written into it as extraction writes it, then InstallFiles.
//   install_driver PROGRAM_FOLDER SOURCE...   (a source its owner may run is marked executable)
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "update/install.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: install_driver PROGRAM_FOLDER SOURCE...\n", stderr);
        return 2;
    }
    vantrel::update::Staging staging(args[0]);
    if (!staging.valid()) return 1;
    QStringList names;
    QStringList executables;
    for (const QString& source : args.mid(1)) {
        QFile in(source);
        const QString name = QFileInfo(source).fileName();
        QFile out(staging.path() + "/" + name);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            out.write(in.readAll()) != in.size()) {
            return 1;
        }
        names << name;
        if (QFileInfo(source).isExecutable()) executables << name;
    }
    const vantrel::update::Result result =
        vantrel::update::InstallFiles(staging.path(), names, args[0], executables);
    if (!result.ok) std::fprintf(stderr, "%s\n", qPrintable(result.message));
    return result.ok ? 0 : 1;
}
