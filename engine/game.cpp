// Game state transitions. Every change of a Value is followed by an analysis, so derived data and
// the window's counters are never stale once a call returns.
#include "game.h"

namespace vantrel {

void Game::Report(const BoardAnalysis& analysis, bool repaint) {
    filledCount = analysis.filledCount;
    solved = analysis.solved;
    if (observer_ != nullptr) {
        observer_->BoardAnalysed(analysis, repaint);
    }
}

void Game::AnalyseBoard(bool repaint) {
    Report(vantrel::AnalyseBoard(board), repaint);
}

bool Game::MoveIsSafe(int c, int r, int v) {
    const MoveTest test = vantrel::MoveIsSafe(board, c, r, v);
    Report(test.analysis, true);
    return test.safe;
}

void Game::NewGame() {
    AnalyseBoard(true);
    solved = false;
    mode = TMode::Play;
    Usermovecount = 0;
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
            board[x][y].Value = origboard[x][y].Value;
        }
    }
    NewGame();
}

}  // namespace vantrel
