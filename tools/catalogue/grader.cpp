// Candidate bookkeeping on bit masks. Every technique is a sound deduction on its own, so a
// puzzle the grader finishes has exactly one solution; no technique assumes uniqueness.
#include "grader.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/levels.h"

namespace vantrel::catalogue {

namespace {

// Digit d sits at bit d, so bit 0 is never used and a cell's candidates fit bits 1 to 9.
constexpr Mask Bit(int d) {
    return static_cast<Mask>(1u << d);
}

// Lists the digits of a mask in rising order; bits 3 and 7 give "37". Used only to build step
// texts.
std::string DigitsOf(Mask mask) {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (mask & Bit(d)) text += static_cast<char>('0' + d);
    }
    return text;
}

// Calls visit(indices) for every n-element subset of 0..count-1 until it returns true.
bool ForEachCombination(int count, int n, const std::function<bool(const int*)>& visit) {
    // Fewer elements than asked means no subset at all. idx holds at most four positions, so n
    // must not exceed 4, the quad size.
    if (n > count) return false;
    int idx[4];
    for (int i = 0; i < n; ++i) idx[i] = i;
    while (true) {
        if (visit(idx)) return true;
        int i = n - 1;
        while (i >= 0 && idx[i] == count - n + i) --i;
        if (i < 0) return false;
        ++idx[i];
        for (int j = i + 1; j < n; ++j) idx[j] = idx[j - 1] + 1;
    }
}

class Board {
public:
    // Each given is placed in turn and clears its digit from its peers, so the board starts with
    // candidates already reduced; record decides whether step texts are built at all.
    Board(const Grid& puzzle, bool record) : record_(record) {
        cand_.fill(kAllDigits);
        for (int cell = 0; cell < 81; ++cell) {
            if (puzzle[cell] != 0) Place(cell, puzzle[cell]);
        }
    }

    // Applies one deduction at a time until the grid is full, a contradiction shows or nothing
    // within the ceiling applies. The steps are moved out, so a Board is run only once.
    Grading Run(Tier ceiling) {
        Grading grading;
        while (empty_ > 0 && !Broken()) {
            if (!ApplySimplest(ceiling, grading.hardestTechnique)) break;
        }
        grading.contradiction = Broken();
        grading.solved = empty_ == 0 && !grading.contradiction;
        grading.result = values_;
        grading.candidates = cand_;
        grading.steps = std::move(steps_);
        return grading;
    }

private:
    using Rule = bool (Board::*)();
    struct Entry {
        Technique technique;
        Rule rule;
    };

    // Tries the techniques in the listed order and stops at the first that changes something, so
    // each step is made by the simplest technique that works and the next call starts again from
    // naked singles. The list rises in tier, so the first technique above the ceiling ends the
    // scan. hardest keeps the largest enum value used.
    bool ApplySimplest(Tier ceiling, Technique& hardest) {
        static const Entry order[] = {
            {Technique::NakedSingle, &Board::NakedSingle},
            {Technique::HiddenSingle, &Board::HiddenSingle},
            {Technique::Pointing, &Board::Pointing},
            {Technique::Claiming, &Board::Claiming},
            {Technique::NakedPair, &Board::NakedPair},
            {Technique::HiddenPair, &Board::HiddenPair},
            {Technique::NakedTriple, &Board::NakedTriple},
            {Technique::HiddenTriple, &Board::HiddenTriple},
            {Technique::XWing, &Board::XWing},
            {Technique::XYWing, &Board::XYWing},
            {Technique::XYZWing, &Board::XYZWing},
            {Technique::Swordfish, &Board::Swordfish},
            {Technique::NakedQuad, &Board::NakedQuad},
            {Technique::HiddenQuad, &Board::HiddenQuad},
        };
        for (const Entry& entry : order) {
            if (TierOf(entry.technique) > ceiling) break;
            current_ = entry.technique;
            if ((this->*entry.rule)()) {
                hardest = std::max(hardest, entry.technique);
                return true;
            }
        }
        return false;
    }

    // Fills the cell and drops d from the candidates of each of its peers; whether d was still a
    // candidate is not checked.
    void Place(int cell, int d) {
        values_[cell] = static_cast<std::uint8_t>(d);
        cand_[cell] = 0;
        --empty_;
        for (const int peer : Peers()[cell]) cand_[peer] &= static_cast<Mask>(~Bit(d));
    }

