// Candidate bookkeeping on bit masks. Every technique is a sound deduction on its own, so a
// puzzle the grader finishes has exactly one solution; no technique assumes uniqueness.
// Each scan reads the state as it was and only collects, so every instance is found.
#include "techniques.h"

#include <algorithm>
#include <bit>

#include "engine/levels.h"

namespace vantrel::logic {

namespace {

// Digit d sits at bit d, so bit 0 never stands for a digit.
constexpr Mask Bit(int d) {
    return static_cast<Mask>(1u << d);
}

// Calls visit(indices) for every n-element subset of 0..count-1.
template <typename Visit>
void ForEachCombination(int count, int n, Visit&& visit) {
    // `idx` holds at most four entries, so `n` must not exceed 4; callers use 2 to 4. Subsets come
    // in lexicographic order: count 4 with n 2 gives {0,1}, {0,2}, {0,3}, {1,2}, {1,3}, {2,3}.
    if (n > count) return;
    int idx[4];
    for (int i = 0; i < n; ++i) idx[i] = i;
    while (true) {
        visit(idx);
        int i = n - 1;
        while (i >= 0 && idx[i] == count - n + i) --i;
        if (i < 0) return;
        ++idx[i];
        // The indices after the advanced one restart just above it, which keeps them strictly
        // increasing.
        for (int j = i + 1; j < n; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// Collects the removals of one instance; Note() keeps its finding when anything went.
class Instance {
public:
    // Holds references to the caller's state and deduction. One Instance gathers one finding and
    // must not outlive either of them.
    Instance(const SolveState& state, Deduction& out) : state_(state), out_(out) {}

    void Remove(int cell, Mask mask) {
        // Only candidates still present count, so removing what is already gone neither marks a
        // change nor records anything.
        const Mask gone = state_.candidates[cell] & mask;
        if (gone == 0) return;
        // Removals are OR-ed into the shared deduction, so instances that clear the same candidate
        // merge without double counting.
        out_.removals[cell] |= gone;
        changed_ = true;
        if (out_.record) finding_.removals.emplace_back(cell, gone);
    }

    // `describe` fills in houses, cells and digits only when findings are recorded.
    template <typename Describe>
    bool Note(Describe&& describe) {
        // The change flag is returned whether or not findings are recorded, so grading without
        // steps still learns that progress was made.
        if (changed_ && out_.record) {
            describe(finding_);
            out_.findings.push_back(std::move(finding_));
        }
        return changed_;
    }

private:
    const SolveState& state_;
    Deduction& out_;
    bool changed_ = false;
    Finding finding_;
};

// The cells of `unit` at the positions set in `positions`.
std::vector<int> CellsAt(const std::array<int, 9>& unit, Mask positions) {
    std::vector<int> cells;
    for (int k = 0; k < 9; ++k) {
        if (positions & (1u << k)) cells.push_back(unit[k]);
    }
    return cells;
}

// Cells of the unit that still hold candidate d, as a 9-bit mask of positions in the unit.
Mask PositionsOf(const SolveState& s, const std::array<int, 9>& unit, int d) {
    // Placed cells hold no candidates, so they never show up as a position.
    Mask positions = 0;
    for (int k = 0; k < 9; ++k) {
        if (s.candidates[unit[k]] & Bit(d)) positions |= static_cast<Mask>(1u << k);
    }
    return positions;
}

// `unit` is the house a hidden single lives in; -1 for a naked single.
void AddPlacement(Deduction& out, int cell, int d, int unit) {
    const std::pair<int, int> placement{cell, d};
    // A cell found both as a naked and a hidden single, or as a hidden single in its row and its
    // box, is placed once. The same cell with a different digit is kept, so that Apply can reject
    // it.
    if (std::find(out.placements.begin(), out.placements.end(), placement) !=
        out.placements.end()) {
        return;
    }
    out.placements.push_back(placement);
    if (!out.record) return;
    Finding finding;
    if (unit >= 0) finding.houses.push_back(unit);
    finding.cells.push_back(cell);
    finding.digits = Bit(d);
    finding.placements.push_back(placement);
    out.findings.push_back(std::move(finding));
}

bool NakedSingles(const SolveState& s, Deduction& out) {
    bool any = false;
    for (int cell = 0; cell < 81; ++cell) {
        if (s.values[cell] == 0 && std::popcount(s.candidates[cell]) == 1) {
            // With one bit left, the count of trailing zeros is the digit itself.
            AddPlacement(out, cell, std::countr_zero(s.candidates[cell]), -1);
            any = true;
        }
    }
    return any;
}

bool HiddenSingles(const SolveState& s, Deduction& out) {
    bool any = false;
    for (int u = 0; u < 27; ++u) {
        const auto& unit = Units()[u];
        Mask once = 0;
        Mask twice = 0;
        for (const int cell : unit) {
            // `twice` collects digits already seen in an earlier cell, so `lone` holds the digits
            // with exactly one place. A digit placed in the unit is in no cell's candidates and
            // never counts.
            twice |= once & s.candidates[cell];
            once |= s.candidates[cell];
        }
        const Mask lone = once & ~twice;
        for (const int cell : unit) {
            // Two lone digits in one cell is a clash; both go in so that Apply sees it.
            for (Mask here = s.candidates[cell] & lone; here != 0; here &= here - 1) {
                AddPlacement(out, cell, std::countr_zero(here), u);
                any = true;
            }
        }
    }
    return any;
}

// A digit confined to one line of a box (pointing) or to one box of a line (claiming) leaves
// the rest of the other unit.
bool LockedCandidates(const SolveState& s, Deduction& out, bool fromBox) {
    bool any = false;
    // Scanning from boxes (units 18 to 26) is pointing; scanning from rows and columns (units 0 to
    // 17) is claiming.
    for (int u = fromBox ? 18 : 0; u < (fromBox ? 27 : 18); ++u) {
        const auto& unit = Units()[u];
        for (int d = 1; d <= 9; ++d) {
            const Mask positions = PositionsOf(s, unit, d);
            // One place is a hidden single and no place is a clash; neither is handled here.
            if (std::popcount(positions) < 2) continue;
            const int first = unit[std::countr_zero(positions)];
            bool sameRow = true, sameColumn = true, sameBox = true;
            for (int k = 0; k < 9; ++k) {
                if (!(positions & (1u << k))) continue;
                sameRow &= RowOf(unit[k]) == RowOf(first);
                sameColumn &= ColumnOf(unit[k]) == ColumnOf(first);
                sameBox &= BoxOf(unit[k]) == BoxOf(first);
            }
            // A row's places always share its row and a column's places its column, so the `u !=`
            // test drops the source line. From a line only its box can be a target; from a box
            // only the line its places share.
            for (const int target :
                 {sameRow && u != RowOf(first) ? RowOf(first) : -1,
                  sameColumn && u != 9 + ColumnOf(first) ? 9 + ColumnOf(first) : -1,
                  !fromBox && sameBox ? 18 + BoxOf(first) : -1}) {
                if (target < 0 || (fromBox == (target >= 18))) continue;
                Instance instance(s, out);
                for (const int cell : Units()[target]) {
                    // Cells of the target that lie inside the source unit keep d, because one of
                    // them must hold it.
                    if (std::find(unit.begin(), unit.end(), cell) == unit.end())
                        instance.Remove(cell, Bit(d));
                }
                any |= instance.Note([&](Finding& f) {
                    f.houses = {u, target};
                    f.cells = CellsAt(unit, positions);
                    f.digits = Bit(d);
                });
            }
        }
    }
    return any;
}

// Takes cells with two to n candidates. When n of them have a union of exactly n digits, those
// digits must stay among those cells. E.g. two cells {3,7} and {3,7} in a row take 3 and 7 out of
// the row's other seven cells.
bool NakedSubset(const SolveState& s, Deduction& out, int n) {
    bool any = false;
    for (int u = 0; u < 27; ++u) {
        const auto& unit = Units()[u];
        int cells[9];
        int count = 0;
        for (const int cell : unit) {
            // Placed cells have no candidates and a single has one, so neither can join a subset.
            const int k = std::popcount(s.candidates[cell]);
            if (k >= 2 && k <= n) cells[count++] = cell;
        }
        ForEachCombination(count, n, [&](const int* idx) {
            Mask together = 0;
            for (int i = 0; i < n; ++i) together |= s.candidates[cells[idx[i]]];
            if (std::popcount(together) != n) return;
            Instance instance(s, out);
            for (const int cell : unit) {
                bool member = false;
                for (int i = 0; i < n; ++i) member |= cells[idx[i]] == cell;
                if (!member) instance.Remove(cell, together);
            }
            any |= instance.Note([&](Finding& f) {
                f.houses = {u};
                for (int i = 0; i < n; ++i) f.cells.push_back(cells[idx[i]]);
                f.digits = together;
            });
        });
    }
    return any;
}

// Mirrors NakedSubset: n digits whose places in the unit cover exactly n cells. E.g. 4 and 6 found
// only at positions 1 and 5 leave those two cells with nothing but 4 and 6.
bool HiddenSubset(const SolveState& s, Deduction& out, int n) {
    bool any = false;
    for (int u = 0; u < 27; ++u) {
        const auto& unit = Units()[u];
        int digits[9];
        Mask positions[10]{};
        int count = 0;
        for (int d = 1; d <= 9; ++d) {
            positions[d] = PositionsOf(s, unit, d);
            const int k = std::popcount(positions[d]);
            if (k >= 2 && k <= n) digits[count++] = d;
        }
        ForEachCombination(count, n, [&](const int* idx) {
            Mask where = 0;
            Mask keep = 0;
            for (int i = 0; i < n; ++i) {
                where |= positions[digits[idx[i]]];
                keep |= Bit(digits[idx[i]]);
            }
            // Each chosen digit has at least two places, so `where` holds at least two positions.
            // A union of any size other than n is no subset.
            if (std::popcount(where) != n) return;
            Instance instance(s, out);
            for (int k = 0; k < 9; ++k) {
                if (where & (1u << k))
                    instance.Remove(unit[k], static_cast<Mask>(kAllDigits & ~keep));
            }
            any |= instance.Note([&](Finding& f) {
                f.houses = {u};
                f.cells = CellsAt(unit, where);
                f.digits = keep;
            });
        });
    }
    return any;
}

// Basic fish of size n on rows or on columns: n lines whose candidates of d lie in n cross
// lines clear d from the rest of those cross lines.
bool Fish(const SolveState& s, Deduction& out, int n) {
    // Base 0 takes rows as base lines and columns as cross lines, and base 9 the reverse. A
    // position bit k then names cross line k.
    bool any = false;
    for (int d = 1; d <= 9; ++d) {
        for (const int base : {0, 9}) {
            const int cross = base == 0 ? 9 : 0;
            int lines[9];
            Mask positions[9]{};
            int count = 0;
            for (int i = 0; i < 9; ++i) {
                const Mask p = PositionsOf(s, Units()[base + i], d);
                const int k = std::popcount(p);
                // A line with a single place of d is a hidden single, so it is left out of fish.
                if (k >= 2 && k <= n) {
                    positions[count] = p;
                    lines[count++] = i;
                }
            }
            ForEachCombination(count, n, [&](const int* idx) {
                Mask covered = 0;
                for (int i = 0; i < n; ++i) covered |= positions[idx[i]];
                if (std::popcount(covered) != n) return;
                Instance instance(s, out);
                for (int k = 0; k < 9; ++k) {
                    if (!(covered & (1u << k))) continue;
                    for (int j = 0; j < 9; ++j) {
                        bool baseLine = false;
                        for (int i = 0; i < n; ++i) baseLine |= lines[idx[i]] == j;
                        // Entry j of cross line k lies in base line j. The chosen base lines
                        // therefore keep d, and every other cell of the cross line loses it.
                        if (!baseLine) instance.Remove(Units()[cross + k][j], Bit(d));
                    }
                }
                any |= instance.Note([&](Finding& f) {
                    // Base lines are listed first, and NoteOf reads the first house to tell rows
                    // from columns.
                    for (int i = 0; i < n; ++i) f.houses.push_back(base + lines[idx[i]]);
                    for (int k = 0; k < 9; ++k) {
                        if (covered & (1u << k)) f.houses.push_back(cross + k);
                    }
                    for (int i = 0; i < n; ++i) {
                        const auto more = CellsAt(Units()[base + lines[idx[i]]], positions[idx[i]]);
                        f.cells.insert(f.cells.end(), more.begin(), more.end());
                    }
                    f.digits = Bit(d);
                });
            });
        }
    }
    return any;
}

// Two pincers that see the pivot and share digit z: whichever holds z, a cell seeing both
// pincers (and, for XYZ, the pivot) cannot.
bool Wing(const SolveState& s, Deduction& out, int pivotSize) {
    bool any = false;
    for (int pivot = 0; pivot < 81; ++pivot) {
        const Mask pm = s.candidates[pivot];
        if (std::popcount(pm) != pivotSize) continue;
        const auto& peers = Peers()[pivot];
        for (int i = 0; i < 20; ++i) {
            const int a = peers[i];
            const Mask am = s.candidates[a];
            if (std::popcount(am) != 2) continue;
            for (int j = i + 1; j < 20; ++j) {
                const int b = peers[j];
                const Mask bm = s.candidates[b];
                if (std::popcount(bm) != 2 || am == bm) continue;
                const Mask z = am & bm;
                if (std::popcount(z) != 1) continue;
                const bool shape =
                    pivotSize == 2 ? (pm & z) == 0 && ((am | bm) & ~z) == pm : (am | bm) == pm;
                if (!shape) continue;
                Instance instance(s, out);
                for (int cell = 0; cell < 81; ++cell) {
                    // A pincer is not its own peer, so neither pincer loses z. The pivot is
                    // skipped because in an XYZ-wing it may hold z itself.
                    if (cell == pivot || !ArePeers(cell, a) || !ArePeers(cell, b)) continue;
                    // In an XYZ-wing the pivot may be the cell holding z, so a target must see the
                    // pivot too.
                    if (pivotSize == 3 && !ArePeers(cell, pivot)) continue;
                    instance.Remove(cell, z);
                }
                any |= instance.Note([&](Finding& f) {
                    f.cells = {pivot, a, b};
                    f.digits = z;
                });
            }
        }
    }
    return any;
}

}  // namespace

// Every cell starts with all nine digits, and each given then clears its digit from its peers.
// Givens are not checked against one another here.
SolveState SolveState::FromGivens(const Grid& puzzle) {
    SolveState state;
    state.candidates.fill(kAllDigits);
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] != 0) state.Place(cell, puzzle[cell]);
    }
    return state;
}

// Does not check that `digit` is still a candidate; Apply makes that check before calling.
void SolveState::Place(int cell, int digit) {
    values[cell] = static_cast<std::uint8_t>(digit);
    candidates[cell] = 0;
    --empty;
    for (const int peer : Peers()[cell]) candidates[peer] &= static_cast<Mask>(~Bit(digit));
}

bool SolveState::Broken() const {
    for (int cell = 0; cell < 81; ++cell) {
        // First test: an empty cell with no candidate left.
        if (values[cell] == 0 && candidates[cell] == 0) return true;
    }
    for (const auto& unit : Units()) {
        Mask seen = 0;
        // Second test: in each unit every digit must be placed or still a candidate somewhere. In
        // a full unit, a repeated digit leaves another digit uncovered, so it fails here.
        for (const int cell : unit) seen |= values[cell] ? Bit(values[cell]) : candidates[cell];
        if (seen != kAllDigits) return true;
    }
    return false;
}

// True when applying the deduction would change nothing.
bool Deduction::Empty() const {
    return placements.empty() &&
           std::all_of(removals.begin(), removals.end(), [](Mask m) { return m == 0; });
}

void Deduction::Clear() {
    // `record` is left as it was, so Grade's choice holds for every round.
    placements.clear();
    removals.fill(0);
    findings.clear();
}

namespace {

// Findings come back without a technique, and FindBasic tags them. Contradiction techniques fall
// to the default and find nothing here.
bool FindBasicUnnamed(Technique technique, const SolveState& state, Deduction& out) {
    switch (technique) {
        case Technique::NakedSingle:
            return NakedSingles(state, out);
        case Technique::HiddenSingle:
            return HiddenSingles(state, out);
        case Technique::Pointing:
            return LockedCandidates(state, out, true);
        case Technique::Claiming:
            return LockedCandidates(state, out, false);
        case Technique::NakedPair:
            return NakedSubset(state, out, 2);
        case Technique::HiddenPair:
            return HiddenSubset(state, out, 2);
        case Technique::NakedTriple:
            return NakedSubset(state, out, 3);
        case Technique::HiddenTriple:
            return HiddenSubset(state, out, 3);
        case Technique::XWing:
            return Fish(state, out, 2);
        case Technique::XYWing:
            return Wing(state, out, 2);
        case Technique::XYZWing:
            return Wing(state, out, 3);
        case Technique::Swordfish:
            return Fish(state, out, 3);
        case Technique::NakedQuad:
            return NakedSubset(state, out, 4);
        case Technique::HiddenQuad:
            return HiddenSubset(state, out, 4);
        default:
            return false;
    }
}

}  // namespace

bool FindBasic(Technique technique, const SolveState& state, Deduction& out) {
    const std::size_t before = out.findings.size();
    const bool any = FindBasicUnnamed(technique, state, out);
    // Only the findings added by this call are tagged, so earlier ones keep their technique.
    for (std::size_t i = before; i < out.findings.size(); ++i) out.findings[i].technique = technique;
    return any;
}

// Removals read like " r1c2-37". Singles give "r4c4=5"; subsets and the rest give "{37}" followed
// by the removals.
std::string NoteOf(const Finding& finding) {
    std::string removed;
    for (const auto& [cell, digits] : finding.removals) {
        removed.append(" ").append(CellName(cell)).append("-").append(DigitsOf(digits));
    }
    const std::string digit = DigitsOf(finding.digits);
    switch (finding.technique) {
        case Technique::NakedSingle:
        case Technique::HiddenSingle: {
            // A single's finding holds exactly one placement, the one AddPlacement stored.
            const auto& [cell, d] = finding.placements.front();
            return CellName(cell) + "=" + std::to_string(d);
        }
        case Technique::Pointing:
        case Technique::Claiming:
            return digit + " locked," + removed;
        case Technique::XWing:
        case Technique::Swordfish:
            return digit + (finding.houses.front() < 9 ? " in rows," : " in columns,") + removed;
        case Technique::XYWing:
        case Technique::XYZWing:
            return "pivot " + CellName(finding.cells[0]) + ", pincers " +
                   CellName(finding.cells[1]) + " " + CellName(finding.cells[2]) + "," + removed;
        case Technique::ContradictionChain:
        case Technique::ContradictionNet:
        case Technique::Trial: {
            // Only the first removal is named, followed by the depth or the trial note.
            const auto& [cell, gone] = finding.removals.front();
            const std::string how = finding.technique == Technique::Trial ? "(no solution)"
                                    : finding.depth == 0
                                        ? "breaks the grid at once"
                                        : "(contradiction after " +
                                              std::to_string(finding.depth) + " rounds)";
            return CellName(cell) + "-" + DigitsOf(gone) + " " + how;
        }
        default:
            return "{" + digit + "}" + removed;
    }
}

bool Apply(const Deduction& deduction, SolveState& state) {
    // Placements go first. A placement already made is skipped, but a cell given a second digit,
    // or a digit already cleared by an earlier placement of the same deduction, makes Apply fail.
    // E.g. hidden singles putting 5 in both r1c1 and r1c2: the first clears 5 from r1c2, so the
    // second is refused.
    for (const auto& [cell, digit] : deduction.placements) {
        if (state.values[cell] == digit) continue;
        if (state.values[cell] != 0 || !(state.candidates[cell] & Bit(digit))) return false;
        state.Place(cell, digit);
    }
    // Removals were found against the state before the placements. Masking placed cells does no
    // harm, because their candidates are already zero.
    for (int cell = 0; cell < 81; ++cell) {
        state.candidates[cell] &= static_cast<Mask>(~deduction.removals[cell]);
    }
    // A false return can leave the state partly changed; Grade ends its loop there.
    return true;
}

// Counts distinct cells, so a cell that is both a naked and a hidden single, or that holds two
// lone digits, counts once.
int SinglesAvailable(const SolveState& state) {
    Deduction found;
    NakedSingles(state, found);
    HiddenSingles(state, found);
    std::array<bool, 81> cell{};
    for (const auto& placement : found.placements) cell[placement.first] = true;
    return static_cast<int>(std::count(cell.begin(), cell.end(), true));
}

std::string DigitsOf(Mask mask) {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        // Digits come out in ascending order, e.g. bits 3 and 7 give "37".
        if (mask & Bit(d)) text += static_cast<char>('0' + d);
    }
    return text;
}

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
        case Technique::ContradictionChain:
        case Technique::ContradictionNet:
        case Technique::Trial:
            return Tier::Extreme;
        // The default covers X-wing through hidden quad.
        default:
            return Tier::Difficult;
    }
}

const char* TechniqueName(Technique technique) {
    // Indexed by the enum value, so this order must follow Technique's.
    static const char* const names[kTechniqueCount] = {
        "naked single",      "hidden single", "pointing",      "claiming",    "naked pair",
        "hidden pair",       "naked triple",  "hidden triple", "X-wing",      "XY-wing",
        "XYZ-wing",          "swordfish",     "naked quad",    "hidden quad", "contradiction chain",
        "contradiction net", "trial",
    };
    return names[static_cast<int>(technique)];
}

std::string_view TierName(Tier tier) {
    // The tier's value indexes the level table directly.
    return kLevels[static_cast<std::size_t>(tier)].name;
}

}  // namespace vantrel::logic
