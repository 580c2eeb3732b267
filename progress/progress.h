// Progress: the player's progress as the window drives it, one object for everything written
// about the player's play. It holds the solved puzzles on their way to the database, the game in
// play kept there and the player's choices; the history and the own puzzles join it here.
#pragma once

#include "progress/database.h"
#include "progress/game_history.h"
#include "progress/kept_games.h"
#include "progress/own_puzzles.h"
#include "progress/preferences.h"
#include "progress/result_recorder.h"

namespace vantrel::progress {

class Progress {
public:
    Progress(Database db, Game& game, TimeSource& time, KeptGames::MarksText marks,
             KeepTiming timing = {}, OwnPuzzles::Today today = LocalDate,
             WallClock now = LocalTimeNow);

    ResultRecorder& Results() { return results_; }
    const ResultRecorder& Results() const { return results_; }
    KeptGames& Kept() { return kept_; }
    OwnPuzzles& Own() { return own_; }
    Preferences& Choices() { return choices_; }
    const Preferences& Choices() const { return choices_; }

    GameHistory& History() { return history_; }

    // The history with the solves of Level and the kept games, for the statistics. Throws
    // std::runtime_error while disconnected or unreadable.
    storage::PlayHistory ReadHistory() { return db_().ReadPlayHistory(); }

    // A solve, written with its game's history row in one transaction.
    ResultRecorder::Outcome RecordSolve(const ResultRecorder::Result& result);

    // The player leaves (the window closes): solves and choices still waiting and the game in
    // play are written, so what the exit protects is as complete as it can be.
    void Leave();

private:
    Database db_;
    GameHistory history_;  // before kept_, which writes its rows
    ResultRecorder results_;
    KeptGames kept_;
    OwnPuzzles own_;
    Preferences choices_;
};

}  // namespace vantrel::progress
