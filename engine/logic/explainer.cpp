// The explainer works on candidates made from the digits alone, as a player without pencil marks
// sees them. Removal steps are tried one at a time so that the one shown is one that opens a digit
// by itself; only when none does are a round's removals applied together.
#include "explainer.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "grader.h"
#include "solver.h"

namespace vantrel::logic {

namespace {

constexpr int kMaxRounds = 6;

constexpr Mask Bit(int d) {
    return static_cast<Mask>(1u << d);
}

int SharedHouse(int a, int b) {
    if (RowOf(a) == RowOf(b)) return RowOf(a);
    if (ColumnOf(a) == ColumnOf(b)) return 9 + ColumnOf(a);
    return 18 + BoxOf(a);
}

bool InHouse(int cell, int house) {
    if (house < 9) return RowOf(cell) == house;
    if (house < 18) return ColumnOf(cell) == house - 9;
    return BoxOf(cell) == house - 18;
}

// A single that the removals made: a removal in its cell (naked) or of its digit in its house.
bool Opens(const Finding& single, const std::vector<std::pair<int, Mask>>& removals) {
    const auto [cell, digit] = single.placements.front();
    for (const auto& [at, gone] : removals) {
        if (single.houses.empty() ? at == cell
                                  : (gone & Bit(digit)) != 0 && InHouse(at, single.houses.front())) {
            return true;
        }
    }
    return false;
}

// The cells whose digits rule out every other digit of the cell (naked) or every other cell of
// the house (hidden); a candidate a removal took away has no such cell.
void AddProof(const SolveState& state, Finding& single) {
    const auto [cell, digit] = single.placements.front();
    auto holder = [&](int of, int d) {
        for (const int peer : Peers()[of]) {
            if (state.values[peer] == d) return peer;
        }
        return -1;
    };
    std::vector<int> proof;
    if (single.houses.empty()) {
        for (int d = 1; d <= 9; ++d) {
            if (d != digit) proof.push_back(holder(cell, d));
        }
    } else {
        for (const int other : Units()[single.houses.front()]) {
            if (other != cell && state.values[other] == 0) proof.push_back(holder(other, digit));
        }
    }
    for (const int p : proof) {
        if (p >= 0 && std::find(single.cells.begin(), single.cells.end(), p) == single.cells.end())
            single.cells.push_back(p);
    }
}

std::optional<Breakage> BreakageOf(const SolveState& state) {
    for (int cell = 0; cell < 81; ++cell) {
        if (state.values[cell] == 0 && state.candidates[cell] == 0)
            return Breakage{Breakage::Kind::NoCandidate, cell, -1, 0};
    }
    for (int u = 0; u < 27; ++u) {
        Mask seen = 0;
        for (const int cell : Units()[u])
            seen |= state.values[cell] ? Bit(state.values[cell]) : state.candidates[cell];
        if (seen != kAllDigits)
            return Breakage{Breakage::Kind::NoPlace, -1, u, std::countr_zero(static_cast<Mask>(kAllDigits & ~seen))};
    }
    return std::nullopt;
}

// Places one consequence; the breakage when the digit already stands in one of its houses or
// the cell already holds another.
std::optional<Breakage> PlaceChecked(SolveState& state, int cell, int digit) {
    if (state.values[cell] == digit) return std::nullopt;
    if (state.values[cell] != 0) return Breakage{Breakage::Kind::NoCandidate, cell, -1, 0};
    if (!(state.candidates[cell] & Bit(digit))) {
        for (const int peer : Peers()[cell]) {
            if (state.values[peer] == digit)
                return Breakage{Breakage::Kind::Twice, -1, SharedHouse(cell, peer), digit};
        }
        return Breakage{Breakage::Kind::NoCandidate, cell, -1, 0};
    }
    state.Place(cell, digit);
    return std::nullopt;
}

// The assumption followed by singles, round by round as the chain search does; nothing when it
// takes more than a few lines to tell.
std::optional<Contradiction> Replay(const SolveState& start, int cell, int digit) {
    Contradiction told{cell, digit, {}, {}};
    SolveState state = start;
    state.Place(cell, digit);
    int placed = 0;
    for (int round = 0; round <= kMaxContradictionRounds; ++round) {
        if (const auto broken = BreakageOf(state)) {
            told.breakage = *broken;
            return told;
        }
        if (round == kMaxContradictionRounds) break;
        Deduction next;
        FindBasic(Technique::NakedSingle, state, next);
        FindBasic(Technique::HiddenSingle, state, next);
        if (next.placements.empty()) break;
        told.rounds.emplace_back();
        for (const auto& [at, d] : next.placements) {
            told.rounds.back().emplace_back(at, d);
            if (++placed > kMaxContradictionPlacements) return std::nullopt;
            if (const auto broken = PlaceChecked(state, at, d)) {
                told.breakage = *broken;
                return told;
            }
        }
        for (int c = 0; c < 81; ++c) state.candidates[c] &= static_cast<Mask>(~next.removals[c]);
    }
    return std::nullopt;
}

// The single that `removals` opens in `state`, if any.
std::optional<Finding> SingleOpenedBy(const SolveState& state,
                                      const std::vector<std::pair<int, Mask>>& removals) {
    SolveState after = state;
    for (const auto& [cell, gone] : removals) after.candidates[cell] &= static_cast<Mask>(~gone);
    for (const Technique single : {Technique::NakedSingle, Technique::HiddenSingle}) {
        Deduction found;
        found.record = true;
        FindBasic(single, after, found);
        for (const Finding& f : found.findings) {
            if (Opens(f, removals)) return f;
        }
    }
    return std::nullopt;
}

void RemoveAll(SolveState& state, const std::vector<std::pair<int, Mask>>& removals) {
    for (const auto& [cell, gone] : removals) state.candidates[cell] &= static_cast<Mask>(~gone);
}

// The empty cell with the fewest candidates and its solution digit: where a search starts.
Explanation SearchStep(const SolveState& state, const Solutions& solutions) {
    Explanation step;
    if (solutions.count != 1) return step;
    int best = -1;
    for (int cell = 0; cell < 81; ++cell) {
        if (state.values[cell] != 0) continue;
        if (best < 0 || std::popcount(state.candidates[cell]) <
                            std::popcount(state.candidates[best]))
            best = cell;
    }
    step.kind = StepKind::SearchOnly;
    step.cell = best;
    step.digit = solutions.first[best];
    return step;
}

void Place(Explanation& step, const SolveState& state, Finding single) {
    AddProof(state, single);
    step.kind = StepKind::Deduce;
    step.cell = single.placements.front().first;
    step.digit = single.placements.front().second;
    step.findings.push_back(std::move(single));
}

// How much there is to look at; the smaller of two steps is shown, so the choice depends on the
// scan order only between steps of the same size.
std::size_t SizeOf(const Finding& f, const std::optional<Contradiction>& told) {
    std::size_t size = f.cells.size() + f.removals.size();
    if (told) {
        for (const auto& round : told->rounds) size += round.size();
    }
    return size;
}

// A removal of the round that opens a single by itself: shown with that single.
bool TryEach(Explanation& step, SolveState& state, const Deduction& found) {
    const Finding* best = nullptr;
    std::optional<Contradiction> bestTold;
    std::optional<Finding> bestSingle;
    for (const Finding& f : found.findings) {
        std::optional<Contradiction> told;
        if (TierOf(f.technique) == Tier::Extreme) {
            if (f.technique != Technique::ContradictionChain) return false;
            const auto [cell, gone] = f.removals.front();
            told = Replay(state, cell, std::countr_zero(gone));
            if (!told) continue;
        }
        std::optional<Finding> single = SingleOpenedBy(state, f.removals);
        if (!single || (best != nullptr && SizeOf(f, told) >= SizeOf(*best, bestTold))) continue;
        best = &f;
        bestTold = std::move(told);
        bestSingle = std::move(single);
    }
    if (best == nullptr) return false;
    step.findings.push_back(*best);
    if (bestTold) step.contradictions.push_back(std::move(*bestTold));
    RemoveAll(state, best->removals);
    Place(step, state, std::move(*bestSingle));
    return true;
}

}  // namespace

Explanation ExplainNext(const Grid& puzzle, const Grid& board) {
    const Solutions solutions = FindSolutions(puzzle, 2);
    Explanation step;
    if (solutions.count == 1) {
        for (int cell = 0; cell < 81; ++cell) {
            if (board[cell] != 0 && board[cell] != solutions.first[cell]) {
                step.kind = StepKind::WrongDigit;
                step.cell = cell;
                step.digit = board[cell];
                return step;
            }
        }
    }
    if (!GivensAreConsistent(board)) return step;
    if (GivenCount(board) == 81) {
        step.kind = StepKind::Solved;
        return step;
    }
    SolveState state = SolveState::FromGivens(board);
    const SolveState start = state;
    for (int round = 0; round < kMaxRounds && !state.Broken(); ++round) {
        Deduction found;
        found.record = true;
        Round how{Technique::NakedSingle};
        if (!FindSimplest(state, Tier::Extreme, found, how)) break;
        if (TierOf(how.technique) == Tier::Easy) {
            auto pick = std::find_if(found.findings.begin(), found.findings.end(),
                                     [&](const Finding& f) {
                                         return std::any_of(
                                             step.findings.begin(), step.findings.end(),
                                             [&](const Finding& lead) { return Opens(f, lead.removals); });
                                     });
            if (pick == found.findings.end()) pick = found.findings.begin();
            Place(step, state, *pick);
            return step;
        }
        if (TryEach(step, state, found)) return step;
        if (TierOf(how.technique) == Tier::Extreme) break;
        step.findings.insert(step.findings.end(), found.findings.begin(), found.findings.end());
        if (!Apply(found, state)) break;
    }
    return SearchStep(start, solutions);
}

}  // namespace vantrel::logic
