// Writes go through the game database like results: one transaction each. A failed write is
// tried again at the next change, stretch of play or leave; the player hears of the first failure
// only, since the solves themselves are kept by the result recorder.
#include "progress/kept_games.h"

#include "engine/levels.h"
#include "engine/puzzle_text.h"
#include "progress/kept_game_check.h"
#include "progress/own_puzzles.h"

namespace vantrel::progress {

KeptGames::KeptGames(Database db, Game& game, TimeSource& time, MarksText marks, KeepTiming timing,
                     GameHistory* history)
    : db_(std::move(db)),
      game_(game),
      time_(time),
      marks_(std::move(marks)),
      timing_(timing),
      history_(history) {}

std::optional<std::string> KeptGames::Load(const std::string& level, int number,
                                           const TBoard& puzzle) {
    changeDue_.reset();
    level_ = level;
    number_ = number;
    std::optional<storage::KeptGame> kept;
    try {
        if (IsCataloguePuzzle(level, number)) kept = db_().FindKeptGame(level, number);
        if (IsOwnPuzzle(level, number)) kept = db_().OwnPuzzles().FindKeptGame(number);
    } catch (const std::exception&) {
        kept.reset();  // an unreadable row is a game not kept
    }
    const std::optional<CheckedGame> checked = kept ? CheckKeptGame(puzzle, *kept) : std::nullopt;
    if (checked && game_.Continue(puzzle, checked->board, checked->played)) {
        writtenPlayed_ = checked->played;
        if (history_ != nullptr) history_->Began(level, number, true);
        return checked->marks;
    }
    // Continue loads the puzzle fresh itself when it refuses the board.
    if (!checked) game_.Load(puzzle);
    writtenPlayed_ = {};
    if (kept) Forget();
    if (history_ != nullptr) history_->Began(level, number, false);
    return std::nullopt;
}

void KeptGames::Changed() {
    // A series of changes is written with its first one's due time, not pushed on by the next.
    if (!changeDue_) changeDue_ = time_.Stopwatch() + timing_.changeWrittenAfter;
}

void KeptGames::WriteIfDue() {
    const GameClock& clock = game_.clock();
    if (game_.paused() || !clock.running() || clock.paused()) return;
    const bool changeDue = changeDue_ && time_.Stopwatch() >= *changeDue_;
    if (changeDue || clock.Played() - writtenPlayed_ >= timing_.playWrittenEvery) KeepNow();
}

bool KeptGames::WorthKeeping() const {
    return game_.Usermovecount() > 0 && !game_.solved() &&
           (IsCataloguePuzzle(level_, number_) || IsOwnPuzzle(level_, number_));
}

void KeptGames::KeepNow() {
    changeDue_.reset();
    // Counted from this attempt even when it fails, so a full disk is tried once a stretch,
    // not at every tick.
    writtenPlayed_ = game_.clock().Played();
    if (!WorthKeeping()) return;
    try {
        storage::GameDb& db = db_();
        const storage::KeptGame game{ValuesText(game_.board()), marks_(), writtenPlayed_};
        std::optional<storage::GameRecord> row;
        if (history_ != nullptr) row = history_->Row(false);
        const storage::GameRecord* history = row ? &*row : nullptr;
        const storage::WriteResult written =
            IsOwnPuzzle(level_, number_) ? db.OwnPuzzles().KeepGame(number_, game, history)
                                         : db.KeepGame(level_, number_, game, history);
        if (written == storage::WriteResult::Committed) {
            failureTold_ = false;
            return;
        }
        Failed(IsOwnPuzzle(level_, number_) ? db.OwnPuzzles().LastError() : db.LastError());
    } catch (const std::exception& error) {
        Failed(error.what());  // disconnected
    }
}

void KeptGames::Failed(const std::string& reason) {
    if (failureTold_) return;
    // Set first: the listener may open a box whose event loop ticks into another failed write.
    failureTold_ = true;
    if (onFailure_) onFailure_(reason);
}

void KeptGames::Forget() {
    changeDue_.reset();
    writtenPlayed_ = game_.clock().Played();
    // Solved or restarted, the game is over: play from here is the next game.
    if (history_ != nullptr) history_->Began(level_, number_, false);
    try {
        if (IsOwnPuzzle(level_, number_)) db_().OwnPuzzles().ForgetGame(number_);
        if (IsCataloguePuzzle(level_, number_)) db_().ForgetGame(level_, number_);
    } catch (const std::exception&) {
        // Disconnected: a copy left behind is checked like any other when it is read back.
    }
}

}  // namespace vantrel::progress
