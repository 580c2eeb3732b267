// Times go out as seconds with three decimals and a point, whatever the locale: a CSV's comma is
// its separator.
#include "progress/history_csv.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "engine/time_text.h"

namespace vantrel::progress {

namespace {

// Writes the play history as CSV: a header, one row for each recorded game, then one row for each
// solved puzzle that has no solved game row, marked as a catalogue puzzle and holding only its
// best time. Field leaves text without a comma, quote or line break as it is; otherwise it wraps
// the text in quotes and doubles each inner quote, so a"b becomes "a""b".
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Whole seconds, then milliseconds padded to three digits: 1250 ms gives "1.250" and 5 ms gives
// "0.005".
std::string Seconds(std::chrono::milliseconds played) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%03lld",
                  static_cast<long long>(played.count() / 1000),
                  static_cast<long long>(played.count() % 1000));
    return text;
}

}  // namespace

void WriteHistoryCsv(std::ostream& out, const storage::PlayHistory& history) {
    out << "collection,level,number,started,ended,result,played_seconds,moves,undos,explained,"
           "pencil_marks\r\n";
    // Holds the level and number of each solved game row, so a solve already shown with its dates
    // is not written again below.
    std::set<std::pair<std::string, int>> dated;
    for (const storage::GameRecord& game : history.games) {
        if (game.solved) dated.emplace(game.level, game.number);
        out << Field(game.collection) << ',' << Field(game.level) << ',' << game.number << ','
            << Field(game.started) << ',' << Field(game.ended) << ','
            << (game.solved ? "solved" : "left") << ',' << Seconds(game.played) << ','
            << game.moves << ',' << game.undos << ',' << game.explained << ','
            << (game.marksUsed ? "yes" : "no") << "\r\n";
    }
    for (const storage::SolvedPuzzle& solved : history.solved) {
        if (dated.contains({solved.level, solved.number})) continue;
        // The best time stands for the game, since only it survives from those games.
        const auto best = ParseTimeText(solved.time);
        // Dates and counts stay empty; the time stays empty too when the stored best time does not
        // parse.
        out << storage::kCatalogueCollection << ',' << Field(solved.level) << ','
            << solved.number << ",,,solved," << (best ? Seconds(*best) : "") << ",,,,\r\n";
    }
}

}  // namespace vantrel::progress
