// Every puzzle is checked on its own (in parallel); the cross-file rules come after.
#include "verify.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "generator.h"
#include "parallel.h"
#include "engine/logic/rating.h"
#include "engine/logic/solver.h"

namespace vantrel::catalogue {

namespace {

// One line of a level file together with its check results. `grid` is empty when ParseLine
// rejected the line. During the parallel pass, each Puzzle is written only by the task for its own
// index.
struct Puzzle {
    int level;
    int number;  // 1-based line number
    std::string line;
    std::optional<Grid> grid;
    std::vector<std::string> faults;
    Grading grading;
    std::optional<Rating> rating;
};

std::string Where(const Puzzle& p) {
    return LevelFileName(p.level) + " line " + std::to_string(p.number) + ": ";
}

// Takes the grid by value and removes one given at a time, putting it back before trying the next.
// If any single removal still leaves exactly one solution, that given was not needed and the
// puzzle is not minimal. The limit of 2 is enough to tell one solution from more.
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

// Parse, consistency and solution-count faults end the check at once, because grading needs a
// unique solution. The grade, givens and minimality faults can pile up together.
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
    // The level index is used directly as the Tier value.
    const Tier level = static_cast<Tier>(p.level);
    if (p.grading.tier() != level) {
        fault("grades as " + std::string(TierName(p.grading.tier())));
    }
    const int givens = GivenCount(grid);
    const GivenRange range = GivensFor(level);
    // Extreme is exempt from the givens range; it must be minimal instead.
    if (level != Tier::Extreme && (givens < range.fewest || givens > range.most)) {
        fault(std::to_string(givens) + " givens");
    }
    if (level == Tier::Extreme && !IsMinimal(grid)) {
        fault("not minimal: a given can go without losing uniqueness");
    }
    // A puzzle the basic techniques finish has its whole path already.
    p.rating = p.grading.solved ? RatePath(p.grading.path) : Rate(grid);
}

// The file is read whole in binary so that CR characters stay visible. CR line ends and a missing
// final LF are reported, but the lines are still parsed with the CR stripped. Every line, even an
// unparsable one, becomes a Puzzle, so numbers match the file. An unreadable file adds no puzzles.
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
        puzzles.push_back({level, ++number, line, ParseLine(line), {}, {}, {}});
    }
    // An extra empty line after the last LF counts as a line here.
    if (number != 2 * kBaseCount) {
        faults.push_back(name + ": " + std::to_string(number) + " lines, not " +
                         std::to_string(2 * kBaseCount));
    }
}

// The lookup map spans all four levels. Each turned line must equal its base line turned once
// counter-clockwise. Turned lines then skip the repeat check, since they copy the base by design;
// base lines are checked for exact repeats across every level, naming the first occurrence.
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
            // A missing or unparsed base line gives no turn fault here; that line already carries
            // its own fault.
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

std::string RatingText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Each half of a level climbs; the turned half rates exactly as the puzzles it turns.
void CheckOrder(const std::vector<Puzzle>& puzzles, VerifyReport& report) {
    std::map<std::pair<int, int>, const Puzzle*> byNumber;
    for (const Puzzle& p : puzzles) byNumber[{p.level, p.number}] = &p;
    for (const Puzzle& p : puzzles) {
        if (!p.rating) continue;
        if (p.number != 1 && p.number != kBaseCount + 1) {
            const auto before = byNumber.find({p.level, p.number - 1});
            if (before != byNumber.end() && before->second->rating &&
                p.rating->value < before->second->rating->value) {
                report.faults.push_back(Where(p) + "rates " + RatingText(p.rating->value) +
                                        ", below line " + std::to_string(p.number - 1) + " (" +
                                        RatingText(before->second->rating->value) + ")");
            }
        }
        if (p.number > kBaseCount) {
            const auto base = byNumber.find({p.level, p.number - kBaseCount});
            if (base != byNumber.end() && base->second->rating &&
                p.rating->value != base->second->rating->value) {
                report.faults.push_back(Where(p) + "rates otherwise than line " +
                                        std::to_string(p.number - kBaseCount));
            }
        }
    }
}

// Givens figures cover every parsed line in both halves. Tier and technique counts cover only base
// lines with no faults of their own; faults from the cross-file checks are not in p.faults and do
// not exclude a line.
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
        // A level with no parsed lines keeps a mean of 0.
        if (count[level] > 0) report.figures[level].mean = double(total[level]) / count[level];
    }
}

}  // namespace

// Per-puzzle faults are collected in file order (level, then line) after the parallel pass, so the
// report is the same however the work was shared. The cross-file checks run last because they need
// every grid and rating.
VerifyReport VerifyCatalogue(const std::string& folder) {
    VerifyReport report;
    std::vector<Puzzle> puzzles;
    for (int level = 0; level < 4; ++level) ReadLevel(folder, level, puzzles, report.faults);

    ParallelFor(puzzles.size(), [&](std::size_t i) { CheckPuzzle(puzzles[i]); });

    for (const Puzzle& p : puzzles) {
        report.faults.insert(report.faults.end(), p.faults.begin(), p.faults.end());
    }
    CheckAcrossPuzzles(puzzles, report);
    CheckOrder(puzzles, report);
    GatherFigures(puzzles, report);
    return report;
}

}  // namespace vantrel::catalogue
