// What the program does before it extracts a downloaded 10 MB package: the control file's
// Ed25519 signature, then the package's size and SHA-256. Budget: 100 ms together.
#include <benchmark/benchmark.h>

#include "update/control_file.h"
#include "update/package.h"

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

}  // namespace

BENCHMARK_MAIN();
