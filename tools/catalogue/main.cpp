// catalogue: makes, checks and grades the game's puzzles.
//   catalogue generate LEVEL COUNT SEED [FILE]  COUNT puzzles, then each turned a quarter turn
//   catalogue verify [FOLDER]                   every rule of the four level files
//   catalogue grade PUZZLE                      solutions, hardest technique, steps
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/levels.h"
#include "generator.h"
#include "solver.h"
#include "verify.h"

namespace {

using namespace vantrel::catalogue;

int Usage() {
    std::cerr
        << "usage: catalogue generate LEVEL COUNT SEED [FILE]\n"
           "       catalogue verify [FOLDER]\n"
           "       catalogue grade PUZZLE\n"
           "LEVEL is easy, medium, hard or evil; PUZZLE is 81 characters, '0' or '.' empty.\n";
    return 2;
}

int LevelFromArgument(const std::string& text) {
    for (int level = 0; level < 4; ++level) {
        if (text == vantrel::kLevels[level].prefix || text == vantrel::kLevels[level].name) {
            return level;
        }
    }
    return -1;
}

int Generate(int argc, char** argv) {
    if (argc < 5) return Usage();
    const int level = LevelFromArgument(argv[2]);
    const int count = std::atoi(argv[3]);
    if (level < 0 || count < 1) return Usage();
    const std::uint64_t seed = std::strtoull(argv[4], nullptr, 10);
    const auto start = std::chrono::steady_clock::now();
    std::vector<Grid> puzzles =
        GeneratePuzzles(static_cast<Tier>(level), count, seed, [&](int done) {
            if (done % 10 == 0 || done == count) {
                std::fprintf(stderr, "\r%s: %d/%d", vantrel::kLevels[level].name.data(), done,
                             count);
            }
        });
    if (level == 0) {
        puzzles[0] = *ParseLine(kEasy0001);  // the first Easy puzzle is fixed
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "  %.1f s\n", seconds);

    std::ofstream file;
    if (argc > 5) file.open(argv[5], std::ios::binary | std::ios::trunc);
    std::ostream& out = argc > 5 ? file : std::cout;
    for (const Grid& p : puzzles) out << FormatLine(p) << '\n';
    for (const Grid& p : puzzles) out << FormatLine(RotateCounterClockwise(p)) << '\n';
    return out.good() ? 0 : 1;
}

void PrintFigures(const VerifyReport& report) {
    std::printf("%-10s %6s %5s %6s   tiers of puzzles 1..1000 / hardest techniques\n", "level",
                "fewest", "most", "mean");
    for (int level = 0; level < 4; ++level) {
        const LevelFigures& f = report.figures[level];
        std::printf("%-10s %6d %5d %6.2f  ", vantrel::kLevels[level].name.data(), f.fewest, f.most,
                    f.mean);
        for (const auto& [tier, n] : f.tiers) std::printf(" %s %d", TierName(tier).data(), n);
        std::printf("  /");
        for (const auto& [technique, n] : f.hardestTechnique) {
            std::printf(" %s %d,", TechniqueName(technique), n);
        }
        std::printf("\n");
    }
}

int Verify(int argc, char** argv) {
    const std::string folder = argc > 2 ? argv[2] : VANTREL_PUZZLE_DIR;
    const VerifyReport report = VerifyCatalogue(folder);
    for (const std::string& fault : report.faults) std::printf("%s\n", fault.c_str());
    PrintFigures(report);
    std::printf("%zu fault(s)\n", report.faults.size());
    return report.faults.empty() ? 0 : 1;
}

int GradeOne(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::string line = argv[2];
    for (char& ch : line) ch = ch == '.' ? '0' : ch;
    const std::optional<Grid> puzzle = ParseLine(line);
    if (!puzzle) return Usage();
    const int solutions = CountSolutions(*puzzle, 2);
    std::printf("givens: %d\nsolutions: %s\n", GivenCount(*puzzle),
                solutions == 0   ? "none"
                : solutions == 1 ? "one"
                                 : "more than one");
    const Grading grading = Grade(*puzzle, Tier::Difficult, true);
    for (const Step& step : grading.steps) std::printf("  %s\n", step.text.c_str());
    if (grading.solved) {
        std::printf("hardest technique: %s\n", TechniqueName(grading.hardestTechnique));
    } else {
        std::printf("stuck after %zu steps%s\n", grading.steps.size(),
                    grading.contradiction ? " (contradiction)" : "");
    }
    std::printf("level: %s\n", solutions == 1 ? TierName(grading.tier()).data() : "none");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "generate") return Generate(argc, argv);
    if (command == "verify") return Verify(argc, argv);
    if (command == "grade") return GradeOne(argc, argv);
    return Usage();
}
