// A generated history for the statistics window's tests and benchmarks: games spread over the
// days, levels and numbers, most of them solved, with times that spread as players' do; written
// straight into a game database in one transaction.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace vantrel::testing {

struct HistoryShape {
    int games = 0;
    int days = 365;          // the games spread over this many days before 2026-06-30
    bool solveAll = false;   // every puzzle of the catalogue marked solved in Level
    double slowest = 8.0;    // a game takes up to this many times its level's usual time
};

inline void MakeHistory(const std::filesystem::path& file, const HistoryShape& shape) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement game(db,
                           "INSERT INTO History (Collection, Level, Number, Started, Ended, "
                           "Solved, Played, Moves, Undos, Explained, Marks) VALUES "
                           "('catalogue', ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0, ?9)");
    SQLite::Statement solve(db,
                            "UPDATE Level SET Solved = 1, Time = ?3 WHERE Puzzle = ?1 AND "
                            "Number = ?2");
    const char* const levels[] = {"Easy", "Medium", "Difficult", "Extreme"};
    const double usual[] = {6, 11, 19, 35};  // minutes
    std::uint32_t random = 12345;
    const auto next = [&random] {
        random = random * 1664525u + 1013904223u;
        return (random >> 8) / double(1 << 24);
    };
    for (int i = 0; i < shape.games; ++i) {
        const int level = i % 4;
        const int number = static_cast<int>(next() * 2000) + 1;
        const int dayBack = shape.days - 1 - static_cast<int>(
                                                 static_cast<long long>(i) * shape.days /
                                                 std::max(shape.games, 1));
        // 2026-06-30 less dayBack days, as a calendar date.
        const std::time_t noon = 1782820800 - static_cast<std::time_t>(dayBack) * 86400;
        std::tm date{};
        gmtime_r(&noon, &date);
        const double minutes = usual[level] * (0.5 + next() * (shape.slowest - 0.5));
        const long long played = static_cast<long long>(minutes * 60000);
        char started[64];
        char ended[64];
        // Each game of a day starts at a second of its own.
        std::snprintf(started, sizeof started, "%04d-%02d-%02dT08:%02d:%02d+02:00",
                      date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, i / 60 % 60, i % 60);
        std::snprintf(ended, sizeof ended, "%04d-%02d-%02dT%02d:%02d:00+02:00",
                      date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                      9 + static_cast<int>(minutes / 60) % 14, static_cast<int>(minutes) % 60);
        const bool solved = next() < 0.85;
        game.bind(1, levels[level]);
        game.bind(2, number);
        game.bind(3, started);
        game.bind(4, ended);
        game.bind(5, solved ? 1 : 0);
        game.bind(6, static_cast<std::int64_t>(played));
        game.bind(7, 49 + static_cast<int>(next() * 30));
        game.bind(8, static_cast<int>(next() * 4));
        game.bind(9, next() < 0.5 ? 1 : 0);
        game.exec();
        game.reset();
        if (!solved) continue;
        char time[48];
        std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld", played / 3600000,
                      played / 60000 % 60, played / 1000 % 60);
        solve.bind(1, levels[level]);
        solve.bind(2, number);
        solve.bind(3, time);
        solve.exec();
        solve.reset();
    }
    if (shape.solveAll) {
        db.exec("UPDATE Level SET Solved = 1, Time = '00:09:59' WHERE Solved = 0");
    }
    transaction.commit();
}

}  // namespace vantrel::testing
