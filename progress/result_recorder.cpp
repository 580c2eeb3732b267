// The recorder asks the database for every write; the database rolls a failed one back whole,
// so writing a kept result again can never count it twice.
#include "progress/result_recorder.h"

#include "engine/time_text.h"
#include "progress/own_puzzles.h"

namespace vantrel::progress {

storage::WriteResult ResultRecorder::Write(const Pending& solve) {
    try {
        storage::GameDb& db = db_();
        const Result& result = solve.result;
        const storage::GameRecord* history = solve.game ? &*solve.game : nullptr;
        // An own puzzle's solve goes to its collection, never into the catalogue's totals.
        if (IsOwnPuzzle(result.level, result.number)) {
            storage::OwnPuzzleTables& own = db.OwnPuzzles();
            const storage::WriteResult written =
                own.RecordSolution(result.number, result.elapsed, history);
            if (written != storage::WriteResult::Committed) lastError_ = own.LastError();
            return written;
        }
        const storage::WriteResult written =
            db.RecordSolution(result.level, result.number, result.elapsed, history);
        if (written != storage::WriteResult::Committed) lastError_ = db.LastError();
        return written;
    } catch (const std::exception& error) {
        // No connection: the database itself is out of reach, not the result's fault.
        lastError_ = error.what();
        return storage::WriteResult::RolledBack;
    }
}

ResultRecorder::Outcome ResultRecorder::Record(const Result& result,
                                               std::optional<storage::GameRecord> game) {
    RetryPending();
    Pending solve{result, std::move(game)};
    switch (Write(solve)) {
        case storage::WriteResult::Committed:
            return Outcome::Saved;
        case storage::WriteResult::Refused:
            return Outcome::Lost;
        case storage::WriteResult::RolledBack:
            break;
    }
    pending_.push_back(std::move(solve));
    return Outcome::Kept;
}

bool ResultRecorder::RetryPending() {
    // Oldest first; one that may pass later stops the round, one refused for good is dropped.
    while (!pending_.empty()) {
        if (Write(pending_.front()) == storage::WriteResult::RolledBack) break;
        pending_.erase(pending_.begin());
    }
    return pending_.empty();
}

std::vector<std::string> ResultRecorder::PendingDescriptions() const {
    std::vector<std::string> lines;
    for (const auto& [result, game] : pending_) {
        lines.push_back(result.level + " " + std::to_string(result.number) + " (" +
                        ClockText(result.elapsed) + ")");
    }
    return lines;
}

}  // namespace vantrel::progress
