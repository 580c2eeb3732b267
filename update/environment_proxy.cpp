// A proxy named as "host:port" or "scheme://user:password@host:port"; the machine itself and
// the hosts of no_proxy ("*", names, ".suffixes") are reached directly.
#include "update/environment_proxy.h"

#include <QHostAddress>
#include <QUrl>

namespace vantrel::update {

EnvironmentProxy::EnvironmentProxy(Lookup lookup) : lookup_(std::move(lookup)) {}

QByteArray EnvironmentProxy::Variable(const char* lower, const char* upper) const {
    QByteArray value = lookup_(lower);
    if (value.isEmpty() && upper) value = lookup_(upper);
    return value.trimmed();
}

bool EnvironmentProxy::Excluded(const QString& host) const {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        QHostAddress(host).isLoopback()) {
        return true;
    }
    const QString list = QString::fromLocal8Bit(Variable("no_proxy", "NO_PROXY"));
    for (QString entry : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        if (entry == QLatin1String("*")) return true;
        if (entry.startsWith(QLatin1Char('.'))) entry.remove(0, 1);
        if (entry.isEmpty()) continue;
        if (host.compare(entry, Qt::CaseInsensitive) == 0 ||
            host.endsWith(QLatin1Char('.') + entry, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

QList<QNetworkProxy> EnvironmentProxy::queryProxy(const QNetworkProxyQuery& query) {
    const QNetworkProxy direct(QNetworkProxy::NoProxy);
    if (Excluded(query.peerHostName())) return {direct};
    // Upper-case HTTP_PROXY is left alone: it can come from a request's header in a CGI world.
    const bool secure = query.protocolTag() == QLatin1String("https");
    QByteArray value = secure ? Variable("https_proxy", "HTTPS_PROXY") : Variable("http_proxy", nullptr);
    if (value.isEmpty()) value = Variable("all_proxy", "ALL_PROXY");
    if (value.isEmpty()) return {direct};
    if (!value.contains("://")) value.prepend("http://");
    const QUrl url(QString::fromLocal8Bit(value));
    const bool socks = url.scheme().startsWith(QLatin1String("socks"));
    if (!url.isValid() || url.host().isEmpty() ||
        !(socks || url.scheme() == QLatin1String("http"))) {
        return {direct};
    }
    const auto type = socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy;
    return {QNetworkProxy(type, url.host(), static_cast<quint16>(url.port(socks ? 1080 : 80)),
                          url.userName(), url.password())};
}

}  // namespace vantrel::update
