// Budgets (medians): AnalyseBoard at most 2 us, MoveIsSafe at most 6 us.
// Also timed: the parse, and the catalogue look-up a load does before it.
// Run: build/bench/engine/bench_engine --benchmark_repetitions=15
// --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include "engine/analysis.h"
#include "engine/catalogue.h"
#include "engine/puzzle_text.h"
#include "fixtures.h"

namespace {

using namespace vantrel;

void BM_AnalyseBoard_Easy0001(benchmark::State& state) {
    TBoard board = testing::Easy0001();
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseBoard(board));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AnalyseBoard_Easy0001);

void BM_AnalyseBoard_Empty(benchmark::State& state) {
    TBoard board{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseBoard(board));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AnalyseBoard_Empty);

// (2,1) of easy0001: 8 is a candidate and is accepted; 6 is not and is refused at once.
void BM_MoveIsSafe(benchmark::State& state) {
    TBoard board = testing::Easy0001();
    AnalyseBoard(board);
    const int digit = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoveIsSafe(board, 2, 1, digit));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MoveIsSafe)->Arg(8)->Arg(6)->ArgName("digit");

void BM_ParsePuzzleText(benchmark::State& state) {
    TBoard board{};
    for (auto _ : state) {
        ParsePuzzleText(testing::kEasy0001, board);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ParsePuzzleText);

// What a load reads: the look-up by name and the parse of its text.
void BM_LookUpAndParse(benchmark::State& state) {
    TBoard board{};
    for (auto _ : state) {
        ParsePuzzleText(*FindPuzzleText("hard0012"), board);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LookUpAndParse);

}  // namespace

BENCHMARK_MAIN();
