// The human techniques the grader knows, and the pencil-mark state they work on. Each technique
// finds every deduction of its kind in one state at once, so what it finds does not depend on the
// order in which cells or units are scanned: a puzzle and its quarter turn take the same path.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grid.h"

namespace vantrel::logic {

// In order of preference; the tier of each decides the level it stands for.
enum class Technique {
    NakedSingle,
    HiddenSingle,
    Pointing,
    Claiming,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    XWing,
    XYWing,
    XYZWing,
    Swordfish,
    NakedQuad,
    HiddenQuad,
    ContradictionChain,  // assume a candidate, follow singles to a contradiction
    ContradictionNet,    // the same, following every technique up to the fish and wings
    Trial,               // only a full search refutes the candidate
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::Trial) + 1;

// Easy: singles. Medium: locked candidates, pairs and triples. Difficult: fish, wings, quads.
// Extreme: only an assumption followed to a contradiction gets on.
enum class Tier { Easy, Medium, Difficult, Extreme };

Tier TierOf(Technique technique);
const char* TechniqueName(Technique technique);
// The level's name as the player sees it.
std::string_view TierName(Tier tier);

struct SolveState {
    Grid values{};
    std::array<Mask, 81> candidates{};  // 0 for a filled cell
    int empty = 81;

    // From the givens alone; the givens must not repeat a digit of a unit.
    static SolveState FromGivens(const Grid& puzzle);
    void Place(int cell, int digit);
    // A cell without candidates, or a digit with no place left in a unit.
    bool Broken() const;
};

// One instance of a technique, with what a person needs to see it.
struct Finding {
    Technique technique = Technique::NakedSingle;
    std::vector<int> houses;  // units (rows 0..8, columns 9..17, boxes 18..26) it works in
    std::vector<int> cells;   // the cells that prove it
    Mask digits = 0;          // the digits it is about
    std::vector<std::pair<int, int>> placements;  // (cell, digit)
    std::vector<std::pair<int, Mask>> removals;   // (cell, digits), in the order found
    int depth = 0;  // contradictions: rounds until the grid broke (0: at once)
};

// The text of a step listing, e.g. "7 locked, r4c1-7 r4c2-7" or "r3c4-7 breaks the grid at once".
std::string NoteOf(const Finding& finding);

// What one technique finds in one state, applied together afterwards.
struct Deduction {
    std::vector<std::pair<int, int>> placements;  // (cell, digit)
    std::array<Mask, 81> removals{};
    std::vector<Finding> findings;  // one per instance, only when recording
    bool record = false;

    bool Empty() const;
    void Clear();
};

// Every deduction of `technique` in `state`, added to `out`; true if there is any.
// The assumption techniques (ContradictionChain and after) are found by contradiction.h.
bool FindBasic(Technique technique, const SolveState& state, Deduction& out);

// Applies the placements, then the removals. False when they clash: one cell given two digits,
// or two cells of a unit the same digit.
bool Apply(const Deduction& deduction, SolveState& state);

// Cells that a naked or a hidden single would fill now: how many places a solver can look.
int SinglesAvailable(const SolveState& state);

// "rXcY" and the digits of a mask, for step listings.
std::string DigitsOf(Mask mask);

}  // namespace vantrel::logic
