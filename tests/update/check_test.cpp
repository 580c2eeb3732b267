// NewVersionAvailable against a real server on 127.0.0.1: only a signed, newer offer counts;
// every failure of the server or the text is a plain "no".
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "update/web_update.h"
#include "update_server.h"

namespace vantrel::update {
namespace {

using testing::UpdateServer;

// Runs the check with a guard: a check that hangs fails the test instead of the whole run.
bool Check(TWebUpdate& web) {
    bool answered = false;
    bool result = false;
    QTimer::singleShot(0, [&] {
        result = web.NewVersionAvailable();
        answered = true;
    });
    QEventLoop loop;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&web, &TWebUpdate::checkFinished, &loop, [&] {
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    guard.start(20000);
    while (!answered && guard.isActive()) loop.exec();
    EXPECT_TRUE(answered) << "the check did not end";
    return result;
}

TEST(NewVersionAvailable, OnlyASignedNewerVersionCounts) {
    struct Case {
        const char* what;
        const char* version;
        QByteArray mode;
        bool breakSignature;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"newer", "1.0.0.438", "serve", false, true},
        {"newer major", "2.0.0.0", "serve", false, true},
        {"equal", "1.0.0.437", "serve", false, false},
        {"older", "1.0.0.436", "serve", false, false},
        {"older minor", "0.9.9.999", "serve", false, false},
        {"bad signature", "1.0.0.438", "serve", true, false},
        {"not found", "1.0.0.438", "status 404", false, false},
        {"server error", "1.0.0.438", "status 500", false, false},
        {"dropped connection", "1.0.0.438", "drop", false, false},
        {"stalled in the body", "1.0.0.438", "stall-body", false, false},
        {"stalled before answering", "1.0.0.438", "stall", false, false},
    };
    QTemporaryDir program;
    for (const Case& c : cases) {
        UpdateServer server;
        server.Publish(c.version, {{"mylogo.png", "new logo"}});
        if (c.breakSignature) {
            QFile file(server.root() + "/wuVantrel/Vantrel.INF");
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QByteArray text = file.readAll();
            text.replace("Time=14:30", "Time=14:31");
            server.Write("wuVantrel/Vantrel.INF", text);
        }
        server.SetMode(c.mode);
        // A short wait where the server stalls; the full one elsewhere, so a slow machine
        // cannot turn an answer into a timeout.
        const bool stalls = c.mode.startsWith("stall");
        TWebUpdate web(server.SettingsFor(program.path(), stalls ? 1000 : 5000));
        EXPECT_EQ(Check(web), c.expected) << c.what;
        EXPECT_EQ(web.Offer().has_value(), c.expected) << c.what;
        const QStringList requests = server.Requests();
        ASSERT_EQ(requests.size(), 1) << c.what;
        EXPECT_EQ(requests[0], "/wuVantrel/Vantrel.INF TWebUpdate") << c.what;
    }
}

// A server that sends a byte now and then never lets the idle watchdog fire; the cap on the
// whole check ends it, as no answer in time.
TEST(NewVersionAvailable, ControlFileSentByteByByteIsCutAtTheCap) {
    UpdateServer server;
    server.Publish("1.0.0.438", {{"mylogo.png", "new logo"}});
    server.SetMode("trickle 0.2");
    QTemporaryDir program;
    Settings settings = server.SettingsFor(program.path(), 2000);
    settings.checkTotalMs = 1500;
    TWebUpdate web(settings);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Check(web));
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(web.CheckFailure(), HttpFetch::Failure::NoAnswerInTime);
}

TEST(NewVersionAvailable, GarbageOrOversizedTextIsNoOffer) {
    QTemporaryDir program;
    for (const QByteArray& text :
         {QByteArray("<html>hello</html>"), QByteArray(), QByteArray(200 * 1024, 'x')}) {
        UpdateServer server;
        server.Write("wuVantrel/Vantrel.INF", text);
        TWebUpdate web(server.SettingsFor(program.path(), 2000));
        EXPECT_FALSE(Check(web)) << text.size();
    }
}

TEST(NewVersionAvailable, NoServerListeningIsNoOffer) {
    // A port that was free a moment ago: the connection is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QTemporaryDir program;
    UpdateServer unused;
    Settings settings = unused.SettingsFor(program.path(), 2000);
    settings.host = QString("127.0.0.1:%1").arg(port);
    TWebUpdate web(settings);
    EXPECT_FALSE(Check(web));
}

TEST(NewVersionAvailable, EmptyHostAsksNoOneAndAnswersAtOnce) {
    UpdateServer server;
    server.Publish("1.0.0.438", {{"mylogo.png", "new logo"}});
    QTemporaryDir program;
    Settings settings = server.SettingsFor(program.path());
    settings.host.clear();
    TWebUpdate web(settings);
    web.StartCheck();
    EXPECT_TRUE(web.checkDone());
    EXPECT_FALSE(web.NewVersionAvailableNow());
    EXPECT_FALSE(web.NewVersionAvailable());
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST(NewVersionAvailable, StartUpAnswerNeverWaitsForARunningCheck) {
    UpdateServer server;
    server.Publish("1.0.0.438", {{"mylogo.png", "new logo"}});
    server.SetMode("stall");
    QTemporaryDir program;
    TWebUpdate web(server.SettingsFor(program.path()));
    web.StartCheck();
    EXPECT_FALSE(web.checkDone());
    EXPECT_FALSE(web.NewVersionAvailableNow());
    EXPECT_TRUE(web.checkDone());
}

TEST(NewVersionAvailable, StartUpAnswerReadyAfterTheCheckArrived) {
    UpdateServer server;
    server.Publish("1.0.0.438", {{"mylogo.png", "new logo"}});
    QTemporaryDir program;
    TWebUpdate web(server.SettingsFor(program.path()));
    QEventLoop loop;
    QObject::connect(&web, &TWebUpdate::checkFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    web.StartCheck();
    loop.exec();
    EXPECT_TRUE(web.NewVersionAvailableNow());
}

// Threads of this process whose name starts with one of the network's.
QStringList NetworkThreads() {
    QStringList names;
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (!comm.open(QIODevice::ReadOnly)) continue;
        const QString name = QString::fromUtf8(comm.readAll()).trimmed();
        if (name.startsWith("QNetworkAccess") || name.startsWith("QLibProxy")) names << name;
    }
    return names;
}

// A game left open for hours keeps no thread of the check: it ends with the answer.
TEST(NewVersionAvailable, TheNetworkThreadsEndWithTheCheck) {
    UpdateServer server;
    server.Publish("1.0.0.438", {{"mylogo.png", "new logo"}});
    QTemporaryDir program;
    TWebUpdate web(server.SettingsFor(program.path()));
    bool sawThreads = false;
    QObject::connect(&web, &TWebUpdate::checkFinished, [&] { sawThreads = !NetworkThreads().isEmpty(); });
    EXPECT_TRUE(Check(web));
    EXPECT_TRUE(sawThreads) << "the check ran without a network thread: nothing was shown";
    QElapsedTimer waited;
    waited.start();
    while (!NetworkThreads().isEmpty() && waited.elapsed() < 10000) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEventLoop().processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(NetworkThreads().join(", ").toStdString(), "");
    EXPECT_TRUE(web.Offer().has_value());  // the answer outlives the network
}

}  // namespace
}  // namespace vantrel::update
