// The state of the game in progress: the board in play, the puzzle as loaded, the mode, the move
// count, the history of moves and the clock. Values change only through Load, Continue, Enter,
// Undo, Redo and RestartBoard, so every change is followed by its analysis. The window owns one
// Game and follows it through a GameObserver.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "analysis.h"
#include "board.h"
#include "clock.h"

namespace vantrel {

// What the window needs to hear: new totals for its counters (and a repaint when asked), a move
// that leads towards a dead end (heard before the move is stored, while the board still shows
// the state before it), and the clock starting or stopping, which drives its display timer.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    virtual void BoardAnalysed(const BoardAnalysis& analysis, bool repaint) = 0;
    virtual void DeadEndAhead() = 0;
    virtual void ClockStarted() = 0;
    virtual void ClockStopped() = 0;
};

// What one character typed on a cell did.
enum class Entry {
    Given,         // the cell is a given: nothing changes, silently
    Refused,       // not a blank or a digit: nothing changes; the player hears a beep
    NotCandidate,  // a digit the cell cannot take: nothing changes, silently
    Cleared,       // the cell was set to empty
    Stored,        // the digit was stored
    Solved,        // the digit filled the 81st cell: the clock has stopped
    Paused,        // the game is paused: nothing changes, silently
};

struct EntryOutcome {
    Entry entry = Entry::Refused;
    bool deadEndWarned = false;  // the observer heard DeadEndAhead before the move was stored
    bool operator==(const EntryOutcome&) const = default;
};

// One accepted change of a cell's value, as the history keeps it.
struct Move {
    int c = 0;
    int r = 0;
    int before = 0;
    int after = 0;
    bool operator==(const Move&) const = default;
};

// True for the outcomes that changed the board.
constexpr bool Accepted(Entry entry) {
    return entry == Entry::Cleared || entry == Entry::Stored || entry == Entry::Solved;
}

class Game {
public:
    explicit Game(TimeSource& time) : clock_(time) {}

    void SetObserver(GameObserver* observer) { observer_ = observer; }

    // The puzzle's values become the board in play and the givens; a new game starts on them.
    void Load(const TBoard& puzzle);
    // Loads the puzzle with the values of a game left earlier, the clock going on from `played`.
    // A board that does not fit the puzzle (a given changed or gone, a value outside 0..9) is
    // dropped: the puzzle loads fresh and the result is false.
    bool Continue(const TBoard& puzzle, const TBoard& left, std::chrono::milliseconds played);
    // One character typed on cell (c, r), both 1..9: a blank or '0' clears, '1'..'9' stores a
    // candidate. A stored move is analysed; the one that fills the board stops the clock.
    EntryOutcome Enter(int c, int r, char32_t key);
    // Puts back the puzzle as loaded (values only) and starts a new game on it.
    void RestartBoard();
    // An empty board in create mode, to type a puzzle in: every digit entered becomes a given
    // until the next Load. The clock stands; there is nothing to take back.
    void StartCreate();

    // Takes back the last accepted change, or does the last one taken back again, like an entry
    // without its warning: analysed, counted, and a full board solves. Nothing while paused or
    // when there is nothing to take back; loading, restarting and solving forget the history.
    std::optional<Move> Undo();
    std::optional<Move> Redo();
    bool CanUndo() const { return !paused() && done_ > 0; }
    bool CanRedo() const { return !paused() && done_ < history_.size(); }

    // A paused game takes no entry and its clock stands still; loading or restarting resumes.
    void Pause();
    void Resume();
    bool paused() const { return paused_; }

    // The one-move look-ahead on the board; the observer hears the final, restoring analysis.
    bool MoveIsSafe(int c, int r, int v);
    // A fresh game on the current board: analysed, not solved (even when full), mode Play,
    // no moves, clock started.
    void NewGame();
    void StartClock(std::chrono::milliseconds already = {});
    void StopClock();

    const TBoard& board() const { return board_; }
    const TBoard& origboard() const { return origboard_; }  // only Value matters
    bool IsGiven(int c, int r) const { return origboard_[c][r].Value >= 1; }
    TMode mode() const { return mode_; }
    bool solved() const { return solved_; }
    int Usermovecount() const { return usermovecount_; }
    // Steps the player had explained in this game; a new game starts from none.
    void CountExplainedStep() { ++explainedSteps_; }
    int ExplainedSteps() const { return explainedSteps_; }
    int filledCount() const { return filledCount_; }

    // The number of the current puzzle; the window sets it before loading.
    int iNum = 0;

    const GameClock& clock() const { return clock_; }
    std::uint32_t initialtime() const { return clock_.initialtime(); }
    std::uint32_t elapsedtime() const { return clock_.elapsedtime(); }
    double dt() const { return clock_.dt(); }

private:
    void AnalyseBoard(bool repaint);
    void Report(const BoardAnalysis& analysis, bool repaint);
    // Stores v, counts the move and analyses; a full board stops the clock and ends the history.
    void Apply(int c, int r, int v);
    void ForgetHistory();

    TBoard board_{};
    TBoard origboard_{};  // a cell above 0 is a given
    TMode mode_ = TMode::CreateCase;
    bool solved_ = false;
    int usermovecount_ = 0;
    int explainedSteps_ = 0;
    int filledCount_ = 0;
    bool paused_ = false;
    std::vector<Move> history_;
    std::size_t done_ = 0;  // moves of history_ in effect; the rest can be done again
    GameClock clock_;
    GameObserver* observer_ = nullptr;
};

}  // namespace vantrel
