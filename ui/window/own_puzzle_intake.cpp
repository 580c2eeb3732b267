// The reader refuses what is no puzzle before anything is written; the collection then checks
// and rates each one. Many puzzles go in batches of one transaction each, so a cancel keeps the
// batches already taken and the summary says where it stopped.
#include "ui/window/own_puzzle_intake.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <algorithm>
#include <memory>
#include <span>

#include "ui/dialogs/message_box.h"
#include "ui/window/own_puzzle_texts.h"

namespace vantrel::ui {

namespace {

// Lines of refusals shown in the summary itself; all of them are in its details.
constexpr int kRefusalsShown = 12;

}  // namespace

std::optional<int> OwnPuzzleIntake::Take(std::string_view text) {
    const ReaderLimits limits;
    // The reader's problem concerns the whole text; single refused lines are counted in
    // refusedCount and listed in refused.
    const ParsedText read = ParsePuzzles(text, limits);
    if (read.problem) {
        Tell(TextProblemText(*read.problem, limits, texts_), true);
        return std::nullopt;
    }
    // Neither a puzzle nor a refused line: the text held nothing that looked like one.
    if (read.puzzles.empty() && read.refusedCount == 0) {
        Tell(texts_[lang::kMsgNoPuzzleInText], true);
        return std::nullopt;
    }
    // One line in all, taken or refused, gets a single message and may be played; one puzzle and
    // one refusal already count as many, giving a summary and no play.
    if (read.puzzles.size() + read.refusedCount == 1) return TakeSingle(read);
    TakeMany(read);
    return std::nullopt;
}

std::optional<int> OwnPuzzleIntake::TakeSingle(const ParsedText& read) {
    // The one line was refused by the reader, so nothing goes to the collection.
    if (read.puzzles.empty()) {
        Tell(Sentence(RefusalReason(read.refused.front(), texts_)), true);
        return std::nullopt;
    }
    // An empty optional from the collection means this write failed; LastError says why.
    const auto taken = own_.Take(read.puzzles);
    if (!taken) {
        Tell(texts_[lang::kMsgPuzzlesNotKept].arg(QString::fromStdString(own_.LastError())), true);
        return std::nullopt;
    }
    const progress::TakenPuzzle& puzzle = taken->front();
    if (puzzle.kind == progress::TakenPuzzle::Kind::Refused) {
        Tell(Sentence(RefusalReason(*puzzle.refusal, texts_)), true);
        return std::nullopt;
    }
    // A puzzle kept before is told about but still returned, so it is played.
    if (puzzle.kind == progress::TakenPuzzle::Kind::AlreadyKept) {
        Tell(texts_[lang::kMsgAlreadyKept].arg(puzzle.number), false);
    }
    return puzzle.number;
}

void OwnPuzzleIntake::TakeMany(const ParsedText& read) {
    // The tally starts with the reader's refusals, and the collection's own are added to them.
    Tally tally{.refusedCount = read.refusedCount, .refused = read.refused};
    const int total = static_cast<int>(read.puzzles.size());
    std::unique_ptr<QProgressDialog> bar;
    // Below 200 puzzles there is no bar and no Cancel; the batches run straight through.
    if (total >= kShowProgressFrom) {
        bar = std::make_unique<QProgressDialog>(parent_);  // with the toolkit's own Cancel
        bar->setLabelText(texts_[lang::kMsgTakingPuzzles]);
        bar->setRange(0, total);
        bar->setWindowTitle(texts_[lang::kMsgMyPuzzles]);
        bar->setWindowModality(Qt::WindowModal);
        bar->setMinimumDuration(0);
    }
    // 250 puzzles run as batches of 100, 100 and 50, starting at 0, 100 and 200.
    for (int start = 0; start < total; start += kBatch) {
        if (bar) {
            bar->setValue(start);  // a modal bar lets the events through here
            // Cancel is checked only between batches, so a batch already started is finished and
            // kept.
            if ((tally.cancelled = bar->wasCanceled())) break;
        }
        const auto batch = std::span(read.puzzles)
                               .subspan(static_cast<std::size_t>(start),
                                        static_cast<std::size_t>(std::min(kBatch, total - start)));
        const auto taken = own_.Take(batch);
        // A failed batch stops the run; the batches before it stay written.
        if (!taken) {
            tally.failure = QString::fromStdString(own_.LastError());
            break;
        }
        for (const progress::TakenPuzzle& puzzle : *taken) {
            if (puzzle.kind == progress::TakenPuzzle::Kind::Kept) ++tally.kept;
            if (puzzle.kind == progress::TakenPuzzle::Kind::AlreadyKept) ++tally.already;
            if (puzzle.kind != progress::TakenPuzzle::Kind::Refused) continue;
            ++tally.refusedCount;
            // Every refusal is counted, but only the first maxListedRefusals are kept for listing.
            if (tally.refused.size() < ReaderLimits{}.maxListedRefusals) {
                tally.refused.push_back(*puzzle.refusal);
            }
        }
    }
    // The bar closes before the summary opens.
    bar.reset();
    ShowSummary(read, std::move(tally));
}

void OwnPuzzleIntake::ShowSummary(const ParsedText& read, Tally tally) {
    // Reader and collection refusals arrive as two runs; sorting by line puts them in text order,
    // with equal lines keeping theirs.
    std::stable_sort(tally.refused.begin(), tally.refused.end(),
                     [](const Refusal& a, const Refusal& b) { return a.line < b.line; });
    QString summary =
        texts_[lang::kMsgTakenSummary].arg(tally.kept).arg(tally.already).arg(tally.refusedCount);
    // The reader stopped at maxPuzzles, and the summary says so.
    if (read.cutShort) {
        summary += kRowBreak + texts_[lang::kMsgTextCutShort].arg(ReaderLimits{}.maxPuzzles);
    }
    if (tally.cancelled) summary += kRowBreak + texts_[lang::kMsgTakingCancelled];
    if (!tally.failure.isEmpty()) {
        summary += kRowBreak + texts_[lang::kMsgPuzzlesNotKept].arg(tally.failure);
    }
    QStringList all;
    for (const Refusal& refusal : tally.refused) all << RefusalLine(refusal, texts_);
    // At most 12 refusals go in the message itself: with 30 counted, 12 lines are shown and the
    // rest told as 18 more.
    QStringList lines = all.mid(0, kRefusalsShown);
    const auto shown = static_cast<std::size_t>(lines.size());
    if (tally.refusedCount > shown) {
        lines << texts_[lang::kMsgMoreRefused].arg(tally.refusedCount - shown);
    }
    if (!lines.isEmpty()) summary += kRowBreak + lines.join('\n');
    // A cancel alone stays an information; refusals or a failed batch make it a warning.
    const bool warning = tally.refusedCount > 0 || !tally.failure.isEmpty();
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information,
                    texts_[lang::kMsgMyPuzzles], summary.replace('\r', '\n'), QMessageBox::Ok,
                    parent_);
    // The full list goes into the details only when it is longer than what the message shows.
    if (all.size() > kRefusalsShown) box.setDetailedText(all.join('\n'));
    box.exec();
}

void OwnPuzzleIntake::Refuse(TextProblem problem) {
    Tell(TextProblemText(problem, ReaderLimits{}, texts_), true);
}

void OwnPuzzleIntake::Tell(const QString& text, bool warning) {
    ShowMessage(parent_, texts_[lang::kMsgMyPuzzles], text,
                warning ? QMessageBox::Warning : QMessageBox::Information);
}

}  // namespace vantrel::ui
