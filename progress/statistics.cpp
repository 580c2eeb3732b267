// Days are counted on the local calendar, from the date the history wrote, never from the
// seconds between two games: a solve after midnight belongs to the new day, and a day of 23 or
// 25 hours at a daylight-saving change is one day like any other.
#include "progress/statistics.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/time_text.h"

namespace vantrel::progress {

namespace {

using std::chrono::milliseconds;

// Gives the level's position in kLevels, or -1 for a name not there. Every caller skips a game or
// solve whose level gives -1, so -1 never reaches an index.
int LevelIndex(const std::string& name) {
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        if (kLevels[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Only a game of the catalogue collection whose level and number the catalogue knows counts in a
// level's figures. Own puzzles and other collections still count in the totals.
bool InCatalogue(const std::string& collection, const std::string& level, int number) {
    return collection == storage::kCatalogueCollection && IsCataloguePuzzle(level, number);
}

// PuzzleState orders Untouched < Left < Solved, so std::max never lowers a state: a puzzle left
// again after it was solved stays Solved. The number is 1-based, and every caller has passed the
// catalogue check before calling.
void Mark(LevelFigures& level, int number, PuzzleState state) {
    PuzzleState& at = level.map[static_cast<std::size_t>(number - 1)];
    at = std::max(at, state);
}

// `days` ascending, each once.
Streaks CountStreaks(const std::vector<Days>& days, Days today) {
    Streaks streaks;
    int run = 0;
    std::optional<Days> previous;
    for (const Days day : days) {
        // A day one day after the previous one extends the run; any gap starts a new run of 1.
        // Example: days 1, 2, 3 and 5 give runs 1, 2, 3, 1 and longest 3. With today on day 6 the
        // current streak is 1; with today on day 7 it stays 0.
        run = previous && day - *previous == std::chrono::days(1) ? run + 1 : 1;
        streaks.longest = std::max(streaks.longest, run);
        previous = day;
    }
    // A streak lives on through the day after its last solve.
    if (previous && (*previous == today || *previous + std::chrono::days(1) == today)) {
        streaks.current = run;
    }
    return streaks;
}

}  // namespace

// Reads three numbers joined by '-' and stops at the first character after the day, so the time
// and the offset are never read and the day stays the one written. A missing number or '-' gives
// nullopt, and date.ok() turns away a month 13 or a 30 February.
std::optional<Days> LocalDay(const std::string& localTime) {
    int parts[3] = {};
    const char* at = localTime.data();
    const char* end = localTime.data() + localTime.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc() || (i < 2 && (next == end || *next != '-'))) return std::nullopt;
        // Steps over the '-'; after the day this position is never read again.
        at = next + 1;
    }
    const std::chrono::year_month_day date{std::chrono::year(parts[0]),
                                           std::chrono::month(static_cast<unsigned>(parts[1])),
                                           std::chrono::day(static_cast<unsigned>(parts[2]))};
    if (!date.ok()) return std::nullopt;
    return Days(date);
}

// nth_element puts the half-th smallest time at half with none larger before it, so the largest of
// the front part is the one just below it. Example: 4, 1, 3, 2 ms gives half 2, upper 3, lower 2,
// and (2 + 3) / 2 = 2 ms, because milliseconds divide as integers. The vector is taken by value,
// so the caller's order is untouched.
std::optional<milliseconds> Median(std::vector<milliseconds> times) {
    if (times.empty()) return std::nullopt;
    const std::size_t half = times.size() / 2;
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(half), times.end());
    const milliseconds upper = times[half];
    if (times.size() % 2 == 1) return upper;
    const milliseconds lower =
        *std::max_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(half));
    return (lower + upper) / 2;
}

namespace {

// The solves grouped by day, in day order.
std::map<Days, std::vector<milliseconds>> ByDay(const std::vector<DatedSolve>& solves) {
    std::map<Days, std::vector<milliseconds>> days;
    for (const DatedSolve& solve : solves) days[solve.day].push_back(solve.played);
    return days;
}

}  // namespace

std::vector<DayPoint> DailyMedians(const std::vector<DatedSolve>& solves) {
    std::vector<DayPoint> points;
    // Each day in the map holds at least one time, so Median never returns nullopt here.
    for (auto& [day, times] : ByDay(solves)) points.push_back({day, *Median(std::move(times))});
    return points;
}

std::vector<DayPoint> MovingMedian(const std::vector<DatedSolve>& solves, int days) {
    const auto byDay = ByDay(solves);
    // These point into byDay, which lives until the function returns. The window counts days
    // played, not calendar days: with days 3, the fifth day played gives from 2, so the solves of
    // the third, fourth and fifth days played are pooled.
    std::vector<const std::vector<milliseconds>*> played;
    std::vector<DayPoint> points;
    std::vector<milliseconds> window;
    for (const auto& [day, times] : byDay) {
        played.push_back(&times);
        window.clear();
        const std::size_t from =
            played.size() > static_cast<std::size_t>(days) ? played.size() - days : 0;
        for (std::size_t i = from; i < played.size(); ++i) {
            window.insert(window.end(), played[i]->begin(), played[i]->end());
        }
        // The window always holds at least the current day's times, so the dereference is sound.
        points.push_back({day, *Median(window)});
    }
    return points;
}

