// What goes on paper: the puzzles of one print, each with its heading, givens, the player's
// entries and (for a set) its solution, plus how many go on a page. Built from the board in
// play or from the catalogue; texts come from the message table in the active language.
#pragma once

#include <QString>
#include <vector>

#include "engine/board.h"
#include "lang/strlist.h"

namespace vantrel::ui {

// Values only: 0 an empty cell, 1..9 a digit.
using Digits = OneToNine<OneToNine<int>>;

struct PrintedPuzzle {
    QString heading;  // level in the active language and number, "Easy, no. 37"
    Digits givens{};
    Digits entries{};   // the player's digits, printed lighter; empty for a set
    Digits solution{};  // only for the answer page
    bool solved = false;  // the solution is known (exactly one was found)
};

struct PrintJob {
    std::vector<PrintedPuzzle> puzzles;
    int perPage = 1;                // 1, 2, 4 or 6
    bool solutionsPage = false;     // a last page with every solution, small, in the same order
    QString solutionsHeading;       // the answer page's title
    QString fontFamily = "Segoe UI";  // the design font of the board's digits
};

// The board on the window: its level (0..3, or -1 when lblLevel holds no level name), the label
// text, the number, the puzzle as loaded and the board in play.
struct CurrentPuzzle {
    int level = -1;
    QString levelLabel;
    int number = 0;
    TBoard origboard{};
    TBoard board{};
};

// What the player chose in the print dialog.
struct PrintChoice {
    bool set = false;  // false: the current puzzle
    bool withEntries = false;
    int level = 0;
    int from = 1;
    int count = 6;
    int perPage = 6;
    bool solutions = true;
};

inline constexpr int kMaxSetCount = 100;

// The level's name in the active language ("Easy" in English), from the message table.
QString PrintedLevelName(int level, const lang::StrList& texts);
// "Easy, no. 37" in the active language.
QString PuzzleHeading(const QString& levelName, int number, const lang::StrList& texts);

// Empty when puzzles from..from+count-1 all exist; otherwise the refusal in the active
// language (a count outside 1..100 or a first number below 1 gives the same refusal).
QString RangeRefusal(int from, int count, const lang::StrList& texts);

// The current puzzle alone, one to a page: givens, and the player's entries when asked.
PrintJob CurrentPuzzleJob(const CurrentPuzzle& current, bool withEntries,
                          const lang::StrList& texts);

// A set of one level from the catalogue, with the solver's solutions. Nothing (and the refusal
// in `refusal`) for a range that does not exist.
bool BuildSetJob(const PrintChoice& choice, const lang::StrList& texts, PrintJob& job,
                 QString& refusal);

// The choice made into a job, current puzzle or set.
bool BuildJob(const PrintChoice& choice, const CurrentPuzzle& current, const lang::StrList& texts,
              PrintJob& job, QString& refusal);

}  // namespace vantrel::ui
