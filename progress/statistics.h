// The figures the statistics window shows, computed from the history without a window: per level
// the puzzles solved of 2000, best, median and last-ten median times and the games left to
// continue; streaks of days with a solve; totals; the map of every puzzle's state; and the solve
// times over the days played.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/levels.h"
#include "storage/history.h"

namespace vantrel::progress {

using Days = std::chrono::sys_days;

// One dated solve of a level, for the plot over the days played.
struct DatedSolve {
    Days day;
    std::chrono::milliseconds played{0};
};

enum class PuzzleState : std::uint8_t { Untouched, Left, Solved };

struct LevelFigures {
    int solved = 0;  // of kPuzzlesPerLevel, from the solved flags
    int games = 0;   // games of the history
    std::optional<std::chrono::milliseconds> best;
    std::optional<std::chrono::milliseconds> median;
    std::optional<std::chrono::milliseconds> lastTenMedian;  // of the last ten dated solves
    std::vector<int> unfinished;  // numbers of the games that can be continued, ascending
    std::vector<DatedSolve> solves;  // dated solves in the order they ended
    std::vector<PuzzleState> map = std::vector<PuzzleState>(kPuzzlesPerLevel);  // number - 1
};

struct Streaks {
    int current = 0;  // days in a row with a solve, ending today or yesterday
    int longest = 0;
};

struct Totals {
    int games = 0;          // games of the history
    int solved = 0;         // puzzles solved, dated or not
    int undatedSolves = 0;  // solves from before the history
    int explained = 0;      // steps the explainer showed, in every game
    std::chrono::milliseconds played{0};
};

struct Figures {
    std::array<LevelFigures, kLevels.size()> levels;
    Streaks streaks;
    Totals totals;
};

// The local calendar day of a history time ("2026-03-29T00:10:00+02:00"): the day the player
// saw, whatever the offset. Nullopt when the text does not start with a date.
std::optional<Days> LocalDay(const std::string& localTime);

// The median of the times, the mean of the middle two for an even count.
std::optional<std::chrono::milliseconds> Median(std::vector<std::chrono::milliseconds> times);

// One point of the plot over the days played.
struct DayPoint {
    Days day;
    std::chrono::milliseconds time{0};
};

// The median of each day's solves, by day.
std::vector<DayPoint> DailyMedians(const std::vector<DatedSolve>& solves);
// For each day played, the median of the solves of that day and the `days` - 1 days played
// before it: a trend that a single slow game cannot pull about.
std::vector<DayPoint> MovingMedian(const std::vector<DatedSolve>& solves, int days);

// `today` decides whether the current streak is still alive.
Figures ComputeFigures(const storage::PlayHistory& history, Days today);

}  // namespace vantrel::progress
