// A kept game read back is trusted no more than a move: its board must be one the game could
// have reached from its puzzle by accepted entries, and its marks must be the game's own text.
// Anything else (a given changed or gone, a digit twice in a row, column or box, a full board,
// marks of another length or alphabet, a negative time) is dropped.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/board.h"
#include "storage/game_db.h"

namespace vantrel::progress {

// The pencil marks as a game is kept: 81 cells row 1 first, digits 1..9 in each, '1' for black.
inline constexpr std::size_t kMarksTextSize = 81 * 9;

struct CheckedGame {
    TBoard board{};
    std::string marks;
    std::chrono::milliseconds played{0};
};

// The kept game, read, when it fits `puzzle` and the rules; nullopt otherwise.
std::optional<CheckedGame> CheckKeptGame(const TBoard& puzzle, const storage::KeptGame& kept);

}  // namespace vantrel::progress
