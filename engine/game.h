// The state of the game in progress: the board in play, the puzzle as loaded, the mode, the move
// count and the clock. The window owns one Game and follows it through a GameObserver.
#pragma once

#include "analysis.h"
#include "board.h"
#include "clock.h"

namespace vantrel {

// What the window needs to hear: new totals for its counters (and a repaint when asked), and the
// clock starting or stopping, which drives its display timer.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    virtual void BoardAnalysed(const BoardAnalysis& analysis, bool repaint) = 0;
    virtual void ClockStarted() = 0;
    virtual void ClockStopped() = 0;
};

class Game {
public:
    explicit Game(TimeSource& time) : clock_(time) {}

    void SetObserver(GameObserver* observer) { observer_ = observer; }

    // Analyses board, reports the totals and records filledCount and solved.
    void AnalyseBoard(bool repaint);
    // The one-move look-ahead on board; the observer hears the final, restoring analysis.
    bool MoveIsSafe(int c, int r, int v);

    // A fresh game on the current board: analysed, not solved (even when full), mode Play,
    // no moves, clock started.
    void NewGame();
    void StartClock();
    void StopClock();
    // Puts back the puzzle as loaded (values only) and starts a new game on it.
    void RestartBoard();

    TBoard board{};
    TBoard origboard{};  // only Value matters; a cell above 0 is a given
    TMode mode = TMode::CreateCase;
    bool solved = false;
    int Usermovecount = 0;
    int filledCount = 0;
    int iNum = 0;

    const GameClock& clock() const { return clock_; }
    std::uint32_t initialtime() const { return clock_.initialtime(); }
    std::uint32_t elapsedtime() const { return clock_.elapsedtime(); }
    double dt() const { return clock_.dt(); }

private:
    void Report(const BoardAnalysis& analysis, bool repaint);

    GameClock clock_;
    GameObserver* observer_ = nullptr;
};

}  // namespace vantrel
