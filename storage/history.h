// The history of games: one row for every game that ended, solved or left, kept beside the
// described tables. A game left and continued later stays one row, found again by its puzzle and
// the moment it started. What the statistics read back comes with it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace vantrel::storage {

// The catalogue's games carry this collection, the player's own puzzles the other.
inline constexpr const char* kCatalogueCollection = "catalogue";
inline constexpr const char* kOwnCollection = "own";

struct GameRecord {
    std::string collection = kCatalogueCollection;
    std::string level;  // the level's name in the catalogue, or the place in an own collection
    int number = 0;
    // Local time with its offset, "2026-03-29T01:59:30+01:00": the day played and the instant.
    std::string started;
    std::string ended;
    bool solved = false;
    std::chrono::milliseconds played{0};  // pauses left out
    int moves = 0;
    int undos = 0;
    int explained = 0;  // steps the explainer showed
    bool marksUsed = false;
    bool operator==(const GameRecord&) const = default;
};

// A solve from `Level` with its stored best time; the ones before the history have no date.
struct SolvedPuzzle {
    std::string level;
    int number = 0;
    std::string time;  // "hh:nn:ss" as stored; may not be readable
};

// A game that can be continued: a row of the kept games.
struct LeftGame {
    std::string level;
    int number = 0;
    std::chrono::milliseconds played{0};
};

struct PlayHistory {
    std::vector<GameRecord> games;  // in the order they started
    std::vector<SolvedPuzzle> solved;
    std::vector<LeftGame> left;
};

}  // namespace vantrel::storage
