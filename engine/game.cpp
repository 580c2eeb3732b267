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

EntryOutcome Game::Enter(int c, int r, char32_t key) {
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
    board_[c][r].Value = v;
    ++usermovecount_;
    AnalyseBoard(false);
    // Before the first new game every entry becomes a given at once.
    if (mode_ == TMode::CreateCase) origboard_[c][r].Value = v;
    if (solved_) {
        StopClock();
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
    StartClock();
}

void Game::StartClock() {
    clock_.StartClock();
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

void Game::RestartBoard() {
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            board_[x][y].Value = origboard_[x][y].Value;
        }
    }
    NewGame();
}

}  // namespace vantrel
