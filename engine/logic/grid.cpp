// Unit and peer tables are built once; every other routine of the logic reads them.
#include "grid.h"

namespace vantrel::logic {

// Built on the first call and kept. Rows come first, then columns, then boxes, each listing its
// cells in reading order.
const std::array<std::array<int, 9>, 27>& Units() {
    static const auto units = [] {
        std::array<std::array<int, 9>, 27> u{};
        for (int i = 0; i < 9; ++i) {
            for (int k = 0; k < 9; ++k) {
                u[i][k] = i * 9 + k;
                u[9 + i][k] = k * 9 + i;
                // Box i starts at row (i/3)*3, column (i%3)*3. E.g. box 4 with k = 8 gives (3 + 2)
                // * 9 + 3 + 2 = 50, which is r6c6.
                u[18 + i][k] = ((i / 3) * 3 + k / 3) * 9 + (i % 3) * 3 + k % 3;
            }
        }
        return u;
    }();
    return units;
}

bool ArePeers(int a, int b) {
    return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}

// Each entry lists its peers in ascending order. Eight in the row, eight in the column and four
// more in the box make exactly 20, so `n` never overruns.
const std::array<std::array<int, 20>, 81>& Peers() {
    static const auto peers = [] {
        std::array<std::array<int, 20>, 81> p{};
        for (int cell = 0; cell < 81; ++cell) {
            int n = 0;
            for (int other = 0; other < 81; ++other) {
                if (ArePeers(cell, other)) {
                    p[cell][n++] = other;
                }
            }
        }
        return p;
    }();
    return peers;
}

// No trimming is done: a line ending in '\r' has 82 characters and is refused.
std::optional<Grid> ParseLine(std::string_view line) {
    if (line.size() != 81) {
        return std::nullopt;
    }
    Grid grid{};
    for (int i = 0; i < 81; ++i) {
        const char ch = line[i];
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        grid[i] = static_cast<std::uint8_t>(ch - '0');
    }
    return grid;
}

std::string FormatLine(const Grid& grid) {
    std::string line(81, '0');
    for (int i = 0; i < 81; ++i) {
        line[i] = static_cast<char>('0' + grid[i]);
    }
    return line;
}

// E.g. cell 30 is row 3, column 3 (0-based), giving "r4c4".
std::string CellName(int cell) {
    const char name[] = {'r', static_cast<char>('1' + RowOf(cell)), 'c',
                         static_cast<char>('1' + ColumnOf(cell))};
    return std::string(name, sizeof name);
}

Grid RotateCounterClockwise(const Grid& grid) {
    Grid turned{};
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            // E.g. y = 1, x = 1 reads grid[8], so the original's top-right corner becomes the
            // result's top-left.
            turned[(y - 1) * 9 + (x - 1)] = grid[(x - 1) * 9 + (10 - y - 1)];
        }
    }
    return turned;
}

int GivenCount(const Grid& grid) {
    int n = 0;
    for (const auto v : grid) {
        n += v != 0 ? 1 : 0;
    }
    return n;
}

bool GivensAreConsistent(const Grid& grid) {
    for (const auto& unit : Units()) {
        Mask seen = 0;
        for (const int cell : unit) {
            // Empty cells give no bit, so only placed digits can clash.
            const Mask bit = grid[cell] ? static_cast<Mask>(1u << grid[cell]) : 0;
            if (seen & bit) {
                return false;
            }
            seen |= bit;
        }
    }
    return true;
}

}  // namespace vantrel::logic
