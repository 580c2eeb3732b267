// The rules are checked on the values alone, cell against cell, so a board read back is judged
// the same whatever analysis the game made when it was kept.
#include "progress/kept_game_check.h"

#include "engine/puzzle_text.h"

namespace vantrel::progress {

namespace {

// True when some digit stands twice in one row, column or box.
bool BreaksTheRules(const TBoard& board) {
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            const int v = board[x][y].Value;
            if (v == 0) continue;
            for (int k = 1; k <= kBoardSize; ++k) {
                if (k != y && board[x][k].Value == v) return true;
                if (k != x && board[k][y].Value == v) return true;
                const int bx = BoxOrigin(x) + (k - 1) % 3;
                const int by = BoxOrigin(y) + (k - 1) / 3;
                if ((bx != x || by != y) && board[bx][by].Value == v) return true;
            }
        }
    }
    return false;
}

bool FitsThePuzzle(const TBoard& puzzle, const TBoard& left) {
    int filled = 0;
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            const int given = puzzle[x][y].Value;
            if (given >= 1 && left[x][y].Value != given) return false;
            if (left[x][y].Value != 0) ++filled;
        }
    }
    // A full board is a solved game, and a solved game is recorded, never kept.
    return filled < kCellCount;
}

bool IsMarksText(const std::string& marks) {
    return marks.size() == kMarksTextSize && marks.find_first_not_of("01") == std::string::npos;
}

}  // namespace

std::optional<CheckedGame> CheckKeptGame(const TBoard& puzzle, const storage::KeptGame& kept) {
    const std::optional<TBoard> left = ParseValuesText(kept.board);
    if (!left || !FitsThePuzzle(puzzle, *left) || BreaksTheRules(*left)) return std::nullopt;
    if (!IsMarksText(kept.marks) || kept.played.count() < 0) return std::nullopt;
    return CheckedGame{*left, kept.marks, kept.played};
}

}  // namespace vantrel::progress
