// One HTTP GET with the update's user agent, a limit on the bytes accepted, a watchdog that ends
// the transfer when nothing arrives for a while (connecting included), and a cap on its whole
// time, so a server that sends a byte now and then cannot hold it open.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace vantrel::update {

inline constexpr char kUserAgent[] = "TWebUpdate";

class HttpFetch : public QObject {
    Q_OBJECT
public:
    // Why a transfer failed, in the few kinds a player can tell apart.
    enum class Failure { None, NoConnection, NoAnswerInTime, ServerError, BadAnswer };

    HttpFetch(QNetworkAccessManager& network, const QUrl& url, qint64 maxBytes, int idleMs,
              int totalMs, QObject* parent = nullptr);
    ~HttpFetch() override;

    void Start();
    // Ends the transfer as failed with this message; done() follows.
    void Abort(const QString& message, Failure failure = Failure::NoConnection);

    bool finished() const { return finished_; }
    bool ok() const { return ok_; }
    const QByteArray& data() const { return data_; }
    QString error() const { return error_; }
    Failure failure() const { return failure_; }

signals:
    void progress(qint64 received, qint64 total);
    void done();

private:
    void ReadSome();
    void Finish();
    void End(bool ok, const QString& message, Failure failure = Failure::None);

    QNetworkAccessManager& network_;
    QUrl url_;
    qint64 maxBytes_;
    int idleMs_;
    int totalMs_;
    QPointer<QNetworkReply> reply_;
    QTimer idle_;
    QTimer total_;
    QByteArray data_;
    QString error_;
    Failure failure_ = Failure::None;
    bool finished_ = false;
    bool ok_ = false;
};

}  // namespace vantrel::update
