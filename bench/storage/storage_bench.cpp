// Budgets (medians): solved count 100 us, puzzle look-up 20 us, recording a solution 2 ms with
// its commit to disk. The database is the shipped one, in a folder on the temporary disk.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/game_db.h"
#include "storage/new_database.h"
#include "temp_folder.h"

namespace {

constexpr std::array<const char*, 4> kLevels{"Easy", "Medium", "Difficult", "Extreme"};

// A shipped database with the first solvedCount puzzles solved.
struct Fixture {
    explicit Fixture(int solvedCount) : file(folder / "levels.db") {
        vantrel::storage::WriteNewGameDatabase(file);
        vantrel::storage::GameDb db(file);
        for (int i = 0; i < solvedCount; ++i) {
            db.RecordSolution(kLevels[i / 2000], i % 2000 + 1, std::chrono::seconds(100));
        }
    }
    storage_test::TempFolder folder;
    std::filesystem::path file;
};

void BM_CountSolved(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)));
    vantrel::storage::GameDb db(fixture.file);
    for (auto _ : state) benchmark::DoNotOptimize(db.CountSolved());
}
BENCHMARK(BM_CountSolved)->Arg(0)->Arg(100)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void BM_FindPuzzle(benchmark::State& state) {
    Fixture fixture(1000);
    vantrel::storage::GameDb db(fixture.file);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.FindPuzzle(kLevels[i % 4], (i * 7919) % 2000 + 1));
        ++i;
    }
}
BENCHMARK(BM_FindPuzzle)->Unit(benchmark::kMicrosecond);

// Every call writes: each solution beats the previous time of its puzzle.
void BM_RecordSolution(benchmark::State& state) {
    Fixture fixture(0);
    vantrel::storage::GameDb db(fixture.file);
    long long i = 0;
    for (auto _ : state) {
        const auto elapsed = std::chrono::milliseconds(80'000'000 - i * 1'000);
        benchmark::DoNotOptimize(db.RecordSolution(kLevels[i % 4], i % 2000 + 1, elapsed));
        ++i;
    }
}
BENCHMARK(BM_RecordSolution)->Unit(benchmark::kMicrosecond);

// Deciphering the shipped database, as at every start.
void BM_CipherDatabase(benchmark::State& state) {
    Fixture fixture(0);
    const auto out = fixture.folder / "levels.dll";
    for (auto _ : state) {
        vantrel::storage::CipherFile(fixture.file, out, vantrel::storage::DatabaseFile().password,
                                     true);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(fixture.file)));
}
BENCHMARK(BM_CipherDatabase)->Unit(benchmark::kMicrosecond);

// Opening, as start-up does twice (the leftover test and the connection): the integrity check
// reads every page.
void BM_OpenGameDb(benchmark::State& state) {
    Fixture fixture(1000);
    for (auto _ : state) {
        vantrel::storage::GameDb db(fixture.file);
        benchmark::DoNotOptimize(&db);
    }
}
BENCHMARK(BM_OpenGameDb)->Unit(benchmark::kMicrosecond);

// Taking the database from the open connection and protecting it, as the exit does.
void BM_SnapshotDatabase(benchmark::State& state) {
    Fixture fixture(1000);
    vantrel::storage::GameDb db(fixture.file);
    for (auto _ : state) benchmark::DoNotOptimize(db.Snapshot());
}
BENCHMARK(BM_SnapshotDatabase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
