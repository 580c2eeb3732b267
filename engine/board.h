// The board model: 81 cells addressed board[X][Y] with X the column and Y the row, both 1..9.
// Only Value is primary data; NbrPossibles and possibles are derived by AnalyseBoard.
#pragma once

#include <array>
#include <cstdint>

namespace vantrel {

// A fixed array of nine items indexed 1..9, as the board's coordinates and digits are.
template <typename T>
class OneToNine {
public:
    T& operator[](int i) { return items_[static_cast<std::size_t>(i - 1)]; }
    const T& operator[](int i) const { return items_[static_cast<std::size_t>(i - 1)]; }
    void fill(const T& value) { items_.fill(value); }
    bool operator==(const OneToNine&) const = default;

private:
    std::array<T, 9> items_{};
};

// Flag d is true while digit d is still possible in the cell.
using TPossibles = OneToNine<bool>;

struct TRec {
    std::int32_t Value = 0;         // 0 empty, 1..9 the digit
    std::int32_t NbrPossibles = 0;  // number of true flags of an empty cell, 0 for a filled one
    TPossibles possibles{};
    bool operator==(const TRec&) const = default;
};

using TBoard = OneToNine<OneToNine<TRec>>;

// The window starts in CreateCase because every field starts at zero; Unknown is never assigned.
enum class TMode { CreateCase, Play, Unknown };

inline constexpr int kBoardSize = 9;
inline constexpr int kCellCount = 81;

// First column (or row) of the box that holds column (or row) k.
constexpr int BoxOrigin(int k) {
    return ((k - 1) / 3) * 3 + 1;
}

}  // namespace vantrel
