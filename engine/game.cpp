// Game state transitions. Every change of a Value is followed by an analysis, so derived data and
// the window's counters are never stale once a call returns.
#include "game.h"

namespace vantrel {

namespace {

// Blank or '0' clear (0), '1'..'9' are digits; anything else is -1.
int DecodeKey(char32_t key) {
    if (key == U' ') return 0;
    if (key >= U'0' && key <= U'9') return static_cast<int>(key - U'0');
    return -1;
}

}  // namespace

void Game::Report(const BoardAnalysis& analysis, bool repaint) {
    filledCount_ = analysis.filledCount;
    solved_ = analysis.solved;
    if (observer_ != nullptr) {
        observer_->BoardAnalysed(analysis, repaint);
    }
}

void Game::AnalyseBoard(bool repaint) {
    Report(vantrel::AnalyseBoard(board_), repaint);
}

bool Game::MoveIsSafe(int c, int r, int v) {
    const MoveTest test = vantrel::MoveIsSafe(board_, c, r, v);
    Report(test.analysis, true);
    return test.safe;
}

void Game::Load(const TBoard& puzzle) {
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            board_[x][y].Value = puzzle[x][y].Value;
        }
    }
    origboard_ = board_;
    NewGame();
}

bool Game::Continue(const TBoard& puzzle, const TBoard& left, std::chrono::milliseconds played) {
    Load(puzzle);
    int entered = 0;
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            const int given = puzzle[x][y].Value;
            const int value = left[x][y].Value;
            if (value < 0 || value > 9 || (given >= 1 && value != given)) return false;
            if (given == 0 && value != 0) ++entered;
        }
    }
    if (played.count() < 0) return false;
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) board_[x][y].Value = left[x][y].Value;
    }
    AnalyseBoard(true);
    solved_ = false;
    // A game is kept only after an accepted entry, so Restart stays enabled.
    usermovecount_ = entered > 0 ? entered : 1;
    StartClock(played);
    return true;
}

void Game::Apply(int c, int r, int v) {
    board_[c][r].Value = v;
    ++usermovecount_;
    AnalyseBoard(false);
    if (solved_) {
        StopClock();
        ForgetHistory();
    }
}

void Game::ForgetHistory() {
    history_.clear();
    done_ = 0;
}

std::optional<Move> Game::Undo() {
    if (!CanUndo()) return std::nullopt;
    const Move move = history_[--done_];
    Apply(move.c, move.r, move.before);
    return move;
}

std::optional<Move> Game::Redo() {
    if (!CanRedo()) return std::nullopt;
    const Move move = history_[done_++];
    Apply(move.c, move.r, move.after);
    return move;
}

void Game::Pause() {
    paused_ = true;
    clock_.Pause();
}

void Game::Resume() {
    paused_ = false;
    clock_.Resume();
}

EntryOutcome Game::Enter(int c, int r, char32_t key) {
    if (paused_) return {Entry::Paused};
    if (IsGiven(c, r)) return {Entry::Given};
    const int v = DecodeKey(key);
    if (v < 0) return {Entry::Refused};
    // The flags are those of the latest analysis: a filled cell has none, so it must be cleared
    // before it takes another digit. Clearing is never refused.
    if (v >= 1 && !board_[c][r].possibles[v]) return {Entry::NotCandidate};

    EntryOutcome outcome;
    if (!MoveIsSafe(c, r, v)) {
        // Advice only: the move is made once the player has seen it.
        outcome.deadEndWarned = true;
        if (observer_ != nullptr) observer_->DeadEndAhead();
    }
    if (mode_ == TMode::CreateCase) {
        // Before the first new game every entry becomes a given at once, and a given is never
        // taken back: such an entry is no move of the history.
        origboard_[c][r].Value = v;
    } else {
        const Move move{c, r, board_[c][r].Value, v};
        history_.resize(done_);  // a new move ends what could be done again
        history_.push_back(move);
        ++done_;
    }
    Apply(c, r, v);
    if (solved_) {
        outcome.entry = Entry::Solved;
    } else {
        outcome.entry = v == 0 ? Entry::Cleared : Entry::Stored;
    }
    return outcome;
}

void Game::NewGame() {
    AnalyseBoard(true);
    solved_ = false;
    mode_ = TMode::Play;
    usermovecount_ = 0;
    explainedSteps_ = 0;
    paused_ = false;
    ForgetHistory();
    StartClock();
}

void Game::StartClock(std::chrono::milliseconds already) {
    clock_.StartClock(already);
    if (observer_ != nullptr) {
        observer_->ClockStarted();
    }
}

void Game::StopClock() {
    clock_.StopClock();
    if (observer_ != nullptr) {
        observer_->ClockStopped();
    }
}

void Game::StartCreate() {
    board_ = {};
    origboard_ = {};
    mode_ = TMode::CreateCase;
    solved_ = false;
    usermovecount_ = 0;
    paused_ = false;
    ForgetHistory();
    StopClock();
    AnalyseBoard(true);
}

void Game::RestartBoard() {
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            board_[x][y].Value = origboard_[x][y].Value;
        }
    }
    NewGame();
}

}  // namespace vantrel
