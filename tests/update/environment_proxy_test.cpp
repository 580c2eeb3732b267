// The update's proxy from the environment: which variable wins, what is reached directly, and
// that a damaged value means no proxy rather than a wrong one.
#include <QNetworkProxyQuery>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "update/environment_proxy.h"

namespace vantrel::update {
namespace {

// Each case gives a fixed set of variables, a URL to ask about, and the one proxy expected. Host,
// port and user are checked only when a proxy is expected.
TEST(EnvironmentProxy, ChoosesFromTheVariables) {
    struct Case {
        const char* what;
        std::map<std::string, QByteArray> variables;
        const char* url;
        QNetworkProxy::ProxyType type;
        const char* host;
        int port;
        const char* user;
    };
    // From the cases, only lower-case http_proxy counts, while ALL_PROXY and NO_PROXY are read in
    // upper case. An https URL takes https_proxy over http_proxy, a missing port becomes 80, and
    // an unknown scheme or an empty host gives no proxy. In no_proxy, entries are comma-separated
    // and trimmed, a leading dot matches as a name suffix (".example.org" covers
    // update.example.org but "ample.org" does not), and "*" covers every host.
    const std::vector<Case> cases = {
        {"nothing set", {}, "http://update.example.org/x", QNetworkProxy::NoProxy, "", 0, ""},
        {"bare host and port", {{"http_proxy", "proxy.lan:3128"}}, "http://update.example.org/x",
         QNetworkProxy::HttpProxy, "proxy.lan", 3128, ""},
        {"with scheme and login", {{"http_proxy", "http://ann:pw@proxy.lan:8080/"}},
         "http://update.example.org/x", QNetworkProxy::HttpProxy, "proxy.lan", 8080, "ann"},
        {"no port", {{"http_proxy", "proxy.lan"}}, "http://update.example.org/x",
         QNetworkProxy::HttpProxy, "proxy.lan", 80, ""},
        {"all_proxy as fallback", {{"ALL_PROXY", "socks5://gate:1081"}},
         "http://update.example.org/x", QNetworkProxy::Socks5Proxy, "gate", 1081, ""},
        {"http_proxy before all_proxy", {{"http_proxy", "a:1"}, {"all_proxy", "b:2"}},
         "http://update.example.org/x", QNetworkProxy::HttpProxy, "a", 1, ""},
        {"upper-case HTTP_PROXY ignored", {{"HTTP_PROXY", "evil:1"}},
         "http://update.example.org/x", QNetworkProxy::NoProxy, "", 0, ""},
        {"https has its own", {{"http_proxy", "a:1"}, {"https_proxy", "s:3"}},
         "https://update.example.org/x", QNetworkProxy::HttpProxy, "s", 3, ""},
        {"unknown scheme", {{"http_proxy", "ftp://p:21"}}, "http://update.example.org/x",
         QNetworkProxy::NoProxy, "", 0, ""},
        {"no host", {{"http_proxy", "http://:3128"}}, "http://update.example.org/x",
         QNetworkProxy::NoProxy, "", 0, ""},
        {"no_proxy names the host", {{"http_proxy", "a:1"}, {"no_proxy", "x.org,update.example.org"}},
         "http://update.example.org/x", QNetworkProxy::NoProxy, "", 0, ""},
        {"no_proxy suffix", {{"http_proxy", "a:1"}, {"NO_PROXY", " .example.org "}},
         "http://update.example.org/x", QNetworkProxy::NoProxy, "", 0, ""},
        {"no_proxy suffix is not a substring", {{"http_proxy", "a:1"}, {"no_proxy", "ample.org"}},
         "http://update.example.org/x", QNetworkProxy::HttpProxy, "a", 1, ""},
        {"no_proxy star", {{"http_proxy", "a:1"}, {"no_proxy", "*"}},
         "http://update.example.org/x", QNetworkProxy::NoProxy, "", 0, ""},
        {"the machine itself", {{"http_proxy", "a:1"}}, "http://127.0.0.1:8080/x",
         QNetworkProxy::NoProxy, "", 0, ""},
        {"localhost", {{"http_proxy", "a:1"}}, "http://localhost/x", QNetworkProxy::NoProxy, "",
         0, ""},
    };
    for (const Case& c : cases) {
        // Variables come through this lookup instead of the process environment, so the real
        // environment neither affects nor is changed by a case. A name missing from the map
        // returns an empty QByteArray, which the "nothing set" case shows is read as unset.
        EnvironmentProxy factory([&](const char* name) {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? QByteArray() : found->second;
        });
        // queryProxy returns a list. Exactly one entry is expected, and it is NoProxy whenever the
        // host is reached directly or the value is damaged.
        const QList<QNetworkProxy> proxies = factory.queryProxy(QNetworkProxyQuery(QUrl(c.url)));
        ASSERT_EQ(proxies.size(), 1) << c.what;
        const QNetworkProxy& proxy = proxies.front();
        EXPECT_EQ(proxy.type(), c.type) << c.what;
        // A NoProxy entry carries no host, port or user worth comparing.
        if (c.type == QNetworkProxy::NoProxy) continue;
        EXPECT_EQ(proxy.hostName(), c.host) << c.what;
        EXPECT_EQ(proxy.port(), c.port) << c.what;
        EXPECT_EQ(proxy.user(), c.user) << c.what;
    }
}

}  // namespace
}  // namespace vantrel::update