    // Removes `mask` from an empty cell's candidates; true if anything went.
    bool Eliminate(int cell, Mask mask, std::string& removed) {
        // Filled cells and cells holding none of the digits are left alone, so callers can sweep
        // whole units without filtering. When recording, the text gains a space, the cell name, a
        // dash and only the digits actually removed.
        if (values_[cell] != 0 || !(cand_[cell] & mask)) return false;
        if (record_) {
            removed.append(" ").append(CellName(cell)).append("-");
            removed.append(DigitsOf(cand_[cell] & mask));
        }
        cand_[cell] &= static_cast<Mask>(~mask);
        return true;
    }

    // A step text is the technique name, a colon and the details; nothing is kept when not
    // recording.
    void Record(const std::string& what) {
        if (record_)
            steps_.push_back({current_, std::string(TechniqueName(current_)) + ": " + what});
    }

    // Broken if an empty cell has no candidate left, or if a unit's values and candidates together
    // miss a digit that then could never be placed there.
    bool Broken() const {
        for (int cell = 0; cell < 81; ++cell) {
            if (values_[cell] == 0 && cand_[cell] == 0) return true;
        }
        for (const auto& unit : Units()) {
            Mask seen = 0;
            for (const int cell : unit) seen |= values_[cell] ? Bit(values_[cell]) : cand_[cell];
            if (seen != kAllDigits) return true;
        }
        return false;
    }

    // Cells of the unit that still hold candidate d, as a 9-bit mask of positions in the unit.
    Mask PositionsOf(const std::array<int, 9>& unit, int d) const {
        Mask positions = 0;
        for (int k = 0; k < 9; ++k) {
            if (cand_[unit[k]] & Bit(d)) positions |= static_cast<Mask>(1u << k);
        }
        return positions;
    }

    bool NakedSingle() {
        for (int cell = 0; cell < 81; ++cell) {
            if (values_[cell] == 0 && std::popcount(cand_[cell]) == 1) {
                // With one bit set, its index is the digit itself.
                const int d = std::countr_zero(cand_[cell]);
                Record(CellName(cell) + "=" + std::to_string(d));
                Place(cell, d);
                return true;
            }
        }
        return false;
    }

    bool HiddenSingle() {
        for (const auto& unit : Units()) {
            for (int d = 1; d <= 9; ++d) {
                const Mask positions = PositionsOf(unit, d);
                if (std::popcount(positions) == 1) {
                    const int cell = unit[std::countr_zero(positions)];
                    Record(CellName(cell) + "=" + std::to_string(d));
                    Place(cell, d);
                    return true;
                }
            }
        }
        return false;
    }

    // A digit confined to one line of a box (pointing) or one box of a line (claiming) leaves
    // the rest of the other unit.
    bool LockedCandidates(int fromFirst, int fromLast, bool fromBox) {
        for (int u = fromFirst; u <= fromLast; ++u) {
            const auto& unit = Units()[u];
            for (int d = 1; d <= 9; ++d) {
                const Mask positions = PositionsOf(unit, d);
                // A single position is a hidden single, which is tried first; no position leaves
                // nothing to confine.
                if (std::popcount(positions) < 2) continue;
                for (int target = 0; target < 27; ++target) {
                    // Boxes are matched against the 18 lines and lines against the 9 boxes: rows
                    // and columns are numbered below 18, boxes from 18.
                    if (target == u || (fromBox ? target >= 18 : target < 18)) continue;
                    const auto& other = Units()[target];
                    bool inside = true;
                    // Each cell of the unit still holding d must also lie in the other unit.
                    for (int k = 0; k < 9 && inside; ++k) {
                        if (positions & (1u << k)) {
                            inside = std::find(other.begin(), other.end(), unit[k]) != other.end();
                        }
                    }
                    if (!inside) continue;
                    std::string removed;
                    bool changed = false;
                    for (const int cell : other) {
                        // Only cells of the other unit outside this one lose d; the cells they
                        // share keep it.
                        if (std::find(unit.begin(), unit.end(), cell) == unit.end()) {
                            changed |= Eliminate(cell, Bit(d), removed);
                        }
                    }
                    if (changed) {
                        Record(std::to_string(d) + " locked," + removed);
                        return true;
                    }
                }
            }
        }
        return false;
    }

    bool Pointing() { return LockedCandidates(18, 26, true); }
    bool Claiming() { return LockedCandidates(0, 17, false); }

