// One accepted key entry without painting: move test, store, analysis and the solved-count
// query, through the window's own key handler. Budget: 100 us (median).
// Run: QT_QPA_PLATFORM=offscreen build/bench/ui/bench_ui --benchmark_repetitions=15
//      --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "engine/clock.h"
#include "storage/new_database.h"
#include "ui/application.h"
#include "ui/form_vantrel.h"

namespace {

using namespace vantrel;

void BM_AcceptedKeyEntry(benchmark::State& state) {
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("levels.db").toStdString();
    storage::WriteNewGameDatabase(file);
    ui::TDtM dtm(file);
    SystemTimeSource time;
    ui::TFormVantrel form(dtm, time);  // never shown, so nothing paints
    form.lblLevel->setText("Easy");
    form.LMDSpinEditChange();
    form.AdvStringGrid()->SetCurrent(1, 0);  // 8 is a safe candidate there
    for (auto _ : state) {
        form.AdvStringGridKeyPress('8');
        state.PauseTiming();
        form.game().board[2][1].Value = 0;
        form.game().AnalyseBoard(false);
        state.ResumeTiming();
    }
    if (form.game().board[2][1].Value != 0) state.SkipWithError("entry not undone");
}
BENCHMARK(BM_AcceptedKeyEntry);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::ui::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
