// Opening and closing a candidate panel, and toggling a mark: from the mouse event to the end
// of its handler, on a shown window (painting comes later, from the event loop). Budget: 1 ms
// each (median).
// Run: build/bench/ui/bench_candidates --benchmark_repetitions=15
//      --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QMouseEvent>
#include <chrono>

#include "ui/window/candidate_panels.h"
#include "window_fixture.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

// A shown window on Easy 1 in hints mode, with (1, 0), an empty cell, current.
class Window {
public:
    Window() : form_(window_.form) {
        window_.Load("Easy", 1);
        form_->cbHints->setChecked(true);
        form_->AdvStringGrid()->SetCurrent(1, 0);
        QCoreApplication::processEvents();
    }
    ui::TFormVantrel& form() { return *form_; }
    QWidget* panel() { return form_->Candidates()->Panel(1, 0); }

    // One press and release, as the system delivers them to the widget under the pointer.
    static void Click(QWidget* widget, const QPoint& at) {
        const QPointF global = widget->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
    // A click into the current cell's margin: the grid's select-cell event toggles its panel.
    void ClickMargin(int c = 1, int r = 0) {
        Click(form_->AdvStringGrid(), ui::BoardGrid::CellRect(c, r).topLeft() + QPoint(3, 3));
    }
    // Makes (c, r) current without opening the panel of the cell left.
    void MoveTo(int c, int r) {
        form_->cbHints->setChecked(false);
        form_->AdvStringGrid()->SetCurrent(c, r);
        form_->cbHints->setChecked(true);
        QCoreApplication::processEvents();
    }

private:
    testing::WindowTest window_;
    std::unique_ptr<ui::TFormVantrel>& form_;
};

// Times the margin click that leaves the panel `open`; the click back is not timed.
void PanelClick(benchmark::State& state, bool open) {
    Window window;
    for (auto _ : state) {
        if (window.panel()->isHidden() != open) window.ClickMargin();
        QCoreApplication::processEvents();  // paint the last change, outside the timing
        const auto start = Clock::now();
        window.ClickMargin();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (window.panel()->isHidden() == open) state.SkipWithError("panel did not toggle");
}

void BM_OpenPanel(benchmark::State& state) {
    PanelClick(state, true);
}
BENCHMARK(BM_OpenPanel)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ClosePanel(benchmark::State& state) {
    PanelClick(state, false);
}
BENCHMARK(BM_ClosePanel)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first opening of a cell's panel, which makes the panel with its nine marks: each
// iteration opens one never opened before, on a fresh window once the empty cells run out.
void BM_FirstOpenOfAPanel(benchmark::State& state) {
    std::unique_ptr<Window> window;
    std::vector<QPoint> unopened;
    for (auto _ : state) {
        if (unopened.empty()) {
            window = std::make_unique<Window>();
            for (int c = 0; c < 9; ++c)
                for (int r = 0; r < 9; ++r)
                    if (window->form().game().origboard()[c + 1][r + 1].Value == 0)
                        unopened.emplace_back(c, r);
        }
        const QPoint cell = unopened.back();
        unopened.pop_back();
        window->MoveTo(cell.x(), cell.y());
        const auto start = Clock::now();
        window->ClickMargin(cell.x(), cell.y());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (window->form().Candidates()->Panel(cell.x(), cell.y())->isHidden()) {
            state.SkipWithError("panel did not open");
            break;
        }
    }
}
BENCHMARK(BM_FirstOpenOfAPanel)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ToggleMark(benchmark::State& state) {
    Window window;
    window.ClickMargin();
    auto* mark = qobject_cast<QToolButton*>(window.form().Candidates()->Named("tb10_4"));
    const bool before = window.form().Candidates()->IsMarked(mark);
    std::int64_t clicks = 0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        Window::Click(mark, mark->rect().center());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ++clicks;
    }
    if (window.form().Candidates()->IsMarked(mark) != (before != (clicks % 2 == 1))) {
        state.SkipWithError("mark did not toggle on every click");
    }
}
BENCHMARK(BM_ToggleMark)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
