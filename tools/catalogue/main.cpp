// catalogue: makes, checks, rates and orders the game's puzzles.
//   catalogue generate LEVEL COUNT SEED [FILE]  COUNT puzzles, then each turned a quarter turn
//   catalogue verify [FOLDER]                   every rule of the four level files
//   catalogue grade PUZZLE                      solutions, steps, hardest technique, rating
//   catalogue grade [FOLDER]                    the rating of every puzzle, figures per level
//   catalogue order [FOLDER] [SEED]             each level put in rating order, files rewritten
//   catalogue plot FILE [FOLDER]                the rating along the numbers, as SVG
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "engine/levels.h"
#include "generator.h"
#include "level_ratings.h"
#include "ordering.h"
#include "plot.h"
#include "engine/logic/solver.h"
#include "verify.h"

namespace {

using namespace vantrel::catalogue;
using vantrel::kLevels;

// The seed `order` uses when none is given.
constexpr std::uint64_t kOrderSeed = 26;

// Exit code 2 marks a bad command line, apart from the 1 that commands return on failure.
int Usage() {
    std::cerr << "usage: catalogue generate LEVEL COUNT SEED [FILE]\n"
                 "       catalogue verify [FOLDER]\n"
                 "       catalogue grade PUZZLE | catalogue grade [FOLDER]\n"
                 "       catalogue order [FOLDER] [SEED]\n"
                 "       catalogue plot FILE [FOLDER]\n"
                 "LEVEL is easy, medium, hard or evil; PUZZLE is 81 characters, '0' or '.' "
                 "empty; FOLDER defaults to the shipped resources/puzzles.\n";
    return 2;
}

// Falls back to the folder the build names when the argument is absent.
std::string FolderArgument(int argc, char** argv, int index) {
    return argc > index ? argv[index] : VANTREL_PUZZLE_DIR;
}

// Accepts either a level's prefix or its name; -1 means neither matched.
int LevelFromArgument(const std::string& text) {
    for (int level = 0; level < 4; ++level) {
        if (text == kLevels[level].prefix || text == kLevels[level].name) return level;
    }
    return -1;
}

int Generate(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, so the count < 1 test also rejects that.
    if (argc < 5) return Usage();
    const int level = LevelFromArgument(argv[2]);
    const int count = std::atoi(argv[3]);
    if (level < 0 || count < 1) return Usage();
    const std::uint64_t seed = std::strtoull(argv[4], nullptr, 10);
    const auto start = std::chrono::steady_clock::now();
    // The level index is passed straight as a Tier, so the levels' order must match Tier's from
    // Easy on.
    std::vector<Grid> puzzles =
        GeneratePuzzles(static_cast<Tier>(level), count, seed, [&](int done) {
            // Progress is printed every tenth puzzle and at the end, with \r rewriting the same
            // line.
            if (done % 10 == 0 || done == count) {
                std::fprintf(stderr, "\r%s: %d/%d", kLevels[level].name.data(), done, count);
            }
        });
    // The fixed puzzle replaces the first one before anything is written, so its turned form is
    // what follows the untouched puzzles.
    if (level == 0) {
        puzzles[0] = *ParseLine(kEasy0001);  // the first Easy puzzle is fixed
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "  %.1f s\n", seconds);

    // Same layout as WriteLevelFile: the puzzles, then each turned. Output goes straight to the
    // named file or to stdout, with no temporary file. If the file cannot be opened, the stream
    // fails and the exit code is 1.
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
        std::printf("%-10s %6d %5d %6.2f  ", kLevels[level].name.data(), f.fewest, f.most, f.mean);
        for (const auto& [tier, n] : f.tiers) std::printf(" %s %d", TierName(tier).data(), n);
        std::printf("  /");
        for (const auto& [technique, n] : f.hardestTechnique) {
            std::printf(" %s %d,", TechniqueName(technique), n);
        }
        std::printf("\n");
    }
}

int Verify(int argc, char** argv) {
    const VerifyReport report = VerifyCatalogue(FolderArgument(argc, argv, 2));
    for (const std::string& fault : report.faults) std::printf("%s\n", fault.c_str());
    PrintFigures(report);
    std::printf("%zu fault(s)\n", report.faults.size());
    // Any fault makes the exit code 1, so scripts can test the result.
    return report.faults.empty() ? 0 : 1;
}

int GradeOne(const Grid& puzzle) {
    const int solutions = CountSolutions(puzzle, 2);
    // Any count above one prints as "more than one".
    std::printf("givens: %d\nsolutions: %s\n", GivenCount(puzzle),
                solutions == 0   ? "none"
                : solutions == 1 ? "one"
                                 : "more than one");
    // The Difficult ceiling with steps recorded, so each technique the solver applied is listed.
    const Grading grading = Grade(puzzle, Tier::Difficult, true);
    for (const Step& step : grading.steps) std::printf("  %s\n", step.text.c_str());
    if (grading.solved) {
        std::printf("hardest technique: %s\n", TechniqueName(grading.hardestTechnique));
    } else {
        std::printf("stuck after %zu rounds%s\n", grading.path.size(),
                    grading.contradiction ? " (contradiction)" : "");
    }
    // A level is named only for a puzzle with exactly one solution.
    std::printf("level: %s\n", solutions == 1 ? TierName(grading.tier()).data() : "none");
    // The rating line appears only when Rate gives a value.
    if (const std::optional<Rating> rating = Rate(puzzle)) {
        std::printf("rating: %.2f (hardest %.2f, effort %.2f scans)\n", rating->value,
                    rating->hardest, rating->effort);
    }
    return 0;
}

