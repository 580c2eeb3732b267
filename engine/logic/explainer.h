// The next step on the player's board as it stands, explained as data: a wrong digit first, else
// the simplest technique that gets on, followed through its removals to the digit it lets the
// player place. The window turns the data into sentences in the player's language.
#pragma once

#include <utility>
#include <vector>

#include "techniques.h"

namespace vantrel::logic {

enum class StepKind {
    Solved,      // no empty cell left
    WrongDigit,  // `cell` holds `digit`, which is not the solution's
    Deduce,      // `findings` lead to placing `digit` in `cell`
    SearchOnly,  // no short reasoning: only a search settles it; `digit` is the solution's
    Stuck,       // the givens have no single solution and the logic gets no further
};

// How an assumed digit breaks the grid.
struct Breakage {
    enum class Kind { NoCandidate, NoPlace, Twice };
    Kind kind = Kind::NoCandidate;
    int cell = -1;   // NoCandidate: the cell left without a digit
    int house = -1;  // NoPlace: the house without a place for `digit`; Twice: the house holding it twice
    int digit = 0;
};

// An assumption followed round by round to the point where the grid breaks.
struct Contradiction {
    int cell = -1;
    int digit = 0;
    std::vector<std::vector<std::pair<int, int>>> rounds;  // the placements that follow, per round
    Breakage breakage;
};

struct Explanation {
    StepKind kind = StepKind::Stuck;
    int cell = -1;
    int digit = 0;
    // Deduce: the removals that open the placement (possibly none), then the single that places
    // it. For a single, `cells` holds the cell placed first, then the cells whose digits prove it.
    std::vector<Finding> findings;
    // Deduce from a contradiction chain: the refuted assumption, the first finding's.
    std::vector<Contradiction> contradictions;

    // The technique the step is named after: the first finding's.
    const Finding* Headline() const { return findings.empty() ? nullptr : &findings.front(); }
};

// Longest refutation told in full; a longer one is left to a search.
inline constexpr int kMaxContradictionRounds = 3;
inline constexpr int kMaxContradictionPlacements = 8;

// `puzzle` holds the givens, `board` the givens and the player's digits (row-major, 0 empty).
// The player's pencil marks play no part: candidates come from the digits alone.
Explanation ExplainNext(const Grid& puzzle, const Grid& board);

}  // namespace vantrel::logic
