// Lines end at CR LF, LF or CR alone, as a text list splits them; ';' is dropped before counting
// positions, so "6;0;0" and "600" read the same.
#include "puzzle_text.h"

#include <algorithm>

namespace vantrel {

namespace {

// Reads the first nine non-';' characters of one line into row y.
void ParseLine(std::string_view line, int y, TBoard& board) {
    int x = 0;
    for (const char ch : line) {
        if (ch == ';') {
            continue;
        }
        if (++x > kBoardSize) {
            return;
        }
        board[x][y].Value = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
    }
}

}  // namespace

void ParsePuzzleText(std::string_view text, TBoard& board) {
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            board[x][y].Value = 0;
        }
    }
    int y = 0;
    std::size_t pos = 0;
    while (pos < text.size() && y < kBoardSize) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        ParseLine(text.substr(pos, end - pos), ++y, board);
        const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        pos = end + (crlf ? 2 : 1);
    }
}

std::string ValuesText(const TBoard& board) {
    std::string text;
    text.reserve(kCellCount);
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) text += static_cast<char>('0' + board[x][y].Value);
    }
    return text;
}

std::optional<TBoard> ParseValuesText(std::string_view text) {
    if (text.size() != static_cast<std::size_t>(kCellCount)) return std::nullopt;
    TBoard board{};
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            const char ch = text[static_cast<std::size_t>((y - 1) * kBoardSize + (x - 1))];
            if (ch < '0' || ch > '9') return std::nullopt;
            board[x][y].Value = ch - '0';
        }
    }
    return board;
}

}  // namespace vantrel
