// One connection function serves every part of the room, so they all see the same database and
// the same failures.
#include "progress/progress.h"

namespace vantrel::progress {

Progress::Progress(Database db, Game& game, TimeSource& time, KeptGames::MarksText marks,
                   KeepTiming timing, OwnPuzzles::Today today)
    : results_(db),
      kept_(db, game, time, std::move(marks), timing),
      own_(db, std::move(today)),
      choices_(db) {}

void Progress::Leave() {
    results_.RetryPending();
    kept_.KeepNow();
    choices_.RetryPending();
}

}  // namespace vantrel::progress
