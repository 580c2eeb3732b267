// The statistics' figures from small histories written out by hand: medians, the per-level
// figures with solves from before the history, streaks across midnight and across both
// daylight-saving changes, and the CSV export read back field by field.
#include "progress/statistics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>

#include "progress/history_csv.h"
#include "progress/local_time.h"

namespace vantrel::progress {
namespace {

using namespace std::chrono;
using storage::GameRecord;

// A calendar day built from year, month and day, to compare with the days the figures compute.
Days Day(int y, unsigned m, unsigned d) { return Days(year(y) / month(m) / day(d)); }

// played is given in whole seconds and stored in milliseconds.
GameRecord Played(std::string level, int number, std::string started, std::string ended,
                  bool solved, int seconds) {
    GameRecord game;
    game.level = std::move(level);
    game.number = number;
    game.started = std::move(started);
    game.ended = std::move(ended);
    game.solved = solved;
    game.played = milliseconds(seconds * 1000);
    return game;
}

// Started and ended at the same moment, so the solve's day is that of `ended`.
GameRecord SolvedOn(std::string ended, int seconds = 60, int number = 1) {
    return Played("Easy", number, ended, ended, true, seconds);
}

TEST(Statistics, MedianOfOddEvenAndNoTimes) {
    // Empty gives no median; an odd count takes the middle after sorting, 9 1 5 giving 5; an even
    // count averages the two middle values, (20 + 40) / 2 = 30.
    EXPECT_EQ(Median({}), std::nullopt);
    EXPECT_EQ(Median({milliseconds(7)}), milliseconds(7));
    EXPECT_EQ(Median({milliseconds(9), milliseconds(1), milliseconds(5)}), milliseconds(5));
    EXPECT_EQ(Median({milliseconds(10), milliseconds(40), milliseconds(20), milliseconds(1000)}),
              milliseconds(30));
}

TEST(Statistics, LocalDayIsTheCalendarDateWritten) {
    // The date is read as written, whatever the offset, even when the instant falls on the day
    // before in UTC; a day the month lacks, or text that is not a time, gives nullopt.
    EXPECT_EQ(LocalDay("2026-03-29T00:10:00+02:00"), Day(2026, 3, 29));
    EXPECT_EQ(LocalDay("2026-10-25T23:59:59-05:00"), Day(2026, 10, 25));
    EXPECT_EQ(LocalDay(""), std::nullopt);
    EXPECT_EQ(LocalDay("2026-02-30T10:00:00+01:00"), std::nullopt);
    EXPECT_EQ(LocalDay("yesterday"), std::nullopt);
}

// The program's own clock, in a zone with daylight saving: the local date and offset on either
// side of the change, which the days of the figures are read from.
TEST(Statistics, TheWallClockWritesTheLocalDateAndOffset) {
    // TZ is saved and set, and tzset makes the C library read it; it is put back at the end so
    // later tests run in the zone they started with.
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    const auto at = [](std::time_t t) {
        // The extra 250 ms shows the fraction written with three digits.
        return LocalTimeText(system_clock::time_point(seconds(t)) + milliseconds(250));
    };
    // 2026-03-29 00:59:59 UTC and 01:00:00 UTC: the clocks go from 02:00 to 03:00.
    EXPECT_EQ(at(1774745999), "2026-03-29T01:59:59.250+01:00");
    EXPECT_EQ(at(1774746000), "2026-03-29T03:00:00.250+02:00");
    EXPECT_EQ(LocalDay(at(1774746000)), Day(2026, 3, 29));
    // 2026-10-24 22:30 UTC is past midnight in Berlin.
    EXPECT_EQ(LocalDay(at(1792881000)), Day(2026, 10, 25));
    if (zone) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

// current is the run of days with a solve ending today, or yesterday while today has none, as the
// second and third cases show; longest is the longest run anywhere; days are the calendar dates of
// each solved game's end, so a game left makes no day and a 23- or 25-hour day counts once.
TEST(Statistics, StreaksCountCalendarDaysWithASolve) {
    const struct {
        const char* what;
        std::vector<GameRecord> games;
        Days today;
        int current;
        int longest;
    } cases[] = {
        {"no games", {}, Day(2026, 5, 1), 0, 0},
        {"three days up to today",
         {SolvedOn("2026-04-29T10:00:00+02:00"), SolvedOn("2026-04-30T10:00:00+02:00"),
          SolvedOn("2026-05-01T10:00:00+02:00"), SolvedOn("2026-05-01T18:00:00+02:00")},
         Day(2026, 5, 1), 3, 3},
        {"still alive the day after, gone the day after that",
         {SolvedOn("2026-04-29T10:00:00+02:00"), SolvedOn("2026-04-30T10:00:00+02:00")},
         Day(2026, 5, 1), 2, 2},
        {"gone after a day without",
         {SolvedOn("2026-04-29T10:00:00+02:00"), SolvedOn("2026-04-30T10:00:00+02:00")},
         Day(2026, 5, 2), 0, 2},
        {"a game started before midnight counts on the day it was solved",
         {SolvedOn("2026-04-29T21:00:00+02:00"),
          Played("Easy", 2, "2026-04-29T23:50:00+02:00", "2026-04-30T00:10:00+02:00", true, 1200),
          SolvedOn("2026-05-01T09:00:00+02:00")},
         Day(2026, 5, 1), 3, 3},
        {"a game left does not make a day",
         {SolvedOn("2026-04-29T10:00:00+02:00"),
          Played("Easy", 2, "2026-04-30T10:00:00+02:00", "2026-04-30T10:10:00+02:00", false, 600),
          SolvedOn("2026-05-01T10:00:00+02:00")},
         Day(2026, 5, 1), 1, 1},
        // Spring forward: 28 March at +01:00, the 23-hour 29th, the 30th at +02:00, each solved
        // once within 24 hours of the last.
        {"across the spring change",
         {SolvedOn("2026-03-28T23:30:00+01:00"), SolvedOn("2026-03-29T23:45:00+02:00"),
          SolvedOn("2026-03-30T00:15:00+02:00")},
         Day(2026, 3, 30), 3, 3},
        // Fall back: the 25-hour 25 October; solves 47 hours apart on days in a row.
        {"across the autumn change",
         {SolvedOn("2026-10-24T00:05:00+02:00"), SolvedOn("2026-10-25T23:55:00+01:00"),
          SolvedOn("2026-10-26T00:05:00+01:00")},
         Day(2026, 10, 27), 3, 3},
        {"the longest of several",
         {SolvedOn("2026-01-01T10:00:00+01:00"), SolvedOn("2026-01-02T10:00:00+01:00"),
          SolvedOn("2026-01-03T10:00:00+01:00"), SolvedOn("2026-01-05T10:00:00+01:00"),
          SolvedOn("2026-01-06T10:00:00+01:00")},
         Day(2026, 1, 6), 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storage::PlayHistory history;
        history.games = c.games;
        const Streaks streaks = ComputeFigures(history, c.today).streaks;
        EXPECT_EQ(streaks.current, c.current);
        EXPECT_EQ(streaks.longest, c.longest);
    }
}

TEST(Statistics, PerLevelFiguresTakeSolvesFromBeforeTheHistoryWithoutADate) {
    storage::PlayHistory history;
    // Twelve dated Medium solves of 100..1200 s, ended in that order but written shuffled.
    for (const int i : {3, 1, 2, 12, 4, 5, 6, 7, 8, 9, 10, 11}) {
        char ended[40];
        std::snprintf(ended, sizeof ended, "2026-02-%02dT10:00:00+01:00", i);
        history.games.push_back(Played("Medium", i, ended, ended, true, i * 100));
        // Each dated solve also has a stored best of 1 s, which is where medium.best comes from.
        history.solved.push_back({"Medium", i, "00:00:01"});  // a best time of its own
    }
    // An unsolved Medium game of 300 s: a game and part of the played total, but no solve.
    history.games.push_back(
        Played("Medium", 50, "2026-02-13T10:00:00+01:00", "2026-02-13T10:05:00+01:00", false, 300));
    // As an own game it adds only to the games, played and explained totals; its level text and
    // unparsed times are never read as dates.
    history.games.push_back(Played("Own, \"mine\"", 1, "x", "x", true, 5));  // not the catalogue
    history.games.back().collection = "own";
    history.games.back().explained = 2;
    // games[3] is Medium 12, the fourth pushed; with the own game's 2 it makes the explained total
    // 3.
    history.games[3].explained = 1;
    history.solved.push_back({"Medium", 1999, "00:00:50"});  // before the history
    // A stored solve whose time cannot be read still counts as solved but gives no time to the
    // medians.
    history.solved.push_back({"Medium", 2000, "unreadable"});
    history.solved.push_back({"Easy", 3, "01:00:00"});
    history.left.push_back({"Medium", 50, milliseconds(300000)});
    history.left.push_back({"Medium", 40, milliseconds(1000)});

    const Figures figures = ComputeFigures(history, Day(2026, 2, 20));
    // Index 0 is Easy and 1 Medium, as the Easy figures read from levels[0] show.
    const LevelFigures& medium = figures.levels[1];
    // 14 solved are the twelve dated plus 1999 and 2000; 13 games are the twelve plus the left
    // Medium 50.
    EXPECT_EQ(medium.solved, 14);
    EXPECT_EQ(medium.games, 13);
    EXPECT_EQ(medium.best, milliseconds(1000)) << "the stored best times count";
    // 100..1200 and the undated 50 s: thirteen times, the seventh is 600 s.
    EXPECT_EQ(medium.median, seconds(600));
    // The last ten that ended: 300..1200 s.
    EXPECT_EQ(medium.lastTenMedian, seconds(750));
    // The left puzzles come back sorted by number, though written 50 then 40.
    EXPECT_EQ(medium.unfinished, (std::vector<int>{40, 50}));
    ASSERT_EQ(medium.solves.size(), 12u);
    EXPECT_EQ(medium.solves.front().day, Day(2026, 2, 1));
    EXPECT_EQ(medium.solves.back().played, seconds(1200));
    // map is indexed by number minus 1, so puzzle 40 sits at 39 and 1999 at 1998; a puzzle with no
    // record is Untouched.
    EXPECT_EQ(medium.map[0], PuzzleState::Solved);
    EXPECT_EQ(medium.map[39], PuzzleState::Left);
    EXPECT_EQ(medium.map[49], PuzzleState::Left);
    EXPECT_EQ(medium.map[1998], PuzzleState::Solved);
    EXPECT_EQ(medium.map[100], PuzzleState::Untouched);
    // Easy's only solve is the undated hour of Easy 3, which feeds the median but, having no day,
    // not the last-ten median.
    EXPECT_EQ(figures.levels[0].solved, 1);
    EXPECT_EQ(figures.levels[0].median, hours(1));
    EXPECT_EQ(figures.levels[0].lastTenMedian, std::nullopt) << "no dated solve";
    EXPECT_EQ(figures.levels[2].median, std::nullopt);
    // 14 games are thirteen Medium and the own one; 15 solved are fourteen Medium and one Easy; 3
    // undated are 1999, 2000 and Easy 3; 7800 is the sum of 100 to 1200.
    EXPECT_EQ(figures.totals.games, 14);
    EXPECT_EQ(figures.totals.solved, 15);
    EXPECT_EQ(figures.totals.undatedSolves, 3);
    EXPECT_EQ(figures.totals.played, seconds(7800 + 300 + 5));
    EXPECT_EQ(figures.totals.explained, 3) << "own puzzles' steps count too";
}

TEST(Statistics, DailyAndMovingMediansFollowTheDaysPlayed) {
    const auto at = [](unsigned d, int s) { return DatedSolve{Day(2026, 6, d), seconds(s)}; };
    // Out of order, two days without play between the 2nd and the 5th.
    const std::vector<DatedSolve> solves = {at(5, 100), at(1, 300), at(2, 500), at(1, 100),
                                            at(2, 700), at(6, 1000), at(1, 200)};
    // One entry per day played, in day order, each the median of that day's times: 200, 600, 100
    // and 1000.
    const auto daily = DailyMedians(solves);
    ASSERT_EQ(daily.size(), 4u);
    EXPECT_EQ(daily[0].day, Day(2026, 6, 1));
    EXPECT_EQ(daily[0].time, seconds(200));
    EXPECT_EQ(daily[1].time, seconds(600));
    EXPECT_EQ(daily[3].day, Day(2026, 6, 6));
    // Over two days played: the 5th takes the 2nd's solves, not the empty 3rd and 4th.
    const auto moving = MovingMedian(solves, 2);
    ASSERT_EQ(moving.size(), 4u);
    EXPECT_EQ(moving[0].time, seconds(200));  // 100 200 300
    EXPECT_EQ(moving[1].time, seconds(300));  // 100 200 300 500 700
    EXPECT_EQ(moving[2].time, seconds(500));  // 500 700 100
    EXPECT_EQ(moving[3].time, seconds(550));  // 100 1000
}

// RFC 4180 fields of one record per line; a quoted field may hold commas, quotes and breaks.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starts with one open row; outside quotes a comma ends a field and CRLF ends the record and
    // opens the next, while a lone LF stays in the field.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote and a single quote closes the
            // field; anything else, commas and line breaks included, is kept.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    // A text ending in CRLF leaves an empty field and the empty row that CRLF opened; that row is
    // dropped, and an empty text gives no rows.
    EXPECT_TRUE(field.empty() && rows.back().empty()) << "the last line ends with CRLF";
    rows.pop_back();
    return rows;
}

TEST(Statistics, CsvReadsBackOneRowAGame) {
    storage::PlayHistory history;
    // The solve crosses the spring change, its start and end written with different offsets, and
    // the export passes both on as written.
    GameRecord solved = Played("Difficult", 17, "2026-03-29T01:59:00+01:00",
                               "2026-03-29T03:05:00+02:00", true, 0);
    // 725042 ms is written in seconds with three decimals as 725.042; the left game's 90 s becomes
    // 90.000.
    solved.played = milliseconds(725042);
    solved.moves = 61;
    solved.undos = 3;
    solved.explained = 2;
    solved.marksUsed = true;
    GameRecord own = Played("Sonntag, \"Rätsel\"\nzwei", 4, "2026-04-01T08:00:00+02:00",
                            "2026-04-01T08:30:00+02:00", false, 90);
    own.collection = "own";
    history.games = {solved, own};
    history.solved = {{"Difficult", 17, "00:11:00"}, {"Easy", 9, "00:04:05"}};
    std::ostringstream out;
    WriteHistoryCsv(out, history);
    const auto rows = ReadCsv(out.str());
    using Row = std::vector<std::string>;
    // A header, one row per game, and one per stored solve without a game: Difficult 17 has its
    // dated row, so its stored solve makes no second one.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (Row{"collection", "level", "number", "started", "ended", "result",
                            "played_seconds", "moves", "undos", "explained", "pencil_marks"}));
    EXPECT_EQ(rows[1], (Row{"catalogue", "Difficult", "17", "2026-03-29T01:59:00+01:00",
                            "2026-03-29T03:05:00+02:00", "solved", "725.042", "61", "3", "2",
                            "yes"}));
    // The level text with a comma, quotes and a line break reads back intact, quoted by the
    // export.
    EXPECT_EQ(rows[2], (Row{"own", "Sonntag, \"Rätsel\"\nzwei", "4", "2026-04-01T08:00:00+02:00",
                            "2026-04-01T08:30:00+02:00", "left", "90.000", "0", "0", "0", "no"}));
    // Difficult 17 has its dated row; Easy 9 was solved before the history.
    EXPECT_EQ(rows[3], (Row{"catalogue", "Easy", "9", "", "", "solved", "245.000", "", "", "",
                            ""}));
}

}  // namespace
}  // namespace vantrel::progress
