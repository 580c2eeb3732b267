// KeptGames: a game left unsolved is never lost. The board in play, its pencil marks and the time
// played are written to the game database within five seconds of a change, again after every
// stretch of play while the clock runs, and at once when the player leaves the puzzle or pauses;
// loading the puzzle again continues that game. Nothing is written on the key path: the window's
// one-second clock tick asks WriteIfDue, and no tick comes while the clock stands.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/game.h"
#include "progress/database.h"
#include "progress/game_history.h"

namespace vantrel::progress {

// Both are met by ticks a second apart: a change is written within five seconds, and a running
// clock loses at most thirty seconds to a kill.
struct KeepTiming {
    std::chrono::milliseconds changeWrittenAfter{4000};
    std::chrono::milliseconds playWrittenEvery{25000};
};

class KeptGames {
public:
    // The pencil marks as the window shows them, in the kept text (see kept_game_check.h).
    using MarksText = std::function<std::string()>;
    // Told why a write failed: once, until a write succeeds again.
    using FailureListener = std::function<void(const std::string& reason)>;

    // With a history, every kept board carries its game's row into the same transaction, and a
    // load or a restart begins the next game there.
    KeptGames(Database db, Game& game, TimeSource& time, MarksText marks, KeepTiming timing = {},
              GameHistory* history = nullptr);

    void OnFailure(FailureListener listener) { onFailure_ = std::move(listener); }

    // Loads the puzzle into the game, continuing the game kept for level and number when it
    // passes CheckKeptGame: then its marks are returned for the window to show. A kept game that
    // does not pass is dropped without a word and the puzzle starts fresh.
    std::optional<std::string> Load(const std::string& level, int number, const TBoard& puzzle);
    // The game in play changed: it is written at the first WriteIfDue after changeWrittenAfter.
    void Changed();
    // The clock's tick: writes a change that is due, or the running clock after playWrittenEvery
    // of play since the last write. Nothing while the game is paused or its clock stopped.
    void WriteIfDue();
    // Writes the game in play now when it is worth keeping: an accepted entry, not solved, a
    // puzzle of the catalogue.
    void KeepNow();
    // The game in play was solved or restarted: its kept copy goes.
    void Forget();

private:
    bool WorthKeeping() const;
    void Failed(const std::string& reason);

    Database db_;
    Game& game_;
    TimeSource& time_;
    MarksText marks_;
    KeepTiming timing_;
    FailureListener onFailure_;
    GameHistory* history_;
    std::string level_;  // the puzzle in play, as it was loaded
    int number_ = 0;
    std::optional<std::chrono::milliseconds> changeDue_;  // on the time source's stopwatch
    std::chrono::milliseconds writtenPlayed_{0};          // the time played at the last write
    bool failureTold_ = false;
};

}  // namespace vantrel::progress
