// Progress: the player's progress as the window drives it, one object for everything written
// about the player's play. It holds the solved puzzles on their way to the database and the game
// in play kept there; the history, the own puzzles and the preferences join it here.
#pragma once

#include "progress/database.h"
#include "progress/game_history.h"
#include "progress/kept_games.h"
#include "progress/result_recorder.h"

namespace vantrel::progress {

class Progress {
public:
    Progress(Database db, Game& game, TimeSource& time, KeptGames::MarksText marks,
             KeepTiming timing = {}, WallClock now = LocalTimeNow);

    ResultRecorder& Results() { return results_; }
    const ResultRecorder& Results() const { return results_; }
    KeptGames& Kept() { return kept_; }
    GameHistory& History() { return history_; }

    // The history with the solves of Level and the kept games, for the statistics. Throws
    // std::runtime_error while disconnected or unreadable.
    storage::PlayHistory ReadHistory() { return db_().ReadPlayHistory(); }

    // A solve, written with its game's history row in one transaction.
    ResultRecorder::Outcome RecordSolve(const ResultRecorder::Result& result);

    // The player leaves (the window closes): solves still waiting and the game in play are
    // written, so what the exit protects is as complete as it can be.
    void Leave();

private:
    Database db_;
    GameHistory history_;  // before kept_, which writes its rows
    ResultRecorder results_;
    KeptGames kept_;
};

}  // namespace vantrel::progress
