// One connection function serves every part of the room, so they all see the same database and
// the same failures.
#include "progress/progress.h"

namespace vantrel::progress {

Progress::Progress(Database db, Game& game, TimeSource& time, KeptGames::MarksText marks,
                   KeepTiming timing, OwnPuzzles::Today today, WallClock now)
    : db_(db),
      history_(db, game, marks, std::move(now)),
      results_(db),
      kept_(db, game, time, std::move(marks), timing, &history_),
      own_(db, std::move(today)),
      choices_(db) {}

ResultRecorder::Outcome Progress::RecordSolve(const ResultRecorder::Result& result) {
    return results_.Record(result, history_.Row(true));
}

void Progress::Leave() {
    results_.RetryPending();
    kept_.KeepNow();
    choices_.RetryPending();
}

}  // namespace vantrel::progress
