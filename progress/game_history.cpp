// The counts of a continued game start from its row: moves, undos and explained steps add up over
// every sitting, and the time played is the clock's, which a continued game resumes.
#include "progress/game_history.h"

#include <algorithm>

#include "progress/own_puzzles.h"

namespace vantrel::progress {

GameHistory::GameHistory(Database db, const Game& game, MarksText marks, WallClock now)
    : db_(std::move(db)), game_(game), marks_(std::move(marks)), now_(std::move(now)) {}

void GameHistory::Began(const std::string& level, int number, bool continued) {
    const char* collection =
        IsOwnPuzzle(level, number) ? storage::kOwnCollection : storage::kCatalogueCollection;
    std::optional<storage::GameRecord> open;
    if (continued) {
        try {
            open = db_().FindOpenGame(collection, level, number);
        } catch (const std::exception&) {
            open.reset();  // unreadable: the sitting counts as a game of its own
        }
    }
    base_ = open.value_or(storage::GameRecord{});
    base_.collection = collection;
    base_.level = level;
    base_.number = number;
    if (!open) base_.started = now_();
    movesAtLoad_ = game_.Usermovecount();
    explainedAtLoad_ = game_.ExplainedSteps();
    undos_ = 0;
    marksUsed_ = base_.marksUsed;
}

storage::GameRecord GameHistory::Row(bool solved) {
    const std::string marks = marks_();
    marksUsed_ = marksUsed_ || std::find(marks.begin(), marks.end(), '1') != marks.end();
    storage::GameRecord row = base_;
    row.ended = now_();
    row.solved = solved;
    row.played = game_.clock().Played();
    row.moves = base_.moves + std::max(0, game_.Usermovecount() - movesAtLoad_);
    row.undos = base_.undos + undos_;
    row.explained = base_.explained + std::max(0, game_.ExplainedSteps() - explainedAtLoad_);
    row.marksUsed = marksUsed_;
    return row;
}

}  // namespace vantrel::progress
