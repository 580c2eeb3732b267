// One grading with every technique allowed gives both figures: the path's rating and the
// hardest technique's level, as the catalogue tool rates and levels its puzzles.
#include "progress/own_puzzle_rating.h"

#include "engine/logic/grader.h"
#include "engine/logic/rating.h"

namespace vantrel::progress {

std::optional<OwnPuzzleRating> RateOwnPuzzle(const Givens& givens) {
    const logic::Grading grading = logic::Grade(givens, logic::Tier::Extreme);
    if (!grading.solved) return std::nullopt;
    return OwnPuzzleRating{logic::RatePath(grading.path).value,
                           std::string(logic::TierName(grading.hardest()))};
}

}  // namespace vantrel::progress
