// One accepted key entry without painting: move test, store, analysis and the solved-count
// query, through the window's own key handler. Budget: 100 us (median).
// Run: build/bench/ui/bench_ui --benchmark_repetitions=15
//      --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include "window_fixture.h"

namespace {

using namespace vantrel;

void BM_AcceptedKeyEntry(benchmark::State& state) {
    testing::WindowTest window;
    window.form->hide();  // so nothing paints
    window.Load("Easy", 1);
    ui::TFormVantrel& form = *window.form;
    form.AdvStringGrid()->SetCurrent(1, 0);  // 8 is a safe candidate there
    for (auto _ : state) {
        form.AdvStringGridKeyPress('8');
        state.PauseTiming();
        form.game().Enter(2, 1, U' ');
        state.ResumeTiming();
    }
    if (form.game().board()[2][1].Value != 0) state.SkipWithError("entry not undone");
}
BENCHMARK(BM_AcceptedKeyEntry);

}  // namespace
