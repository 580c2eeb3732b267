// The techniques beyond fish and wings: assume one candidate, follow its consequences, and strike
// it when they break the grid. All candidates are followed side by side, one round at a time, so
// the shortest refutations are found first and their length is the depth a solver must see.
#pragma once

#include "techniques.h"

namespace vantrel::logic {

// Every candidate that `technique` (ContradictionChain, ContradictionNet or Trial) refutes at
// the smallest depth any candidate needs, added to `out` as removals; `depth` gets that number of
// rounds (0 for Trial). False when it refutes nothing.
bool FindByContradiction(Technique technique, const SolveState& state, Deduction& out, int& depth);

}  // namespace vantrel::logic