void PrintSummaries(const std::array<LevelRatings, 4>& levels) {
    // Spearman's rho of the rating against the two plain signals.
    std::printf("\n%-10s %6s %6s %6s %6s %6s %13s %11s\n", "level", "p0", "p10", "p50", "p90",
                "p100", "rho openness", "rho search");
    for (int level = 0; level < 4; ++level) {
        const LevelSummary s = Summarize(levels[level]);
        std::printf("%-10s", kLevels[level].name.data());
        for (const double p : s.percentiles) std::printf(" %6.2f", p);
        std::printf(" %13.2f %11.2f", s.opennessCorrelation, s.searchCorrelation);
        // When nothing is unrated, the format has no %d and the extra argument is ignored.
        std::printf(s.unrated > 0 ? "   %d unrated\n" : "\n", s.unrated);
    }
    // The combined row has no percentiles. The 34-wide blank plus its leading space fills the five
    // 7-character percentile columns.
    const LevelSummary all = SummarizeTogether({&levels[0], &levels[1], &levels[2], &levels[3]});
    std::printf("%-10s %34s %13.2f %11.2f\n", "all", "", all.opennessCorrelation,
                all.searchCorrelation);
    // Only neighbouring levels are compared, giving three pairs.
    for (int level = 0; level + 1 < 4; ++level) {
        const Overlap o = OverlapOf(levels[level], levels[level + 1]);
        std::printf("overlap %s/%s: %d %s above the lowest %s, %d %s below the highest %s\n",
                    kLevels[level].name.data(), kLevels[level + 1].name.data(), o.lowerAbove,
                    kLevels[level].name.data(), kLevels[level + 1].name.data(), o.upperBelow,
                    kLevels[level + 1].name.data(), kLevels[level].name.data());
    }
}

int GradeCatalogue(const std::string& folder) {
    const std::array<LevelRatings, 4> levels = RateLevels(folder);
    std::printf("%-10s %6s %7s %-19s %8s %8s\n", "level", "number", "rating", "hardest", "effort",
                "openness");
    for (int level = 0; level < 4; ++level) {
        const LevelRatings& l = levels[level];
        // Every line is listed, including the turned half, numbered from 1 as in the file. The
        // figures below use only the first 1000.
        for (std::size_t i = 0; i < l.ratings.size(); ++i) {
            std::printf("%-10s %6zu ", kLevels[level].name.data(), i + 1);
            const auto& r = l.ratings[i];
            if (!r) {
                std::printf("%7s\n", "-");
                continue;
            }
            std::printf("%7.2f %-19s %8.2f %8.2f\n", r->value, TechniqueName(r->hardestTechnique),
                        r->effort, r->openness);
        }
    }
    PrintSummaries(levels);
    return 0;
}

int GradeCommand(int argc, char** argv) {
    std::string line = argc > 2 ? argv[2] : "";
    // '.' becomes '0' first, so either empty mark parses.
    for (char& ch : line) ch = ch == '.' ? '0' : ch;
    if (const std::optional<Grid> puzzle = ParseLine(line)) return GradeOne(*puzzle);
    // An all-digit argument that is not a valid puzzle is taken as a mistyped puzzle, not a
    // folder.
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return Usage();
    // Anything else, or no argument at all, is a folder, with the default when absent.
    return GradeCatalogue(FolderArgument(argc, argv, 2));
}

int Order(int argc, char** argv) {
    const std::string folder = FolderArgument(argc, argv, 2);
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : kOrderSeed;
    const OrderReport report = OrderCatalogue(folder, seed, [](int done, int count) {
        if (done % 10 == 0 || done == count) std::fprintf(stderr, "\rnew Easy: %d/%d", done, count);
        if (done == count) std::fprintf(stderr, "\n");
    });
    std::printf("Easy 1 rates %.2f; %d gentler Easy puzzle(s) replaced; %s rewritten in order\n",
                report.easyFloor, report.replaced, folder.c_str());
    return 0;
}

int Plot(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    // Rating reads the folder given after the output file, or the default one.
    out << RatingPlotSvg(RateLevels(FolderArgument(argc, argv, 3)));
    return out.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    // Exceptions from the commands, such as an unreadable level file, end with exit code 1. An
    // unknown command falls through to the usage text.
    try {
        if (command == "generate") return Generate(argc, argv);
        if (command == "verify") return Verify(argc, argv);
        if (command == "grade") return GradeCommand(argc, argv);
        if (command == "order") return Order(argc, argv);
        if (command == "plot") return Plot(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "catalogue: %s\n", e.what());
        return 1;
    }
    return Usage();
}
