// The whole-catalogue check, as the tests run it (all cores), and the grading of one puzzle.
#include <benchmark/benchmark.h>

#include "grader.h"
#include "verify.h"

namespace {

namespace cat = vantrel::catalogue;

void BM_VerifyCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        const cat::VerifyReport report = cat::VerifyCatalogue(VANTREL_PUZZLE_DIR);
        if (!report.faults.empty()) state.SkipWithError("the catalogue has faults");
    }
}
BENCHMARK(BM_VerifyCatalogue)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

void BM_GradeEasy0001(benchmark::State& state) {
    const cat::Grid puzzle = *cat::ParseLine(cat::kEasy0001);
    for (auto _ : state) benchmark::DoNotOptimize(cat::Grade(puzzle));
}
BENCHMARK(BM_GradeEasy0001);

}  // namespace

BENCHMARK_MAIN();
