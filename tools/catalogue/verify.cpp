// Every puzzle is checked on its own (in parallel); the cross-file rules come after.
#include "verify.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/levels.h"
#include "generator.h"
#include "solver.h"

namespace vantrel::catalogue {

namespace {

struct Puzzle {
    int level;
    int number;  // 1-based line number
    std::string line;
    std::optional<Grid> grid;
    std::vector<std::string> faults;
    Grading grading;
};

std::string Where(const Puzzle& p) {
    return LevelFileName(p.level) + " line " + std::to_string(p.number) + ": ";
}

bool IsMinimal(Grid grid) {
    for (int cell = 0; cell < 81; ++cell) {
        if (grid[cell] == 0) continue;
        const std::uint8_t saved = grid[cell];
        grid[cell] = 0;
        const bool stillUnique = CountSolutions(grid, 2) == 1;
        grid[cell] = saved;
        if (stillUnique) return false;
    }
    return true;
}

void CheckPuzzle(Puzzle& p) {
    auto fault = [&](const std::string& what) { p.faults.push_back(Where(p) + what); };
    if (!p.grid) {
        fault("not 81 characters '0'..'9'");
        return;
    }
    const Grid& grid = *p.grid;
    if (!GivensAreConsistent(grid)) {
        fault("a given repeats a digit of its row, column or box");
        return;
    }
    const int solutions = CountSolutions(grid, 2);
    if (solutions != 1) {
        fault(solutions == 0 ? "no solution" : "more than one solution");
        return;
    }
    p.grading = Grade(grid, Tier::Difficult);
    const Tier level = static_cast<Tier>(p.level);
    if (p.grading.tier() != level) {
        fault("grades as " + std::string(TierName(p.grading.tier())));
    }
    const int givens = GivenCount(grid);
    const GivenRange range = GivensFor(level);
    if (level != Tier::Extreme && (givens < range.fewest || givens > range.most)) {
        fault(std::to_string(givens) + " givens");
    }
    if (level == Tier::Extreme && !IsMinimal(grid)) {
        fault("not minimal: a given can go without losing uniqueness");
    }
}

void ReadLevel(const std::string& folder, int level, std::vector<Puzzle>& puzzles,
               std::vector<std::string>& faults) {
    const std::string name = LevelFileName(level);
    std::ifstream in(folder + "/" + name, std::ios::binary);
    if (!in) {
        faults.push_back(name + ": cannot be read");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    if (content.find('\r') != std::string::npos) faults.push_back(name + ": has CR line ends");
    if (!content.empty() && content.back() != '\n')
        faults.push_back(name + ": last line has no LF");
    std::istringstream lines(content);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        puzzles.push_back({level, ++number, line, ParseLine(line), {}, {}});
    }
    if (number != 2 * kBaseCount) {
        faults.push_back(name + ": " + std::to_string(number) + " lines, not " +
                         std::to_string(2 * kBaseCount));
    }
}

void CheckAcrossPuzzles(const std::vector<Puzzle>& puzzles, VerifyReport& report) {
    std::map<std::pair<int, int>, const Puzzle*> byNumber;
    for (const Puzzle& p : puzzles) byNumber[{p.level, p.number}] = &p;
    std::map<Grid, const Puzzle*> firstSeen;
    for (const Puzzle& p : puzzles) {
        if (!p.grid) continue;
        if (p.level == 0 && p.number == 1 && p.line != kEasy0001) {
            report.faults.push_back(Where(p) + "is not the fixed first Easy puzzle");
        }
        if (p.number > kBaseCount) {
            const auto base = byNumber.find({p.level, p.number - kBaseCount});
            if (base != byNumber.end() && base->second->grid &&
                RotateCounterClockwise(*base->second->grid) != *p.grid) {
                report.faults.push_back(Where(p) + "is not line " +
                                        std::to_string(p.number - kBaseCount) + " turned");
            }
            continue;
        }
        const auto [at, fresh] = firstSeen.emplace(*p.grid, &p);
        if (!fresh) {
            report.faults.push_back(Where(p) + "repeats " + LevelFileName(at->second->level) +
                                    " line " + std::to_string(at->second->number));
        }
    }
}

void GatherFigures(const std::vector<Puzzle>& puzzles, VerifyReport& report) {
    std::array<long, 4> total{};
    std::array<int, 4> count{};
    for (const Puzzle& p : puzzles) {
        if (!p.grid) continue;
        LevelFigures& f = report.figures[p.level];
        const int givens = GivenCount(*p.grid);
        f.fewest = std::min(f.fewest, givens);
        f.most = std::max(f.most, givens);
        total[p.level] += givens;
        ++count[p.level];
        if (p.number <= kBaseCount && p.faults.empty()) {
            ++f.tiers[p.grading.tier()];
            if (p.grading.solved) ++f.hardestTechnique[p.grading.hardestTechnique];
        }
    }
    for (int level = 0; level < 4; ++level) {
        if (count[level] > 0) report.figures[level].mean = double(total[level]) / count[level];
    }
}

}  // namespace

std::string LevelFileName(int level) {
    return std::string(kLevels[static_cast<std::size_t>(level)].prefix) + ".txt";
}

VerifyReport VerifyCatalogue(const std::string& folder) {
    VerifyReport report;
    std::vector<Puzzle> puzzles;
    for (int level = 0; level < 4; ++level) ReadLevel(folder, level, puzzles, report.faults);

    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < puzzles.size(); i = next++) CheckPuzzle(puzzles[i]);
    };
    std::vector<std::thread> threads;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < cores; ++t) threads.emplace_back(work);
    for (auto& thread : threads) thread.join();

    for (const Puzzle& p : puzzles) {
        report.faults.insert(report.faults.end(), p.faults.begin(), p.faults.end());
    }
    CheckAcrossPuzzles(puzzles, report);
    GatherFigures(puzzles, report);
    return report;
}

}  // namespace vantrel::catalogue
