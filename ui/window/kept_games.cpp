// Writes go through the game database like results: one transaction each, failures left for the
// next change or the next leave, since a kept game is an aid and the result recorder keeps the
// solves themselves.
#include "ui/window/kept_games.h"

#include "engine/levels.h"
#include "engine/puzzle_text.h"
#include "ui/data_module.h"
#include "ui/window/candidate_panels.h"

namespace vantrel::ui {

KeptGames::KeptGames(TDtM& dtm, Game& game, CandidatePanels& marks, QObject* parent)
    : QObject(parent), dtm_(dtm), game_(game), marks_(marks) {
    timer_.setSingleShot(true);
    timer_.setInterval(kWriteWithinMs);
    connect(&timer_, &QTimer::timeout, this, &KeptGames::KeepNow);
}

void KeptGames::Load(const QString& level, int number, const TBoard& puzzle) {
    timer_.stop();
    level_ = level;
    number_ = number;
    std::optional<storage::KeptGame> kept;
    try {
        if (IsCataloguePuzzle(level.toStdString(), number)) {
            kept = dtm_.FDConnectionLevels().FindKeptGame(level.toStdString(), number);
        }
    } catch (const std::exception&) {
        kept.reset();  // an unreadable row is a game not kept
    }
    const std::optional<TBoard> left = kept ? ParseValuesText(kept->board) : std::nullopt;
    if (left && game_.Continue(puzzle, *left, kept->played)) {
        marks_.SetMarks(kept->marks);
        return;
    }
    // Continue loads the puzzle fresh itself when the kept board does not fit.
    if (!left) game_.Load(puzzle);
    if (kept) Forget();  // it does not fit this puzzle: dropped without a word
}

void KeptGames::Changed() {
    if (!timer_.isActive()) timer_.start();
}

void KeptGames::KeepNow() {
    timer_.stop();
    if (game_.Usermovecount() == 0 || game_.solved()) return;
    if (!IsCataloguePuzzle(level_.toStdString(), number_)) return;
    try {
        dtm_.FDConnectionLevels().KeepGame(
            level_.toStdString(), number_,
            {ValuesText(game_.board()), marks_.MarksText(), game_.clock().Played()});
    } catch (const std::exception&) {
        // Disconnected: the next change or leave tries again.
    }
}

void KeptGames::Forget() {
    timer_.stop();
    if (!IsCataloguePuzzle(level_.toStdString(), number_)) return;
    try {
        dtm_.FDConnectionLevels().ForgetGame(level_.toStdString(), number_);
    } catch (const std::exception&) {
    }
}

}  // namespace vantrel::ui
