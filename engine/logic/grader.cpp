// The rounds loop over the techniques. A round reads one state and applies what it found in one
// go, so the path is a property of the puzzle, not of the order the board is scanned in.
#include "grader.h"

#include <algorithm>

#include "contradiction.h"

namespace vantrel::logic {

// Techniques are tried in enum order, and the loop stops at the first one above `ceiling`. This
// works because TierOf never falls as the enum rises from naked single to trial.
bool FindSimplest(const SolveState& state, Tier ceiling, Deduction& found, Round& round) {
    for (int t = 0; t < kTechniqueCount; ++t) {
        const Technique technique = static_cast<Technique>(t);
        if (TierOf(technique) > ceiling) break;
        // Cleared for each technique, so `found` ends up holding only the winning technique's
        // placements, removals and findings.
        found.Clear();
        const bool any = TierOf(technique) == Tier::Extreme
                             ? FindByContradiction(technique, state, found, round.depth)
                             : FindBasic(technique, state, found);
        if (any) {
            round.technique = technique;
            // Only singles rounds carry `available`; the rating divides a singles round's cost by
            // it.
            if (TierOf(technique) == Tier::Easy) round.available = SinglesAvailable(state);
            return true;
        }
    }
    return false;
}

namespace {

void Record(const Round& round, const Deduction& found, Grading& grading) {
    for (const Finding& finding : found.findings) {
        grading.steps.push_back(
            {round.technique, TechniqueName(round.technique) + (": " + NoteOf(finding)), finding});
    }
}

}  // namespace

Grading Grade(const Grid& puzzle, Tier ceiling, bool recordSteps) {
    Grading grading;
    // Repeated givens end grading at once: no round is run and `candidates` stays all zero.
    if (!GivensAreConsistent(puzzle)) {
        grading.contradiction = true;
        grading.result = puzzle;
        return grading;
    }
    SolveState state = SolveState::FromGivens(puzzle);
    Deduction found;
    found.record = recordSteps;
    while (state.empty > 0 && !grading.contradiction) {
        if (state.Broken()) {
            grading.contradiction = true;
            break;
        }
        // NakedSingle is only a starting value; FindSimplest overwrites the technique whenever it
        // returns true.
        Round round{Technique::NakedSingle};
        if (!FindSimplest(state, ceiling, found, round)) break;
        if (recordSteps) Record(round, found, grading);
        // Apply fails when findings clash, e.g. two singles putting the same digit in two cells of
        // one row; the loop then ends.
        grading.contradiction = !Apply(found, state);
        grading.hardestTechnique = std::max(grading.hardestTechnique, round.technique);
        grading.path.push_back(round);
    }
    // The last Apply can fill the final cell with a clash the loop never rechecks; Broken here
    // still sees the repeated digit.
    grading.contradiction = grading.contradiction || state.Broken();
    grading.solved = state.empty == 0 && !grading.contradiction;
    grading.result = state.values;
    grading.candidates = state.candidates;
    return grading;
}

}  // namespace vantrel::logic
