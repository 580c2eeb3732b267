// Boards shared by the engine tests and benchmarks.
#pragma once

#include <string>

#include "engine/board.h"
#include "engine/puzzle_text.h"

namespace vantrel::testing {

// The first Easy puzzle, exactly as the catalogue stores it.
inline const std::string kEasy0001 =
    "6;0;0;9;5;0;4;0;1\r\n"
    "0;5;4;0;0;0;8;2;3\r\n"
    "0;3;0;0;0;0;0;5;0\r\n"
    "0;0;0;0;0;7;0;0;2\r\n"
    "0;0;0;3;9;8;6;1;0\r\n"
    "0;1;6;0;0;0;0;0;0\r\n"
    "0;4;8;0;3;2;0;0;7\r\n"
    "0;0;9;0;7;1;5;0;4\r\n"
    "0;0;0;5;0;0;0;0;0\r\n";

// Rows of nine characters one after the other, row 1 first, '0' an empty cell; cells past the
// end of the text are empty.
inline TBoard BoardFromRows(const std::string& rows) {
    TBoard board{};
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            const std::size_t at = static_cast<std::size_t>((y - 1) * 9 + (x - 1));
            const char ch = at < rows.size() ? rows[at] : '0';
            board[x][y].Value = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
        }
    }
    return board;
}

inline TBoard Easy0001() {
    TBoard board{};
    ParsePuzzleText(kEasy0001, board);
    return board;
}

// A valid complete grid.
inline const std::string kSolvedRows =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

}  // namespace vantrel::testing
