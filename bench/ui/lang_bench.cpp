// Languages and the about box. Budgets (medians): one language switch, with every linked window
// re-applied and the caption recomposed, 10 ms; the about box from its creation to its first
// paint, 30 ms. Run like bench_ui's other benchmarks (offscreen platform).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "ui/dialogs/about_box.h"
#include "window_fixture.h"

namespace {

using namespace vantrel;

// Walks the six languages in an order that changes the named fonts at every German/English step.
constexpr int kOrder[] = {2, 3, 1, 4, 2, 5, 1, 6};

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shown and painted once, so the benchmarks time repaints, not the first paint.
struct ShownWindow : testing::WindowTest {
    ShownWindow() { QCoreApplication::processEvents(); }
};

void BM_LanguageSwitch(benchmark::State& state) {
    ShownWindow window;
    std::size_t step = 0;
    for (auto _ : state) {
        window.form->ActLanguageExecute(kOrder[step++ % std::size(kOrder)]);
    }
    if (window.dtm->siLangDispatcher.active() != kOrder[(step - 1) % std::size(kOrder)]) {
        state.SkipWithError("switch not made");
    }
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

// The same switch with the events it posts handled (relayout and repaint of the shown window).
void BM_LanguageSwitchRepainted(benchmark::State& state) {
    ShownWindow window;
    std::size_t step = 0;
    for (auto _ : state) {
        window.form->ActLanguageExecute(kOrder[step++ % std::size(kOrder)]);
        window.form->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LanguageSwitchRepainted)->Unit(benchmark::kMillisecond);

void BM_AboutBoxToFirstPaint(benchmark::State& state) {
    ShownWindow window;
    window.form->ActSpanishExecute();
    for (auto _ : state) {
        PaintWatch watch;
        auto box = std::make_unique<ui::TAboutBox>(window.dtm->siLangDispatcher);
        box->installEventFilter(&watch);
        box->show();
        while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        box.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AboutBoxToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
