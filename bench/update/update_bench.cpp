// What the program does before it extracts a downloaded 10 MB package: the control file's
// Ed25519 signature, then the package's size and SHA-256. Budget: 100 ms together.
// Also the update's share of the start-up work on the window's thread: sending the request as the
// loading dialog opens, and taking the answer at the end of FormCreate while a server that never
// answers still holds the request (abandoned), or with no host at all.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "update/control_file.h"
#include "update/package.h"
#include "update/web_update.h"

namespace {

using namespace vantrel::update;

struct Release {
    Release() : key(NewKeyPair()), package(10 * 1024 * 1024, '\0') {
        for (int i = 0; i < package.size(); ++i) package[i] = static_cast<char>((i * 2654435761u) >> 13);
        ControlFile control;
        control.version = VersionNumber::Parse("1.0.0.438").value();
        control.date = "13/12/2026";
        control.time = "14:30";
        control.packages.push_back({"vantrel-1.0.0.438.cab", package.size(), Sha256(package), package.size()});
        text = control.Signed(key);
    }
    KeyPair key;
    QByteArray package;
    QByteArray text;
};

const Release& TheRelease() {
    static const Release release;
    return release;
}

void BM_CheckTenMegabytePackage(benchmark::State& state) {
    const Release& release = TheRelease();
    for (auto _ : state) {
        const auto control = ControlFile::Read(release.text, release.key.publicKey);
        const Result result = CheckPackage(control->packages[0], release.package);
        if (!result.ok) state.SkipWithError("the package did not check out");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_CheckTenMegabytePackage)->Unit(benchmark::kMillisecond);

void BM_ControlFileSignature(benchmark::State& state) {
    const Release& release = TheRelease();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ControlFile::Read(release.text, release.key.publicKey));
    }
}
BENCHMARK(BM_ControlFileSignature)->Unit(benchmark::kMicrosecond);

// The window's share of a start-up check: create the check and send its request, let the event
// loop carry it to the server, then take the answer without waiting.
void StartUpCheck(benchmark::State& state, const QString& host) {
    vantrel::update::Settings settings;
    settings.host = host;
    settings.current = VersionNumber::Parse("1.0.0.437").value();
    for (auto _ : state) {
        TWebUpdate web(settings);
        web.StartCheck();
        state.PauseTiming();
        QEventLoop loop;  // the loading dialog's loop, which is not start-up work
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
        state.ResumeTiming();
        benchmark::DoNotOptimize(web.NewVersionAvailableNow());
    }
}

void BM_StartUpCheckStalledServer(benchmark::State& state) {
    QTcpServer silent;  // accepts and never answers
    silent.listen(QHostAddress::LocalHost);
    StartUpCheck(state, QString("127.0.0.1:%1").arg(silent.serverPort()));
}
BENCHMARK(BM_StartUpCheckStalledServer)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_StartUpCheckUnreachableHost(benchmark::State& state) {
    StartUpCheck(state, "10.255.255.1");
}
BENCHMARK(BM_StartUpCheckUnreachableHost)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_StartUpCheckNoHost(benchmark::State& state) {
    StartUpCheck(state, QString());
}
BENCHMARK(BM_StartUpCheckNoHost)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
