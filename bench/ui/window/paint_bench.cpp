// The whole window painted again, as on its first paint after the caches were warmed off screen,
// at the screen's pixel ratio 1 and 2. The second tells what a high-density screen adds to the
// paint itself.
// Run: build/bench/ui/bench_ui --benchmark_filter=WholeWindow
#include <benchmark/benchmark.h>

#include <QImage>

#include "window_fixture.h"

namespace {

using namespace vantrel;

void BM_WholeWindowPaint(benchmark::State& state) {
    testing::WindowTest window;
    window.Load("Easy", 1);
    ui::TFormVantrel& form = *window.form;
    const qreal ratio = static_cast<qreal>(state.range(0));
    QImage image(form.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    form.render(&image);  // warm, as start-up does off screen
    for (auto _ : state) {
        form.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WholeWindowPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
