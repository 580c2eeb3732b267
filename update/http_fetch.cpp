// The watchdog restarts on every byte received, so a slow but steady server is served while a
// stalled one is dropped; the cap never restarts. Messages name what the player can act on,
// never internals.
#include "http_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vantrel::update {

HttpFetch::HttpFetch(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes, int idleMs,
                     int totalMs, QObject* parent)
    : QObject(parent),
      network_(network),
      url_(url),
      maxBytes_(maxBytes),
      idleMs_(idleMs),
      totalMs_(totalMs) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMs_);
    connect(&idle_, &QTimer::timeout, this, [this] {
        Abort(QString("The update server did not answer within %1 seconds.")
                  .arg((idleMs_ + 999) / 1000),
              Failure::NoAnswerInTime);
    });
    total_.setSingleShot(true);
    total_.setInterval(totalMs_);
    connect(&total_, &QTimer::timeout, this, [this] {
        Abort(QString("The update server did not send everything within %1 seconds.")
                  .arg((totalMs_ + 999) / 1000),
              Failure::NoAnswerInTime);
    });
}

HttpFetch::~HttpFetch() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void HttpFetch::Start() {
    QNetworkRequest request(url_);
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(idleMs_);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpFetch::ReadSome);
    connect(reply_, &QNetworkReply::finished, this, &HttpFetch::Finish);
    idle_.start();
    total_.start();
}

void HttpFetch::Abort(const QString& message, Failure failure) {
    if (finished_) return;
    End(false, message, failure);
}

void HttpFetch::ReadSome() {
    if (finished_ || !reply_) return;
    idle_.start();
    data_ += reply_->readAll();
    if (data_.size() > maxBytes_) {
        Abort("The update server sent more data than announced.", Failure::BadAnswer);
        return;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    emit progress(data_.size(), length.isValid() ? length.toLongLong() : -1);
}

void HttpFetch::Finish() {
    if (finished_ || !reply_) return;
    ReadSome();
    if (finished_) return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply_->error();
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        End(false,
            QString("The update server did not answer within %1 seconds.")
                .arg((idleMs_ + 999) / 1000),
            Failure::NoAnswerInTime);
    } else if (status != 0 && status != 200) {
        End(false, QString("The update server answered with HTTP status %1.").arg(status),
            Failure::ServerError);
    } else if (error != QNetworkReply::NoError) {
        End(false, "The transfer from the update server failed: " + reply_->errorString(),
            Failure::NoConnection);
    } else if (status != 200) {
        End(false, "The update server gave no valid answer.", Failure::BadAnswer);
    } else {
        End(true, {});
    }
}

void HttpFetch::End(bool ok, const QString& message, Failure failure) {
    finished_ = true;
    ok_ = ok;
    error_ = message;
    failure_ = failure;
    idle_.stop();
    total_.stop();
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
    }
    if (!ok) data_.clear();
    emit done();
}

}  // namespace vantrel::update
