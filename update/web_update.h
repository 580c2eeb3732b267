// TWebUpdate: asks the update host for the signed control file, downloads the packages it names,
// checks and installs them, and starts the new program. The window drives it; it shows nothing.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

#include "update/control_file.h"
#include "update/http_fetch.h"
#include "update/package.h"

class QNetworkAccessManager;

namespace vantrel::update {

class Staging;

struct Settings {
    QString host;  // "name" or "name:port"; empty: no request is ever made
    PublicKey publicKey{};
    VersionNumber current;
    QString programFolder;     // where packages are installed
    QString programFile;       // what the restart starts
    int idleMs = 5000;         // longest wait for a connection or between two bytes
    int checkTotalMs = 15000;  // longest time for the whole control file
    // A package gets its floor plus a second for every `packageBytesPerSecond` it announces.
    int packageFloorMs = 30000;
    qint64 packageBytesPerSecond = 32 * 1024;

    // The cap on fetching a package of `size` bytes.
    int PackageTotalMs(qint64 size) const;

    // The build settings, with this program's folder and file.
    static Settings Built();
};

class TWebUpdate : public QObject {
    Q_OBJECT
public:
    explicit TWebUpdate(Settings settings, QObject* parent = nullptr);
    ~TWebUpdate() override;

    const Settings& settings() const { return settings_; }
    QUrl ControlFileUrl() const;

    // Starts fetching the control file unless a check is running or done.
    void StartCheck();
    // Starts a check that asks anew, unless one is running; checkFinished() ends it, at once
    // when no server is set.
    void StartNewCheck();
    // Abandons a running check without a signal: no offer, and the next check asks anew.
    void CancelCheck();
    bool checkDone() const { return checkDone_; }
    // True when a signed control file offers a newer version. Waits for the running check or a
    // new one, with user input held back meanwhile.
    bool NewVersionAvailable();
    // The answer at start-up, without waiting: a check still running is abandoned as no offer.
    bool NewVersionAvailableNow();
    const std::optional<ControlFile>& Offer() const { return offer_; }
    // Why the last check got no answer to go by; None when the server answered (with or without
    // a newer version) or no server is set.
    HttpFetch::Failure CheckFailure() const { return checkFailure_; }
    qint64 DownloadSize() const;

    // Fetches every package of the offer in turn; downloadFinished() ends it.
    void StartDownload();
    void CancelDownload();
    // Size, checksum and extraction of every package into a private folder; nothing is
    // installed unless all of them pass.
    Result Verify();
    Result Install();
    // Starts the new program with this process's id; the caller then ends normally.
    bool Restart();
    bool restartStarted() const { return restartStarted_; }

signals:
    void checkFinished();
    void downloadProgress(qint64 received, qint64 total);
    void downloadFinished(bool ok, const QString& message);

private:
    QNetworkAccessManager& Network();
    void ReleaseNetwork();
    void CheckArrived();
    void FetchNextPackage();
    void PackageArrived();

    Settings settings_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<HttpFetch> check_;
    bool checkDone_ = false;
    std::optional<ControlFile> offer_;
    HttpFetch::Failure checkFailure_ = HttpFetch::Failure::None;
    std::unique_ptr<HttpFetch> download_;
    std::vector<QByteArray> packages_;
    qint64 received_ = 0;  // bytes of the packages fetched completely
    std::unique_ptr<Staging> staging_;
    QStringList staged_;
    bool restartStarted_ = false;
};

}  // namespace vantrel::update
