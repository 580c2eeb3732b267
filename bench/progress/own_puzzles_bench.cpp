// Budgets: checking and rating one pasted puzzle, median 5 ms and worst 100 ms over every puzzle
// of the catalogue and a set of 17-given puzzles (the fewest givens a sudoku can have); a file of
// 10,000 puzzles taken in within 5 s, read, checked, rated and written in batches of 100 as the
// window takes them. A further set of the best-known hardest puzzles is measured apart.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/levels.h"
#include "engine/puzzle_reader.h"
#include "progress/own_puzzle_rating.h"
#include "progress/own_puzzles.h"
#include "storage/game_db.h"
#include "storage/new_database.h"
#include "temp_folder.h"

namespace {

using namespace vantrel;

const char* const kSeventeen[] = {
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000",
    "000000010400000000020000000000050604008000300001090000300400200050100000000807000",
    "000000012000035000000600070700000300000400800100000000000120000080000040050000600",
    "000000012003600000000007000410020000000500300700000600280000040000300500000000000",
    "000000012008030000000000040120500000000004700060000000507000300000620000000100000",
    "000000012040050000000009000070600400000100000000000050000087500601000300200000000",
    "000000012050400000000000030700600400001000000000080000920000800000510700000003000",
    "000000012300000060000040000900000500000001070020000000000350400001400800060000000",
    "000000012400090000000000050070200000600000400000108000018000000000030700502000000",
    "000000012500008000000700000600120000700000450000030000030000800000500700020000000",
};

// Puzzles known far and wide as the hardest for human techniques (21 to 23 givens).
const char* const kHardestKnown[] = {
    "100007090030020008009600500005300900010080002600004000300000010040000007007000300",
    "100000002090400050006000700050903000000070000000850040700000600030009080002000001",
    "000000039000001005003050800008090006070002000100400000009080050020000600400700000",
    "000000012000000003002300400001800005060070800000009000008500000900040500470006000",
    "800000000003600000070090200050007000000045700000100030001000068008500010090000400",
};

std::string CatalogueLine(std::string_view prefix, int number) {
    std::string line;
    for (char c : FindPuzzleText(PuzzleResourceName(prefix, number)).value_or(""))
        if (c >= '0' && c <= '9') line += c;
    return line;
}

std::vector<std::string> CatalogueAndSeventeen() {
    std::vector<std::string> lines(std::begin(kSeventeen), std::end(kSeventeen));
    for (const LevelInfo& level : kLevels)
        for (int n = 1; n <= kPuzzlesPerLevel; ++n) lines.push_back(CatalogueLine(level.prefix, n));
    return lines;
}

double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What a paste costs before the window shows anything: read, check, rate. Both the time on the
// clock and the processor time of the thread: on a busy machine only the second is the code's.
std::pair<double, double> CheckAndRateMs(const std::string& line) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    const ParsedText read = ParsePuzzles(line);
    if (read.puzzles.size() != 1 || CheckPuzzle(read.puzzles[0]) ||
        !progress::RateOwnPuzzle(read.puzzles[0].givens)) {
        throw std::runtime_error("not a puzzle with one solution: " + line);
    }
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count(),
            ThreadCpuMs() - cpuStart};
}

void Report(benchmark::State& state, const std::vector<std::string>& lines) {
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        wall.clear();
        cpu.clear();
        for (const std::string& line : lines) {
            const auto [w, c] = CheckAndRateMs(line);
            wall.push_back(w);
            cpu.push_back(c);
        }
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["puzzles"] = static_cast<double>(cpu.size());
    state.counters["median_cpu_ms"] = cpu[cpu.size() / 2];
    state.counters["worst_cpu_ms"] = cpu.back();
    state.counters["median_wall_ms"] = wall[wall.size() / 2];
    state.counters["worst_wall_ms"] = wall.back();
}

void BM_CheckAndRate_CatalogueAndSeventeen(benchmark::State& state) {
    Report(state, CatalogueAndSeventeen());
}
BENCHMARK(BM_CheckAndRate_CatalogueAndSeventeen)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CheckAndRate_Seventeen(benchmark::State& state) {
    Report(state, {std::begin(kSeventeen), std::end(kSeventeen)});
}
BENCHMARK(BM_CheckAndRate_Seventeen)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_CheckAndRate_HardestKnown(benchmark::State& state) {
    Report(state, {std::begin(kHardestKnown), std::end(kHardestKnown)});
}
BENCHMARK(BM_CheckAndRate_HardestKnown)->Iterations(1)->Unit(benchmark::kMillisecond);

// 2,500 of each level: the catalogue's 2,000 and 500 of them written column by column, so each
// line is a puzzle of its own.
std::string TenThousandLines() {
    std::string text;
    for (const LevelInfo& level : kLevels) {
        for (int n = 1; n <= kPuzzlesPerLevel; ++n) text += CatalogueLine(level.prefix, n) + "\n";
        for (int n = 1; n <= 500; ++n) {
            const std::string line = CatalogueLine(level.prefix, n);
            std::string transposed(81, '0');
            for (int cell = 0; cell < 81; ++cell) transposed[static_cast<std::size_t>(cell % 9 * 9 + cell / 9)] = line[static_cast<std::size_t>(cell)];
            text += transposed + "\n";
        }
    }
    return text;
}

void BM_TakeFileOf10000(benchmark::State& state) {
    const std::string text = TenThousandLines();
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        storage_test::TempFolder folder;
        storage::WriteNewGameDatabase(folder / "levels.db");
        storage::GameDb db(folder / "levels.db");
        progress::OwnPuzzles own([&]() -> storage::GameDb& { return db; },
                                 [] { return std::string("2026-12-13"); });
        state.ResumeTiming();
        const ParsedText read = ParsePuzzles(text);
        for (std::size_t start = 0; start < read.puzzles.size(); start += 100) {
            const auto batch = std::span(read.puzzles)
                                   .subspan(start, std::min<std::size_t>(100, read.puzzles.size() - start));
            if (!own.Take(batch)) throw std::runtime_error(own.LastError());
        }
        state.PauseTiming();
        kept = db.OwnPuzzles().List().size();
        state.ResumeTiming();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
// The processor time of every thread counts: the rating is shared out over the cores.
BENCHMARK(BM_TakeFileOf10000)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
