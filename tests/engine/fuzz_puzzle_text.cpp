// libFuzzer entry: any byte string is a puzzle text; values must stay within 0..9.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/puzzle_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::TBoard board{};
    vantrel::ParsePuzzleText(std::string_view(reinterpret_cast<const char*>(data), size), board);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (board[x][y].Value < 0 || board[x][y].Value > 9) std::abort();
    return 0;
}
