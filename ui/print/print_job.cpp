// Building print jobs. A set reads each puzzle from the catalogue as loading does and asks the
// engine's solver for its one solution; a puzzle with none or several prints no answer.
#include "ui/print/print_job.h"

#include <optional>
#include <string>

#include "engine/catalogue.h"
#include "engine/levels.h"
#include "engine/puzzle_text.h"
#include "engine/solver.h"

namespace vantrel::ui {

namespace {

Digits ValuesOf(const TBoard& board) {
    // Value-initialised, so indices the 1-based loops don't reach stay zero.
    Digits digits{};
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) digits[x][y] = board[x][y].Value;
    }
    return digits;
}

}  // namespace

QString PrintedLevelName(int level, const lang::StrList& texts) {
    if (level < 0 || level > 3) return {};
    // The four level names must follow kMsgLevelEasy in the message table in level order.
    return texts[lang::kMsgLevelEasy + level];
}

QString PuzzleHeading(const QString& levelName, int number, const lang::StrList& texts) {
    // The template's first argument takes the level name, the second the number.
    return texts[lang::kMsgPuzzleHeading].arg(levelName, QString::number(number));
}

QString RangeRefusal(int from, int count, const lang::StrList& texts) {
    // Computed in long so a large from plus count can't overflow int. Example: from 5 and count 6
    // give last 10, which must not pass kPuzzlesPerLevel.
    const long last = static_cast<long>(from) + count - 1;
    if (from >= 1 && count >= 1 && count <= kMaxSetCount && last <= kPuzzlesPerLevel) return {};
    // The message's arguments are, in order, the first number, the last and the count per level.
    return texts[lang::kMsgRangePastEnd].arg(from).arg(last).arg(kPuzzlesPerLevel);
}

PrintJob CurrentPuzzleJob(const CurrentPuzzle& current, bool withEntries,
                          const lang::StrList& texts) {
    PrintedPuzzle puzzle;
    const QString level =
        current.level >= 0 ? PrintedLevelName(current.level, texts) : current.levelLabel;
    puzzle.heading = PuzzleHeading(level, current.number, texts);
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            const int given = current.origboard[x][y].Value;
            const int value = current.board[x][y].Value;
            // A given always prints as a given. An entry prints only where there is no given, only
            // when asked for, and only for values of 1 or more.
            if (given >= 1) {
                puzzle.givens[x][y] = given;
            } else if (withEntries && value >= 1) {
                puzzle.entries[x][y] = value;
            }
        }
    }
    PrintJob job;
    job.puzzles.push_back(puzzle);
    return job;
}

bool BuildSetJob(const PrintChoice& choice, const lang::StrList& texts, PrintJob& job,
                 QString& refusal) {
    // The range is checked here as well as in the dialog. A level outside 0 to 3 returns false
    // with an empty refusal.
    refusal = RangeRefusal(choice.from, choice.count, texts);
    if (!refusal.isEmpty() || choice.level < 0 || choice.level > 3) return false;
    const LevelInfo& level = kLevels[static_cast<std::size_t>(choice.level)];
    // Reset, so nothing from an earlier job is left in the one passed in.
    job = PrintJob{};
    job.perPage = choice.perPage;
    job.solutionsPage = choice.solutions;
    job.solutionsHeading = texts[lang::kMsgSolutionsHeading];
    const QString levelName = PrintedLevelName(choice.level, texts);
    for (int number = choice.from; number < choice.from + choice.count; ++number) {
        TBoard board{};
        const std::optional<std::string> text =
            FindPuzzleText(PuzzleResourceName(level.prefix, number));
        // A number whose text isn't found keeps the zeroed board and prints with no givens.
        if (text) ParsePuzzleText(*text, board);
        PrintedPuzzle puzzle;
        puzzle.heading = PuzzleHeading(levelName, number, texts);
        puzzle.givens = ValuesOf(board);
        if (choice.solutions) {
            // The solver runs only when a solutions page is wanted, and only exactly one solution
            // counts as solved.
            const SolveResult solved = SolvePuzzle(board);
            puzzle.solved = solved.solutions == 1;
            if (puzzle.solved) puzzle.solution = ValuesOf(solved.board);
        }
        job.puzzles.push_back(puzzle);
    }
    return true;
}

bool BuildJob(const PrintChoice& choice, const CurrentPuzzle& current, const lang::StrList& texts,
              PrintJob& job, QString& refusal) {
    // Cleared so the current-puzzle path, which can't be refused, returns an empty refusal.
    refusal.clear();
    if (choice.set) return BuildSetJob(choice, texts, job, refusal);
    job = CurrentPuzzleJob(current, choice.withEntries, texts);
    return true;
}

}  // namespace vantrel::ui
