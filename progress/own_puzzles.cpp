// Checking and rating run before the transaction opens, so the database is held only for the
// inserts; the rating of a puzzle already kept is still paid, which keeps the path simple.
#include "progress/own_puzzles.h"

#include <chrono>
#include <ctime>

#include "progress/own_puzzle_rating.h"

namespace vantrel::progress {

OwnPuzzles::OwnPuzzles(Database db, Today today) : db_(std::move(db)), today_(std::move(today)) {}

std::optional<std::vector<TakenPuzzle>> OwnPuzzles::Take(std::span<const ReadPuzzle> puzzles) {
    std::vector<TakenPuzzle> taken;
    std::vector<storage::NewOwnPuzzle> fresh;
    const std::string today = today_();
    for (const ReadPuzzle& puzzle : puzzles) {
        TakenPuzzle outcome{.line = puzzle.line};
        outcome.refusal = CheckPuzzle(puzzle);
        std::optional<OwnPuzzleRating> rating;
        if (!outcome.refusal && !(rating = RateOwnPuzzle(puzzle.givens))) {
            outcome.refusal = Refusal{.line = puzzle.line, .kind = RefusalKind::NoSolution};
        }
        if (!outcome.refusal) {
            outcome.kind = TakenPuzzle::Kind::Kept;
            std::string givens = GivensLine(puzzle.givens);
            for (char& c : givens) c = c == '.' ? '0' : c;
            fresh.push_back({std::move(givens), rating->value, rating->level, today});
        }
        taken.push_back(std::move(outcome));
    }
    std::vector<storage::AddedOwnPuzzle> added;
    try {
        storage::GameDb& db = db_();
        if (!fresh.empty() &&
            db.OwnPuzzles().Add(fresh, added) != storage::WriteResult::Committed) {
            lastError_ = db.OwnPuzzles().LastError();
            return std::nullopt;
        }
    } catch (const std::exception& error) {
        lastError_ = error.what();  // disconnected
        return std::nullopt;
    }
    auto next = added.begin();
    for (TakenPuzzle& outcome : taken) {
        if (outcome.kind != TakenPuzzle::Kind::Kept) continue;
        outcome.number = next->number;
        if (next->already) outcome.kind = TakenPuzzle::Kind::AlreadyKept;
        ++next;
    }
    return taken;
}

std::vector<storage::OwnPuzzleRow> OwnPuzzles::List() {
    return db_().OwnPuzzles().List();
}

std::optional<storage::OwnPuzzleRow> OwnPuzzles::Find(int number) {
    return db_().OwnPuzzles().Find(number);
}

bool OwnPuzzles::Remove(int number) {
    try {
        storage::OwnPuzzleTables& own = db_().OwnPuzzles();
        if (own.Remove(number) == storage::WriteResult::Committed) return true;
        lastError_ = own.LastError();
    } catch (const std::exception& error) {
        lastError_ = error.what();
    }
    return false;
}

std::string LocalDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace vantrel::progress
