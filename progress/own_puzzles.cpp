// Checking and rating run before the transaction opens, so the database is held only for the
// inserts; the rating of a puzzle already kept is still paid, which keeps the path simple.
// The rating of the hardest puzzles takes milliseconds, so a file's batch is rated on every core.
#include "progress/own_puzzles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "progress/own_puzzle_rating.h"

namespace vantrel::progress {

namespace {

// Runs work(i) for every i below count on as many threads as there are cores; the threads live
// only while it runs. Each index is handled on its own, so the outcome never depends on sharing.
template <typename Work>
void ForEachOnAllCores(std::size_t count, Work&& work) {
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    const unsigned helpers = std::min<std::size_t>(std::thread::hardware_concurrency(), count);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < helpers; ++t) threads.emplace_back(run);
    run();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace

OwnPuzzles::OwnPuzzles(Database db, Today today) : db_(std::move(db)), today_(std::move(today)) {}

std::optional<std::vector<TakenPuzzle>> OwnPuzzles::Take(std::span<const ReadPuzzle> puzzles) {
    std::vector<TakenPuzzle> taken(puzzles.size());
    std::vector<std::optional<OwnPuzzleRating>> ratings(puzzles.size());
    // Checking and rating are pure and independent: shared out over the cores.
    ForEachOnAllCores(puzzles.size(), [&](std::size_t i) {
        const ReadPuzzle& puzzle = puzzles[i];
        TakenPuzzle& outcome = taken[i];
        outcome.line = puzzle.line;
        outcome.refusal = CheckPuzzle(puzzle);
        if (!outcome.refusal && !(ratings[i] = RateOwnPuzzle(puzzle.givens))) {
            outcome.refusal = Refusal{.line = puzzle.line, .kind = RefusalKind::NoSolution};
        }
        if (!outcome.refusal) outcome.kind = TakenPuzzle::Kind::Kept;
    });
    std::vector<storage::NewOwnPuzzle> fresh;
    const std::string today = today_();
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        if (taken[i].kind != TakenPuzzle::Kind::Kept) continue;
        std::string givens = GivensLine(puzzles[i].givens);
        for (char& c : givens) c = c == '.' ? '0' : c;
        fresh.push_back({std::move(givens), ratings[i]->value, ratings[i]->level, today});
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
