// GameHistory: the game in play as a row of the history. It knows when the game started (a game
// continued from its kept board keeps its first start) and counts what the engine does not: undos
// and whether pencil marks were used; moves and explained steps are the engine's counts. The kept
// game and the solve carry its row into their own transactions, so the history is written off the
// key path like the board.
#pragma once

#include <functional>
#include <string>

#include "engine/game.h"
#include "progress/database.h"
#include "progress/local_time.h"
#include "storage/history.h"

namespace vantrel::progress {

class GameHistory {
public:
    using MarksText = std::function<std::string()>;

    GameHistory(Database db, const Game& game, MarksText marks, WallClock now = LocalTimeNow);

    // A puzzle of the catalogue or of the own collection was loaded: a new game starts now, or, continued from its kept board,
    // the game it was left as goes on with its start and counts.
    void Began(const std::string& level, int number, bool continued);
    void Undone() { ++undos_; }
    // The row as the game stands now: ended now, solved or still open.
    storage::GameRecord Row(bool solved);

private:
    Database db_;
    const Game& game_;
    MarksText marks_;
    WallClock now_;
    storage::GameRecord base_;  // the game as it was when it was loaded
    int movesAtLoad_ = 0;       // the engine's count when loaded: moves since come on top
    int explainedAtLoad_ = 0;   // the same for the steps the explainer showed
    int undos_ = 0;
    bool marksUsed_ = false;
};

}  // namespace vantrel::progress
