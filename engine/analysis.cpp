// Full recomputation on every call, in the visiting orders the game has always used: at this size
// it costs about a microsecond, and no incremental state can go stale.
#include "analysis.h"

namespace vantrel {

namespace {

// Clears the flag of the digit held by a cell of the unit in the possibles of the scanned cell.
inline int ClearDigitOf(const TRec& unitCell, TPossibles& possibles) {
    const int v = unitCell.Value;
    if (v < 1 || v > kBoardSize) {
        return 0;
    }
    const int changed = possibles[v] ? 1 : 0;
    possibles[v] = false;
    return changed;
}

}  // namespace

int ClearInColumn(TBoard& board, int x, int y) {
    TPossibles& possibles = board[x][y].possibles;
    int count = 0;
    for (int k = 1; k <= kBoardSize; ++k) {
        count += ClearDigitOf(board[x][k], possibles);
    }
    return count;
}

int ClearInRow(TBoard& board, int x, int y) {
    TPossibles& possibles = board[x][y].possibles;
    int count = 0;
    for (int k = 1; k <= kBoardSize; ++k) {
        count += ClearDigitOf(board[k][y], possibles);
    }
    return count;
}

int ClearInBox(TBoard& board, int x, int y) {
    TPossibles& possibles = board[x][y].possibles;
    const int bx = BoxOrigin(x);
    const int by = BoxOrigin(y);
    int count = 0;
    for (int i = bx; i < bx + 3; ++i) {
        for (int j = by; j < by + 3; ++j) {
            count += ClearDigitOf(board[i][j], possibles);
        }
    }
    return count;
}

BoardAnalysis AnalyseBoard(TBoard& board) {
    BoardAnalysis result;
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            TRec& cell = board[x][y];
            if (cell.Value != 0) {
                cell.possibles.fill(false);
                cell.NbrPossibles = 0;
                ++result.filledCount;
                if (cell.Value >= 1 && cell.Value <= kBoardSize) {
                    ++result.digitCount[cell.Value];
                }
            } else {
                cell.possibles.fill(true);
                const int n =
                    ClearInColumn(board, x, y) + ClearInRow(board, x, y) + ClearInBox(board, x, y);
                cell.NbrPossibles = kBoardSize - n;
            }
        }
    }
    result.solved = result.filledCount == kCellCount;
    return result;
}

namespace {

bool HasDeadCell(const TBoard& board) {
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            if (board[x][y].Value == 0 && board[x][y].NbrPossibles == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

MoveTest MoveIsSafe(TBoard& board, int c, int r, int v) {
    TRec& cell = board[c][r];
    const int saved = cell.Value;
    if (saved > 0) {
        // Emptied, the cell's flags show what it could hold.
        cell.Value = 0;
        AnalyseBoard(board);
    }
    bool safe = false;
    if (v == 0 || (v >= 1 && v <= kBoardSize && cell.possibles[v])) {
        cell.Value = v;
        AnalyseBoard(board);
        safe = !HasDeadCell(board);
    }
    cell.Value = saved;
    return MoveTest{safe, AnalyseBoard(board)};
}

}  // namespace vantrel
