// A real update server for the tests: update_server.py on 127.0.0.1 serving a temporary folder,
// plus helpers that publish releases in it the way updatepack lays them out.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

#include "tools/updatepack/cabinet.h"
#include "update/control_file.h"
#include "update/web_update.h"

namespace vantrel::testing {

inline update::KeyPair DevKey() {
    QFile file(VANTREL_DEV_KEY_FILE);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no development key");
    return update::KeyPairFromFileText(file.readAll()).value();
}

class UpdateServer {
public:
    UpdateServer() {
        process_.setProgram("python3");
        process_.setArguments({VANTREL_UPDATE_SERVER_SCRIPT, root_.path()});
        process_.start();
        if (!process_.waitForReadyRead(10000)) throw std::runtime_error("no test server");
        port_ = process_.readLine().trimmed().toInt();
        QDir(root_.path()).mkpath("wuVantrel");
    }
    ~UpdateServer() {
        process_.kill();
        process_.waitForFinished(5000);
    }

    QString host() const { return QString("127.0.0.1:%1").arg(port_); }
    QString root() const { return root_.path(); }
    void SetMode(const QByteArray& mode) { Write(".mode", mode); }
    // Path and user agent of every request so far.
    QStringList Requests() const {
        QFile file(root_.path() + "/.requests");
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    void Write(const QString& path, const QByteArray& data) const {
        QFile file(root_.path() + "/" + path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
            throw std::runtime_error("cannot write to the test server's folder");
        }
    }

    // A release of `version` whose one package holds `entries`; returns the control file as
    // published, so a test can change it.
    update::ControlFile Publish(const QString& version,
                                const std::vector<updatepack::CabinetEntry>& entries) const {
        const QByteArray cabinet = updatepack::WriteCabinet(entries);
        update::PackageEntry package;
        package.name = "vantrel-" + version + ".cab";
        package.size = cabinet.size();
        package.sha256 = update::Sha256(cabinet);
        for (const auto& entry : entries) {
            package.unpacked += entry.data.size();
            if (entry.executable) package.executables << entry.name;
        }
        update::ControlFile control;
        control.version = update::VersionNumber::Parse(version).value();
        control.date = "13/12/2026";
        control.time = "14:30";
        control.packages.push_back(package);
        Write("wuVantrel/" + package.name, cabinet);
        Write("wuVantrel/Vantrel.INF", control.Signed(DevKey()));
        return control;
    }

    // Settings of a program at 1.0.0.437 in `programFolder` asking this server.
    update::Settings SettingsFor(const QString& programFolder, int idleMs = 5000) const {
        update::Settings settings;
        settings.host = host();
        settings.publicKey = DevKey().publicKey;
        settings.current = update::VersionNumber::Parse("1.0.0.437").value();
        settings.programFolder = programFolder;
        settings.programFile = programFolder + "/vantrel";
        settings.idleMs = idleMs;
        return settings;
    }

private:
    QTemporaryDir root_;
    QProcess process_;
    int port_ = 0;
};

}  // namespace vantrel::testing
