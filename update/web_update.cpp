// The check and the downloads run on the event loop. The window waits for a check with its own
// progress window; NewVersionAvailable spins a local loop that holds back user input instead.
#include "web_update.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <algorithm>
#include <limits>

#include "update/environment_proxy.h"
#include "update/http_fetch.h"
#include "update/install.h"
#include "update/restart.h"
#include "update/update_settings.h"

namespace vantrel::update {

Settings Settings::Built() {
    Settings settings;
    settings.host = QString::fromLatin1(build::kUpdateHost);
    settings.publicKey = PublicKeyFromHex(build::kUpdatePublicKey).value_or(PublicKey{});
    settings.current = VersionNumber::Parse(build::kProgramVersion).value_or(VersionNumber{});
    settings.programFolder = QCoreApplication::applicationDirPath();
    settings.programFile = QCoreApplication::applicationFilePath();
    return settings;
}

// Example: 1048576 bytes at 32768 bytes per second gives 32000 ms, plus the 30000 ms floor, for
// 62000 ms. The max with 1 prevents a division by zero, and the result is clamped to int.
int Settings::PackageTotalMs(qint64 size) const {
    const qint64 ms = packageFloorMs + size * 1000 / std::max<qint64>(packageBytesPerSecond, 1);
    return static_cast<int>(std::min<qint64>(ms, std::numeric_limits<int>::max()));
}

TWebUpdate::TWebUpdate(Settings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {}

TWebUpdate::~TWebUpdate() = default;

// Created lazily at the first transfer after a release. setProxyFactory hands ownership of the
// factory to the manager.
QNetworkAccessManager& TWebUpdate::Network() {
    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
        network_->setProxyFactory(new EnvironmentProxy);
    }
    return *network_;
}

// The network's threads end with it, so it lives only while a transfer runs. It goes after the
// transfer that used it, which was handed to deleteLater() first.
void TWebUpdate::ReleaseNetwork() {
    // Released and then deleted from the event loop, so the manager is not destroyed while the
    // handler of one of its transfers is still running.
    if (network_) network_.release()->deleteLater();
}

QUrl TWebUpdate::ControlFileUrl() const {
    // Plain HTTP. Whether the answer can be trusted rests on ControlFile::Read checking it against
    // settings_.publicKey.
    return QUrl("http://" + settings_.host + "/wuVantrel/Vantrel.INF");
}

void TWebUpdate::StartCheck() {
    // A second call does nothing while a check runs or after one is done; StartNewCheck clears the
    // done state. With no host, the check ends at once with no offer and no failure.
    if (check_ || checkDone_) return;
    if (settings_.host.isEmpty()) {
        checkDone_ = true;
        emit checkFinished();
        return;
    }
    check_ = std::make_unique<HttpFetch>(Network(), ControlFileUrl(), kMaxControlFileBytes,
                                         settings_.idleMs, settings_.checkTotalMs);
    connect(check_.get(), &HttpFetch::done, this, &TWebUpdate::CheckArrived);
    check_->Start();
}

void TWebUpdate::CheckArrived() {
    checkFailure_ = check_->failure();
    if (check_->ok()) {
        // A file that cannot be read or whose signature fails is no answer to go by.
        const auto file = ControlFile::Read(check_->data(), settings_.publicKey);
        if (!file) checkFailure_ = HttpFetch::Failure::BadAnswer;
        if (file && file->version > settings_.current) offer_ = file;
    }
    checkDone_ = true;
    // This runs inside the fetch's done signal, so the fetch is deleted later rather than now; it
    // goes before the network, which it used.
    check_.release()->deleteLater();
    ReleaseNetwork();
    emit checkFinished();
}

void TWebUpdate::StartNewCheck() {
    // Resets only after a finished check. While one is running, StartCheck returns early and the
    // running check carries on.
    if (checkDone_ && !check_) {
        checkDone_ = false;
        offer_.reset();
        checkFailure_ = HttpFetch::Failure::None;
    }
    StartCheck();
}

void TWebUpdate::CancelCheck() {
    if (!check_ || checkDone_) return;
    // Disconnected first so that no late done signal reaches CheckArrived. Here the fetch can be
    // deleted directly, because this is not its own signal handler.
    check_->disconnect(this);
    check_.reset();
    checkDone_ = true;
    ReleaseNetwork();
}

bool TWebUpdate::NewVersionAvailable() {
    StartNewCheck();
    if (!checkDone_) {
        QEventLoop loop;
        connect(this, &TWebUpdate::checkFinished, &loop, &QEventLoop::quit);
        // User input is held back while the local loop waits for checkFinished.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return offer_.has_value();
}

bool TWebUpdate::NewVersionAvailableNow() {
    CancelCheck();
    return offer_.has_value();
}

qint64 TWebUpdate::DownloadSize() const {
    qint64 total = 0;
    if (offer_) {
        for (const PackageEntry& entry : offer_->packages) total += entry.size;
    }
    return total;
}

void TWebUpdate::StartDownload() {
    packages_.clear();
    received_ = 0;
    if (!offer_) {
        emit downloadFinished(false, "No update is on offer.");
        return;
    }
    FetchNextPackage();
}

void TWebUpdate::FetchNextPackage() {
    // packages_.size() is the index of the next package, since each arrived package is appended
    // before this runs.
    const PackageEntry& entry = offer_->packages[packages_.size()];
    const QUrl url("http://" + settings_.host + "/wuVantrel/" + entry.name);
    download_ = std::make_unique<HttpFetch>(Network(), url, entry.size, settings_.idleMs,
                                            settings_.PackageTotalMs(entry.size));
    // Progress reports the bytes of fully fetched packages plus this fetch's bytes, against the
    // whole offer's size.
    connect(download_.get(), &HttpFetch::progress, this, [this](qint64 bytes, qint64) {
        emit downloadProgress(received_ + bytes, DownloadSize());
    });
    connect(download_.get(), &HttpFetch::done, this, &TWebUpdate::PackageArrived);
    download_->Start();
}

void TWebUpdate::PackageArrived() {
    // Released from download_ but deleted only later, so its data and error are still readable
    // below.
    HttpFetch* fetch = download_.release();
    fetch->deleteLater();
    if (!fetch->ok()) {
        ReleaseNetwork();
        // The failed package was never appended, so the index still names it. packages_ is cleared
        // so that Verify refuses.
        const QString& name = offer_->packages[packages_.size()].name;
        packages_.clear();
        emit downloadFinished(false, QString("The download of %1 failed. %2 Nothing was "
                                             "installed.")
                                         .arg(name, fetch->error()));
        return;
    }
    packages_.push_back(fetch->data());
    // received_ grows only when a package is complete.
    received_ += fetch->data().size();
    if (packages_.size() < offer_->packages.size()) {
        FetchNextPackage();
    } else {
        ReleaseNetwork();
        emit downloadFinished(true, {});
    }
}

void TWebUpdate::CancelDownload() {
    // Does nothing when no fetch is running; after each arrival download_ is empty.
    if (download_) download_->Abort("The download was cancelled.");
}

Result TWebUpdate::Verify() {
    if (!offer_ || packages_.size() != offer_->packages.size()) {
        return Result::Fail("The update was not downloaded. Nothing was installed.");
    }
    // Every package is checksummed before any extraction, so one bad package stops the install
    // before a staging folder is created.
    for (std::size_t i = 0; i < packages_.size(); ++i) {
        const Result result = CheckPackage(offer_->packages[i], packages_[i]);
        if (!result.ok) return result;
    }
    // staged_ is reset here and then shared by all packages, so a file name repeated across
    // packages is refused.
    staging_ = std::make_unique<Staging>(settings_.programFolder);
    staged_.clear();
    if (!staging_->valid()) return Result::Fail(staging_->refusal());
    for (std::size_t i = 0; i < packages_.size(); ++i) {
        const Result result =
            ExtractPackage(offer_->packages[i], packages_[i], staging_->path(), staged_);
        if (!result.ok) {
            staging_.reset();
            return result;
        }
    }
    return {};
}

Result TWebUpdate::Install() {
    // Needs a successful Verify. staging_ and packages_ are dropped whatever the result, so
    // installing again needs a new download and Verify.
    if (!staging_) return Result::Fail("The update was not verified. Nothing was installed.");
    QStringList executables;
    if (offer_) {
        // Collects the executables of every package of the offer.
        for (const PackageEntry& entry : offer_->packages) executables << entry.executables;
    }
    const Result result =
        InstallFiles(staging_->path(), staged_, settings_.programFolder, executables);
    staging_.reset();
    packages_.clear();
    return result;
}

bool TWebUpdate::Restart() {
    // Kept so the caller can ask later, through restartStarted, whether the new process was
    // started.
    restartStarted_ = StartNewProgram(settings_.programFile, settings_.programFolder);
    return restartStarted_;
}

}  // namespace vantrel::update
