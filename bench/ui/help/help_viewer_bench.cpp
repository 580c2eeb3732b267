// The help viewer on the shipped English document, through the main window's help action.
// Budgets (medians): help action to the first page fully painted 150 ms; a page change to the new
// page painted 40 ms; resident memory while open at most 40 MB above the main window alone and
// within 5 MB of it after closing; scrolling through all pages at zoom 3 with no frame over
// 50 ms. Prints one line per figure.
// Run: QT_QPA_PLATFORM=offscreen build/bench/ui/bench_help_viewer [open|pages|memory|scroll] [N]
// (bench/ui/help/help_viewer.sh runs every part, each opening in a fresh process as well).
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "ui/application.h"
#include "ui/help/help_window.h"
#include "ui/help/pdf_page_view.h"
#include "ui/help/pdf_document.h"
#include "window_fixture.h"

namespace {

using namespace vantrel;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Done>
void SpinUntil(Done done) {
    for (int i = 0; i < 1000 && !done(); ++i) Spin(5);
}

// Watches the paints of the page area: times each one, and notes when one paints the current
// page from its rendering (every visible tile ready when the paint starts).
class PaintClock : public QObject {
public:
    std::function<void()> onFullPaint;
    std::vector<double> frames;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (inside_ || event->type() != QEvent::Paint) return false;
        auto* pages = qobject_cast<ui::PdfPageView*>(watched->parent());
        if (pages == nullptr || watched != pages->viewport()) return false;
        const bool full = pages->Settled() && !pages->Layout().pages.empty();
        QElapsedTimer frame;
        frame.start();
        inside_ = true;
        QCoreApplication::sendEvent(watched, event);  // the real paint, timed
        inside_ = false;
        frames.push_back(frame.nsecsElapsed() / 1e6);
        if (full && onFullPaint) onFullPaint();
        return true;
    }

private:
    bool inside_ = false;
};

// The test fixture's window, with the English help document in its work folder.
struct MainWindow : testing::WindowTest {
    MainWindow() {
        QDir(folder.path()).mkdir("&");
        QFile::copy(QString(VANTREL_HELP_PDF_DIR) + "/English.pdf",
                    folder.filePath("&/English.pdf"));
        form->ActLanguageExecute(lang::kEnglish);
        form->workFolder = folder.filePath("&");
        Spin(200);
    }
};

// Opens the help with F1's action; `work` runs once the first page is fully painted, with the
// milliseconds that took, and closes the window when it returns.
void WithViewer(MainWindow& game, const std::function<void(ui::TViewPDF&, double)>& work) {
    PaintClock clock;
    qApp->installEventFilter(&clock);
    QElapsedTimer opening;
    bool done = false;
    clock.onFullPaint = [&] {
        if (done) return;
        done = true;
        const double ms = opening.nsecsElapsed() / 1e6;
        QTimer::singleShot(0, [&, ms] {
            qApp->removeEventFilter(&clock);
            work(*ui::ViewPDF, ms);
            ui::ViewPDF->reject();
        });
    };
    opening.start();
    game.form->ActionHelpExecute();
    qApp->removeEventFilter(&clock);
}

void Open(MainWindow& game, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        WithViewer(game, [&](ui::TViewPDF&, double ms) { times.push_back(ms); });
        Spin(50);
    }
    std::printf("open: first %.1f ms, median of %d %.1f ms (budget 150)\n", times.front(), runs,
                Median(times));
}

// Page changes with the next and previous buttons, timed to the paint that shows the new page
// from its rendering; `settle` waits for the pages ahead to be rendered first.
void Pages(MainWindow& game, bool settle) {
    WithViewer(game, [&](ui::TViewPDF& view, double) {
        ui::PdfPageView* pages = view.AdvPDFViewer->Pages();
        std::vector<double> times;
        PaintClock clock;
        QElapsedTimer change;
        bool shown = false;
        clock.onFullPaint = [&] {
            if (!shown) times.push_back(change.nsecsElapsed() / 1e6);
            shown = true;
        };
        pages->viewport()->installEventFilter(&clock);
        for (int step = 0; step < 10; ++step) {
            if (settle) Spin(1500);
            shown = false;
            change.start();
            (step < 5 ? view.sbNext : view.sbPrevious)->click();
            SpinUntil([&] { return shown; });
        }
        std::printf("page change (%s): median %.1f ms, worst %.1f ms (budget 40)\n",
                    settle ? "pages ahead rendered" : "at once", Median(times),
                    *std::max_element(times.begin(), times.end()));
    });
}

void Memory(MainWindow& game) {
    const double alone = ResidentMb();
    double open = 0;
    WithViewer(game, [&](ui::TViewPDF&, double) {
        Spin(3000);  // thumbnails and pages ahead rendered
        open = ResidentMb();
    });
    Spin(500);
    const double after = ResidentMb();
    std::printf(
        "memory: main window %.1f MB, viewer open +%.1f MB (budget 40), after closing "
        "+%.1f MB (budget 5)\n",
        alone, open - alone, after - alone);
}

void Scroll(MainWindow& game) {
    WithViewer(game, [&](ui::TViewPDF& view, double) {
        const double before = ResidentMb();
        view.JvSpinEdit->setValue(3);
        ui::PdfPageView* pages = view.AdvPDFViewer->Pages();
        PaintClock clock;
        pages->viewport()->installEventFilter(&clock);
        QScrollBar* bar = pages->verticalScrollBar();
        double peak = before;
        for (int y = 0; y <= bar->maximum(); y += 60) {  // a wheel notch, at 60 frames a second
            bar->setValue(y);
            Spin(16);
            peak = std::max(peak, ResidentMb());
        }
        std::printf(
            "zoom 3 scroll: %zu frames, median %.2f ms, worst %.2f ms (budget 50); "
            "memory +%.1f MB over the open viewer at its peak\n",
            clock.frames.size(), Median(clock.frames),
            *std::max_element(clock.frames.begin(), clock.frames.end()), peak - before);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    ui::PdfDocument::ModuleFolders() = {QStringLiteral(VANTREL_DIST_DIR "/pdf")};
    const QString part = argc > 1 ? argv[1] : "all";
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 15;
    MainWindow game;
    if (part == "memory") {
        Memory(game);  // first, in a process of its own for clean figures
        return 0;
    }
    if (part == "open" || part == "all") Open(game, runs);
    if (part == "pages" || part == "all") {
        Pages(game, true);
        Pages(game, false);
    }
    if (part == "scroll" || part == "all") Scroll(game);
    return 0;
}