    bool NakedSubset(int n) {
        for (const auto& unit : Units()) {
            int cells[9];
            int count = 0;
            for (const int cell : unit) {
                const int k = std::popcount(cand_[cell]);
                // Only empty cells with two to n candidates can belong to a naked subset of size
                // n.
                if (values_[cell] == 0 && k >= 2 && k <= n) cells[count++] = cell;
            }
            const bool found = ForEachCombination(count, n, [&](const int* idx) {
                Mask together = 0;
                for (int i = 0; i < n; ++i) together |= cand_[cells[idx[i]]];
                // n cells whose candidates together make exactly n digits must take those digits,
                // so every other cell of the unit loses them. Example: {1,2}, {2,3} and {1,3} form
                // a triple on 1, 2 and 3.
                if (std::popcount(together) != n) return false;
                std::string removed;
                bool changed = false;
                for (const int cell : unit) {
                    bool member = false;
                    for (int i = 0; i < n; ++i) member |= cells[idx[i]] == cell;
                    if (!member) changed |= Eliminate(cell, together, removed);
                }
                if (changed)
                    Record(std::string("{").append(DigitsOf(together)).append("}").append(removed));
                // A combination that removes nothing does not count, so the search goes on.
                return changed;
            });
            if (found) return true;
        }
        return false;
    }

    bool HiddenSubset(int n) {
        for (const auto& unit : Units()) {
            int digits[9];
            Mask positions[10]{};
            int count = 0;
            for (int d = 1; d <= 9; ++d) {
                positions[d] = PositionsOf(unit, d);
                const int k = std::popcount(positions[d]);
                // Digits with two to n possible places in the unit can form a hidden subset.
                if (k >= 2 && k <= n) digits[count++] = d;
            }
            const bool found = ForEachCombination(count, n, [&](const int* idx) {
                Mask where = 0;
                Mask keep = 0;
                for (int i = 0; i < n; ++i) {
                    where |= positions[digits[idx[i]]];
                    keep |= Bit(digits[idx[i]]);
                }
                // n digits confined to exactly n cells fill those cells, so the cells lose every
                // other digit.
                if (std::popcount(where) != n) return false;
                std::string removed;
                bool changed = false;
                for (int k = 0; k < 9; ++k) {
                    if (where & (1u << k)) {
                        changed |=
                            Eliminate(unit[k], static_cast<Mask>(kAllDigits & ~keep), removed);
                    }
                }
                if (changed)
                    Record(std::string("{").append(DigitsOf(keep)).append("}").append(removed));
                return changed;
            });
            if (found) return true;
        }
        return false;
    }

    bool NakedPair() { return NakedSubset(2); }
    bool NakedTriple() { return NakedSubset(3); }
    bool NakedQuad() { return NakedSubset(4); }
    bool HiddenPair() { return HiddenSubset(2); }
    bool HiddenTriple() { return HiddenSubset(3); }
    bool HiddenQuad() { return HiddenSubset(4); }

    // Basic fish of size n on rows (base 0) or columns (base 9): n lines whose candidates of d
    // lie in n cross lines clear d from the rest of those cross lines.
    bool Fish(int n) {
        for (int d = 1; d <= 9; ++d) {
            for (const int base : {0, 9}) {
                const int cross = base == 0 ? 9 : 0;
                int lines[9];
                Mask positions[9]{};
                int count = 0;
                for (int i = 0; i < 9; ++i) {
                    const Mask p = PositionsOf(Units()[base + i], d);
                    const int k = std::popcount(p);
                    // Lines where d has two to n places take part.
                    if (k >= 2 && k <= n) {
                        positions[count] = p;
                        lines[count++] = i;
                    }
                }
                const bool found = ForEachCombination(count, n, [&](const int* idx) {
                    Mask covered = 0;
                    for (int i = 0; i < n; ++i) covered |= positions[idx[i]];
                    // The chosen lines' places for d must cover exactly n cross lines. Example
                    // with rows: d only at columns 1 and 5 in rows 2 and 6 means d takes those
                    // columns in those rows, so the other rows lose d in columns 1 and 5.
                    if (std::popcount(covered) != n) return false;
                    std::string removed;
                    bool changed = false;
                    for (int k = 0; k < 9; ++k) {
                        if (!(covered & (1u << k))) continue;
                        for (int j = 0; j < 9; ++j) {
                            bool baseLine = false;
                            for (int i = 0; i < n; ++i) baseLine |= lines[idx[i]] == j;
                            if (!baseLine)
                                changed |= Eliminate(Units()[cross + k][j], Bit(d), removed);
                        }
                    }
                    if (changed)
                        Record(std::to_string(d) + (base == 0 ? " in rows," : " in columns,") +
                               removed);
                    return changed;
                });
                if (found) return true;
            }
        }
        return false;
    }

