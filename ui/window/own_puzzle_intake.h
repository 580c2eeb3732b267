// Taking puzzles the player brings into the collection: the text read, each puzzle checked and
// rated in batches behind a progress bar with Cancel when there are many, and one message at the
// end: the refusal of a single puzzle in its own words, or a summary of many.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/puzzle_reader.h"
#include "lang/strlist.h"
#include "progress/own_puzzles.h"

namespace vantrel::ui {

class OwnPuzzleIntake {
public:
    OwnPuzzleIntake(QWidget* parent, const lang::StrList& texts, progress::OwnPuzzles& own)
        : parent_(parent), texts_(texts), own_(own) {}

    // Reads the text and keeps its puzzles. The number of the puzzle to play when the text held
    // exactly one and it is in the collection now (kept, or kept before); otherwise nothing, and
    // the player has been told why or what was taken.
    std::optional<int> Take(std::string_view text);
    // Tells why a whole text was refused before it was read.
    void Refuse(TextProblem problem);

    // Puzzles per transaction: small enough for the progress bar to move several times a second.
    static constexpr int kBatch = 100;
    // From this many puzzles on, the progress bar shows.
    static constexpr int kShowProgressFrom = 200;

private:
    std::optional<int> TakeSingle(const ParsedText& read);
    void TakeMany(const ParsedText& read);
    struct Tally {
        int kept = 0;
        int already = 0;
        std::size_t refusedCount = 0;
        std::vector<Refusal> refused;
        bool cancelled = false;
        QString failure;  // why a batch could not be written
    };
    void ShowSummary(const ParsedText& read, Tally tally);
    void Tell(const QString& text, bool warning);

    QWidget* parent_;
    const lang::StrList& texts_;
    progress::OwnPuzzles& own_;
};

}  // namespace vantrel::ui
