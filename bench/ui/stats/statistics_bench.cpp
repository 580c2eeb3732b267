// The statistics window through the main window's Ctrl+T: from the key to the window shown with
// every plot painted, on an empty history and on a generated one of 50,000 games with all 8000
// puzzles solved. Budgets (medians): 150 ms with the large history, 50 ms with the empty one.
// Resident memory is read before the first opening, while it is open and after it closed.
// Prints one line per figure.
// Run: QT_QPA_PLATFORM=offscreen build/bench/ui/bench_statistics [empty|large] [N]
#include <time.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "history_maker.h"
#include "ui/application.h"
#include "ui/stats/statistics_support.h"
#include "window_fixture.h"

namespace {

using namespace vantrel;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The main thread's own processor time: on a machine shared with other work the wall clock also
// counts the time others had the processor.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

bool ChartsLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libQt6Charts") != std::string::npos) return true;
    }
    return false;
}

struct Opening {
    double ms = 0;
    double cpuMs = 0;
    double openMb = 0;
};

// Ctrl+T, then, as soon as the window is up, a paint of the whole of it; then closed.
Opening OpenOnce(testing::WindowTest& window) {
    Opening opening;
    QElapsedTimer clock;
    double cpuStart = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (shown == nullptr || !shown->isVisible()) return;
        poll.stop();
        shown->repaint();
        opening.ms = clock.nsecsElapsed() / 1e6;
        opening.cpuMs = ThreadCpuMs() - cpuStart;
        opening.openMb = ResidentMb();
        shown->reject();
    });
    poll.start(0);
    QApplication::setActiveWindow(window.form.get());
    testing::SpinEventLoop(5);
    clock.start();
    cpuStart = ThreadCpuMs();
    QTest::keySequence(window.form->AdvStringGrid(), QKeySequence(Qt::CTRL | Qt::Key_T));
    return opening;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    ui::StatisticsModuleFolders() = {QStringLiteral(VANTREL_DIST_DIR "/stats")};
    const std::string kind = argc > 1 ? argv[1] : "large";
    const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
    testing::WindowTest window;
    window.Load("Easy", 1);
    if (kind == "large") {
        QElapsedTimer made;
        made.start();
        testing::MakeHistory(window.folder.filePath("levels.db").toStdString(),
                             {.games = 50000, .days = 3 * 365, .solveAll = true});
        std::printf("history of 50000 games, all 8000 solved, written in %.0f ms\n",
                    made.nsecsElapsed() / 1e6);
    }
    testing::SpinEventLoop(50);
    const double before = ResidentMb();
    std::printf("Qt Charts in memory before the first opening: %s\n",
                ChartsLoaded() ? "yes" : "no");
    const Opening first = OpenOnce(window);
    testing::SpinEventLoop(50);
    const double after = ResidentMb();
    std::vector<double> times;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        const Opening opening = OpenOnce(window);
        times.push_back(opening.ms);
        cpu.push_back(opening.cpuMs);
    }
    // Where the time goes: the read, the figures; the rest is building and painting the window.
    std::vector<double> reads;
    std::vector<double> figures;
    for (int i = 0; i < runs; ++i) {
        double phase = ThreadCpuMs();
        const storage::PlayHistory history = window.dtm->FDConnectionLevels().ReadPlayHistory();
        reads.push_back(ThreadCpuMs() - phase);
        phase = ThreadCpuMs();
        const ui::StatisticsView view =
            ui::MakeStatisticsView(history, window.form->StrList, 2, progress::Days{});
        figures.push_back(ThreadCpuMs() - phase);
    }
    std::printf("%s history: first opening (module loaded) %.1f ms (processor %.1f ms); median of "
                "%d more %.1f ms (processor %.1f ms; budget %d ms)\n",
                kind.c_str(), first.ms, first.cpuMs, runs, Median(times), Median(cpu),
                kind == "large" ? 150 : 50);
    std::printf("of which, in processor time, the history read %.1f ms, the figures and series "
                "%.1f ms\n",
                Median(reads), Median(figures));
    std::printf("resident memory: before %.1f MB, open %.1f MB, after closing %.1f MB\n", before,
                first.openMb, after);
    return 0;
}
