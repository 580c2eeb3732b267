// A chain follows singles only, as a solver does with pencil marks: "if this is 5, that is 3,
// then ...". A net follows every basic technique. A trial asks the plain search, which always
// settles a candidate of a puzzle with one solution, so the grader never ends stuck above them.
#include "contradiction.h"

#include <string>
#include <vector>

#include "solver.h"

namespace vantrel::logic {

namespace {

struct Assumption {
    int cell;
    int digit;
    SolveState state;
};

// One round of consequences. False when nothing follows; `broken` when the grid breaks.
bool Follow(Technique technique, SolveState& state, Deduction& scratch, bool& broken) {
    scratch.Clear();
    bool found = false;
    if (technique == Technique::ContradictionChain) {
        found = FindBasic(Technique::NakedSingle, state, scratch);
        found |= FindBasic(Technique::HiddenSingle, state, scratch);
    } else {
        for (int t = 0; t <= static_cast<int>(Technique::HiddenQuad) && !found; ++t) {
            found = FindBasic(static_cast<Technique>(t), state, scratch);
        }
    }
    if (!found) return false;
    broken = !Apply(scratch, state) || state.Broken();
    return true;
}

void Refute(Deduction& out, Technique technique, int cell, int digit, int depth) {
    const Mask bit = static_cast<Mask>(1u << digit);
    out.removals[cell] |= bit;
    if (!out.record) return;
    Finding finding;
    finding.technique = technique;
    finding.cells.push_back(cell);
    finding.digits = bit;
    finding.removals.emplace_back(cell, bit);
    finding.depth = depth;
    out.findings.push_back(std::move(finding));
}

bool FindByTrial(const SolveState& state, Deduction& out) {
    bool any = false;
    for (int cell = 0; cell < 81; ++cell) {
        for (int d = 1; d <= 9; ++d) {
            if (!(state.candidates[cell] & (1u << d))) continue;
            Grid assumed = state.values;
            assumed[cell] = static_cast<std::uint8_t>(d);
            if (CountSolutions(assumed, 1) == 0) {
                Refute(out, Technique::Trial, cell, d, 0);
                any = true;
            }
        }
    }
    return any;
}

}  // namespace

bool FindByContradiction(Technique technique, const SolveState& state, Deduction& out, int& depth) {
    depth = 0;
    if (technique == Technique::Trial) return FindByTrial(state, out);
    std::vector<Assumption> alive;
    bool any = false;
    for (int cell = 0; cell < 81; ++cell) {
        for (int d = 1; d <= 9; ++d) {
            if (!(state.candidates[cell] & (1u << d))) continue;
            Assumption a{cell, d, state};
            a.state.Place(cell, d);
            if (a.state.Broken()) {
                Refute(out, technique, cell, d, 0);
                any = true;
            } else {
                alive.push_back(std::move(a));
            }
        }
    }
    Deduction scratch;
    while (!any && !alive.empty()) {
        ++depth;
        std::vector<Assumption> next;
        for (Assumption& a : alive) {
            bool broken = false;
            if (!Follow(technique, a.state, scratch, broken)) continue;
            if (broken) {
                Refute(out, technique, a.cell, a.digit, depth);
                any = true;
            } else if (a.state.empty > 0) {
                next.push_back(std::move(a));
            }
        }
        alive = std::move(next);
    }
    return any;
}

}  // namespace vantrel::logic
