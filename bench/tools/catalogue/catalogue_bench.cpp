// The whole-catalogue check, as the tests run it (all cores), the grading and rating of one
// puzzle, and the rating of the whole catalogue as `grade` and `order` do it.
#include <benchmark/benchmark.h>

#include "engine/logic/grader.h"
#include "level_ratings.h"
#include "engine/logic/rating.h"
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

// The last Extreme puzzle rates highest: the longest path of assumptions in the catalogue.
void BM_RateHardestExtreme(benchmark::State& state) {
    const cat::Grid puzzle = cat::ReadLevelFile(VANTREL_PUZZLE_DIR, 3)[cat::kBaseCount - 1];
    for (auto _ : state) benchmark::DoNotOptimize(cat::Rate(puzzle));
}
BENCHMARK(BM_RateHardestExtreme)->Unit(benchmark::kMillisecond);

void BM_RateCatalogue(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(cat::RateLevels(VANTREL_PUZZLE_DIR));
}
BENCHMARK(BM_RateCatalogue)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
