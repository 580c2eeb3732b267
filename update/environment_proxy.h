// The update's proxy comes from the environment (http_proxy, all_proxy, no_proxy), as for curl
// and wget. The toolkit's own reading of the desktop's settings keeps a thread alive for the
// rest of the game, and the update needs it for a few seconds at most.
#pragma once

#include <QNetworkProxyFactory>
#include <functional>

namespace vantrel::update {

class EnvironmentProxy : public QNetworkProxyFactory {
public:
    using Lookup = std::function<QByteArray(const char* name)>;
    // The lookup reads a variable; tests give their own.
    explicit EnvironmentProxy(Lookup lookup = qgetenv);

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;

private:
    QByteArray Variable(const char* lower, const char* upper) const;
    bool Excluded(const QString& host) const;

    Lookup lookup_;
};

}  // namespace vantrel::update