Figures ComputeFigures(const storage::PlayHistory& history, Days today) {
    Figures figures;
    // Per level, these are the times that feed the best and the median: the dated solves from the
    // games, plus the best times of solves the history does not date.
    std::array<std::vector<milliseconds>, kLevels.size()> times;
    // Numbers with a solve in the history, and numbers counted solved, by level.
    std::array<std::vector<bool>, kLevels.size()> datedSolves;
    std::array<std::vector<bool>, kLevels.size()> solvedPuzzles;
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        // One slot more than there are puzzles, so a puzzle number indexes the vector directly and
        // slot 0 stays unused.
        datedSolves[level].assign(kPuzzlesPerLevel + 1, false);
        solvedPuzzles[level].assign(kPuzzlesPerLevel + 1, false);
    }
    std::vector<Days> solveDays;
    // Ended times sort as text within one offset; the history's order breaks the rest. Games
    // end mostly in the order they started, so the sort is rarely needed.
    std::vector<const storage::GameRecord*> byEnd;
    byEnd.reserve(history.games.size());
    for (const storage::GameRecord& game : history.games) byEnd.push_back(&game);
    const auto endsFirst = [](const auto* a, const auto* b) { return a->ended < b->ended; };
    // stable_sort keeps the history's order among games whose ended texts are equal.
    if (!std::is_sorted(byEnd.begin(), byEnd.end(), endsFirst)) {
        std::stable_sort(byEnd.begin(), byEnd.end(), endsFirst);
    }
    for (const storage::GameRecord* game : byEnd) {
        // The totals take every game, including own puzzles and unknown levels, before the
        // catalogue filter below.
        ++figures.totals.games;
        figures.totals.played += game->played;
        figures.totals.explained += game->explained;
        const int level = LevelIndex(game->level);
        if (level < 0 || !InCatalogue(game->collection, game->level, game->number)) continue;
        LevelFigures& figure = figures.levels[static_cast<std::size_t>(level)];
        ++figure.games;
        Mark(figure, game->number, game->solved ? PuzzleState::Solved : PuzzleState::Left);
        if (!game->solved) continue;
        times[static_cast<std::size_t>(level)].push_back(game->played);
        datedSolves[static_cast<std::size_t>(level)][static_cast<std::size_t>(game->number)] = true;
        // A solve whose ended text has no date still counts in the times. It is left out of the
        // plot, the last-ten median and the streaks.
        if (const auto day = LocalDay(game->ended)) {
            figure.solves.push_back({*day, game->played});
            solveDays.push_back(*day);
        }
    }
    for (const storage::SolvedPuzzle& solved : history.solved) {
        const int level = LevelIndex(solved.level);
        if (level < 0 || !IsCataloguePuzzle(solved.level, solved.number)) continue;
        LevelFigures& figure = figures.levels[static_cast<std::size_t>(level)];
        // Here auto is vector<bool>'s reference proxy, so setting it marks the slot in
        // solvedPuzzles, and a number listed twice is counted once.
        auto counted = solvedPuzzles[static_cast<std::size_t>(level)]
                                    [static_cast<std::size_t>(solved.number)];
        if (counted) continue;
        counted = true;
        ++figure.solved;
        Mark(figure, solved.number, PuzzleState::Solved);
        // An unreadable best time leaves best as it was and adds no time to the median.
        const auto best = ParseTimeText(solved.time);
        if (best) figure.best = figure.best ? std::min(*figure.best, *best) : *best;
        // A solve from before the history counts with its best time, once.
        if (!datedSolves[static_cast<std::size_t>(level)][static_cast<std::size_t>(solved.number)]) {
            ++figures.totals.undatedSolves;
            if (best) times[static_cast<std::size_t>(level)].push_back(*best);
        }
    }
    for (const storage::LeftGame& left : history.left) {
        const int level = LevelIndex(left.level);
        if (level < 0 || !IsCataloguePuzzle(left.level, left.number)) continue;
        LevelFigures& figure = figures.levels[static_cast<std::size_t>(level)];
        figure.unfinished.push_back(left.number);
        Mark(figure, left.number, PuzzleState::Left);
    }
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        LevelFigures& figure = figures.levels[level];
        // The left games come in the history's order; sorting gives the ascending order that
        // LevelFigures states.
        std::sort(figure.unfinished.begin(), figure.unfinished.end());
        for (const milliseconds time : times[level]) {
            figure.best = figure.best ? std::min(*figure.best, time) : time;
        }
        figure.median = Median(times[level]);
        std::vector<milliseconds> lastTen;
        // solves is in ended order, so these are the last ten dated solves. With fewer than ten,
        // all of them are used; with none, the median is nullopt.
        const std::size_t from = figure.solves.size() > 10 ? figure.solves.size() - 10 : 0;
        for (std::size_t i = from; i < figure.solves.size(); ++i) {
            lastTen.push_back(figure.solves[i].played);
        }
        figure.lastTenMedian = Median(lastTen);
        figures.totals.solved += figure.solved;
    }
    std::sort(solveDays.begin(), solveDays.end());
    // Several solves on one day count as one day of a streak, and CountStreaks needs each day once
    // and in ascending order.
    solveDays.erase(std::unique(solveDays.begin(), solveDays.end()), solveDays.end());
    figures.streaks = CountStreaks(solveDays, today);
    return figures;
}

}  // namespace vantrel::progress
