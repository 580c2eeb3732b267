// One grading with every technique allowed gives both figures: the path's rating and the
// hardest technique's level, as the catalogue tool rates and levels its puzzles.
#include "progress/own_puzzle_rating.h"

#include "grader.h"
#include "rating.h"

namespace vantrel::progress {

std::optional<OwnPuzzleRating> RateOwnPuzzle(const Givens& givens) {
    const catalogue::Grading grading = catalogue::Grade(givens, catalogue::Tier::Extreme);
    if (!grading.solved) return std::nullopt;
    return OwnPuzzleRating{catalogue::RatePath(grading.path).value,
                           std::string(catalogue::TierName(grading.hardest()))};
}

}  // namespace vantrel::progress
