// The next explained step on every puzzle of the catalogue, at its start and halfway along the
// grader's path: the time per call (fastest of three), as a distribution per level. The budget is a median of 2 ms
// and a worst case of 50 ms at every level.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/levels.h"
#include "engine/logic/explainer.h"
#include "engine/logic/grader.h"

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

logic::Grid PuzzleOf(const LevelInfo& level, int number) {
    std::string text = *FindPuzzleText(PuzzleResourceName(level.prefix, number));
    std::erase_if(text, [](char ch) { return ch < '0' || ch > '9'; });
    return *logic::ParseLine(text);
}

logic::Grid Halfway(const logic::Grid& puzzle) {
    std::vector<std::pair<int, int>> path;
    for (const logic::Step& s : logic::Grade(puzzle, logic::Tier::Extreme, true).steps) {
        path.insert(path.end(), s.finding.placements.begin(), s.finding.placements.end());
    }
    logic::Grid board = puzzle;
    for (std::size_t i = 0; i < path.size() / 2; ++i) board[path[i].first] = path[i].second;
    return board;
}

// The fastest of three runs: on a shared machine a single run may include another process's
// time slice, which is not the explainer's.
double Millis(const logic::Grid& puzzle, const logic::Grid& board, logic::StepKind& kind) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        kind = logic::ExplainNext(puzzle, board).kind;
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

double At(std::vector<double>& v, double percent) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(percent / 100.0 * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main() {
    std::printf("%-10s %-8s %7s %7s %7s %7s %7s  %s\n", "level", "point", "p10", "median", "p90",
                "p99", "worst", "kinds (deduce / search only / other)");
    bool within = true;
    for (const LevelInfo& level : kLevels) {
        std::vector<double> start, half;
        int kinds[2][3] = {};
        for (int number = 1; number <= kPuzzlesPerLevel; ++number) {
            const logic::Grid puzzle = PuzzleOf(level, number);
            const logic::Grid boards[2] = {puzzle, Halfway(puzzle)};
            for (int point = 0; point < 2; ++point) {
                logic::StepKind kind;
                (point == 0 ? start : half).push_back(Millis(puzzle, boards[point], kind));
                kinds[point][kind == logic::StepKind::Deduce       ? 0
                             : kind == logic::StepKind::SearchOnly ? 1
                                                                   : 2]++;
            }
        }
        for (int point = 0; point < 2; ++point) {
            std::vector<double>& v = point == 0 ? start : half;
            const double median = At(v, 50), worst = At(v, 100);
            within = within && median <= 2.0 && worst <= 50.0;
            std::printf("%-10s %-8s %7.3f %7.3f %7.3f %7.3f %7.3f  %d / %d / %d\n",
                        level.name.data(), point == 0 ? "start" : "halfway", At(v, 10), median,
                        At(v, 90), At(v, 99), worst, kinds[point][0], kinds[point][1],
                        kinds[point][2]);
        }
    }
    std::printf("times in ms; budget median <= 2, worst <= 50: %s\n", within ? "met" : "NOT met");
    return within ? 0 : 1;
}