    bool XWing() { return Fish(2); }
    bool Swordfish() { return Fish(3); }

    // Two pincers that see the pivot and share digit z: whichever holds z, a cell seeing both
    // pincers (and, for XYZ, the pivot) cannot.
    bool Wing(int pivotSize) {
        for (int pivot = 0; pivot < 81; ++pivot) {
            const Mask pm = cand_[pivot];
            // The pivot must be empty with exactly 2 candidates for an XY-wing, 3 for an XYZ-wing.
            if (values_[pivot] != 0 || std::popcount(pm) != pivotSize) continue;
            const auto& peers = Peers()[pivot];
            // Pincers come from the pivot's 20 peers, each pair once, each empty with exactly 2
            // candidates, the two masks different and sharing one digit z.
            for (int i = 0; i < 20; ++i) {
                const int a = peers[i];
                const Mask am = cand_[a];
                if (values_[a] != 0 || std::popcount(am) != 2) continue;
                for (int j = i + 1; j < 20; ++j) {
                    const int b = peers[j];
                    const Mask bm = cand_[b];
                    if (values_[b] != 0 || std::popcount(bm) != 2 || am == bm) continue;
                    const Mask z = am & bm;
                    if (std::popcount(z) != 1) continue;
                    const bool shape =
                        pivotSize == 2 ? (pm & z) == 0 && ((am | bm) & ~z) == pm : (am | bm) == pm;
                    if (!shape) continue;
                    std::string removed;
                    bool changed = false;
                    for (int cell = 0; cell < 81; ++cell) {
                        if (cell == pivot || !ArePeers(cell, a) || !ArePeers(cell, b)) continue;
                        // In an XYZ-wing the pivot itself may hold z, so a target must see it too.
                        if (pivotSize == 3 && !ArePeers(cell, pivot)) continue;
                        changed |= Eliminate(cell, z, removed);
                    }
                    if (changed) {
                        Record(std::string("pivot ")
                                   .append(CellName(pivot))
                                   .append(", pincers ")
                                   .append(CellName(a))
                                   .append(" ")
                                   .append(CellName(b))
                                   .append(",")
                                   .append(removed));
                        return true;
                    }
                }
            }
        }
        return false;
    }

    bool XYWing() { return Wing(2); }
    bool XYZWing() { return Wing(3); }

    // values_ holds placed digits, 0 for empty; cand_ is 0 for each filled cell; empty_ counts the
    // cells still 0.
    Grid values_{};
    std::array<Mask, 81> cand_{};
    int empty_ = 81;
    bool record_;
    Technique current_ = Technique::NakedSingle;
    std::vector<Step> steps_;
};

}  // namespace

// Singles are Easy, locked candidates and pairs and triples Medium, all other techniques
// Difficult; no technique maps to Extreme.
Tier TierOf(Technique technique) {
    switch (technique) {
        case Technique::NakedSingle:
        case Technique::HiddenSingle:
            return Tier::Easy;
        case Technique::Pointing:
        case Technique::Claiming:
        case Technique::NakedPair:
        case Technique::HiddenPair:
        case Technique::NakedTriple:
        case Technique::HiddenTriple:
            return Tier::Medium;
        default:
            return Tier::Difficult;
    }
}

const char* TechniqueName(Technique technique) {
    // Indexed by the enum value, in the same order as the list in ApplySimplest.
    static const char* const names[] = {
        "naked single", "hidden single", "pointing",      "claiming",    "naked pair",
        "hidden pair",  "naked triple",  "hidden triple", "X-wing",      "XY-wing",
        "XYZ-wing",     "swordfish",     "naked quad",    "hidden quad",
    };
    return names[static_cast<int>(technique)];
}

std::string_view TierName(Tier tier) {
    // The display name comes from the game's level table, indexed by tier.
    return kLevels[static_cast<std::size_t>(tier)].name;
}

Grading Grade(const Grid& puzzle, Tier ceiling, bool recordSteps) {
    // Givens that clash are reported as a contradiction at once, with the puzzle itself as the
    // result, before any Board is built, so Place never puts two equal digits in one unit.
    if (!GivensAreConsistent(puzzle)) {
        Grading grading;
        grading.contradiction = true;
        grading.result = puzzle;
        return grading;
    }
    return Board(puzzle, recordSteps).Run(ceiling);
}

}  // namespace vantrel::catalogue
