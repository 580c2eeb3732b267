// Drawing the board, and what a typed character or a number-pad click did: the game decides and
// stores the move; here it becomes a beep, the dead-end box, a repaint, the congratulation, the
// recorded result and the recount.
#include <QPainter>

#include "engine/levels.h"
#include "engine/time_text.h"
#include "ui/application.h"
#include "ui/board_colours.h"
#include "ui/dialogs/message_box.h"
#include "ui/window/cell_speech.h"
#include "ui/window/form_vantrel.h"
#include "ui/window/progress_texts.h"
#include "progress/own_puzzles.h"

namespace vantrel::ui {

namespace {

// Ascent of the design font (Segoe UI, 2210/2048 em) at the digits' 27 px.
constexpr int kDesignDigitAscent = 29;

}  // namespace

void TFormVantrel::AdvStringGridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect,
                                         bool selected) {
    // Edge-middle boxes are blue; corners and centre are light: the boxes differ by colour only.
    const bool edgeMiddle = ((ACol / 3 == 1) != (ARow / 3 == 1));
    const BoardColours& colours = BoardColours::For(palette());
    canvas.setBrush(selected ? colours.selection
                             : (edgeMiddle ? colours.boxBlue : colours.boxLight));
    canvas.drawRect(Rect.adjusted(0, 0, -1, -1));
    if (!selected) boardChoices_->PaintShade(canvas, ACol, ARow, Rect);
    const int value = game_.board()[ACol + 1][ARow + 1].Value;
    if (value <= 0) {
        boardChoices_->PaintMarks(canvas, ACol, ARow, Rect, font());
        return;
    }
    // Built once per family (a language switch may change it), not once per cell and paint.
    if (digitFont_.family() != font().family()) {
        digitFont_ = QFont(font().family());
        digitFont_.setPixelSize(27);  // 20 points at 96 dots per inch
        digitFont_.setBold(true);
    }
    canvas.setFont(digitFont_);
    canvas.setPen(game_.IsGiven(ACol + 1, ARow + 1) ? colours.given : colours.entered);
    // The text box's top-left is (left + 20, top + 9). Placing the baseline where the design
    // font puts it keeps the ink centred in the cell whatever font stands in for it.
    canvas.drawText(QPoint(Rect.left() + 20, Rect.top() + 9 + kDesignDigitAscent),
                    QString::number(value));
}

void TFormVantrel::RepaintChangedCells() {
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            const int value = game_.board()[c + 1][r + 1].Value;
            const int look = game_.IsGiven(c + 1, r + 1) ? 10 + value : value;
            int& shown = shownCells_[static_cast<std::size_t>(c * kBoardSize + r)];
            if (shown == look) continue;
            shown = look;
            grid_->CellChanged(c, r);
        }
    }
    boardChoices_->Follow();
}

void TFormVantrel::AdvStringGridKeyPress(QChar Key) {
    const int c = grid_->Col();
    const int r = grid_->Row();
    progress_.Results().RetryPending();
    // The dead-end box, when due, is shown from DeadEndAhead while the move is made.
    const EntryOutcome outcome = game_.Enter(c + 1, r + 1, Key.unicode());
    if (outcome.entry == Entry::Given) {
        // A given takes no input; touching it also ends hints mode for its panel.
        cbHints->setChecked(false);
        candidates_->HidePanel(c, r);
        return;
    }
    if (outcome.entry == Entry::Paused) return;  // the board is covered; nothing to show
    if (outcome.entry == Entry::Refused) Beep();
    if (Accepted(outcome.entry)) ShowMove();
    RecountSolved();
}

void TFormVantrel::ShowMove() {
    RepaintChangedCells();
    if (game_.solved()) {
        Completion();
    } else {
        progress_.Kept().Changed();
    }
}

void TFormVantrel::ActionUndoExecute() {
    progress_.Results().RetryPending();
    const std::optional<Move> move = game_.Undo();
    if (!move) return;
    progress_.History().Undone();
    AnnounceMove(lang::kMsgUndone, *move);
    ShowMove();
    RecountSolved();
}

void TFormVantrel::ActionRedoExecute() {
    progress_.Results().RetryPending();
    const std::optional<Move> move = game_.Redo();
    if (!move) return;
    AnnounceMove(lang::kMsgRedone, *move);
    ShowMove();
    RecountSolved();
}

// Said before the move is shown: a solve's congratulation then comes after it.
void TFormVantrel::AnnounceMove(lang::Msg what, const Move& move) {
    announcer_->Say(StrList[what].arg(CellName(StrList, game_, move.c - 1, move.r - 1)));
}

void TFormVantrel::DeadEndAhead() {
    ShowMessage(this, StrList[lang::kMsgWarningCaption], StrList[lang::kMsgDeadEnd],
                QMessageBox::Warning);
}

void TFormVantrel::Completion() {
    // Whole days are dropped, as the stored text drops them.
    const QString shown =
        QString::fromStdString(ClockText(std::chrono::milliseconds(game_.elapsedtime())));
    // Recorded before the box opens: a crash while it is open must not lose the solve. A board
    // filled by hand, with no puzzle of the catalogue loaded, is congratulated but not recorded.
    auto recorded = progress::ResultRecorder::Outcome::Saved;
    const std::string level = ownPuzzles->InPlay() ? std::string(progress::kOwnPuzzlesLevel)
                                                   : CurrentLevel().toStdString();
    const int number = ownPuzzles->InPlay() ? ownPuzzles->Number() : game_.iNum;
    if (IsCataloguePuzzle(level, number) || progress::IsOwnPuzzle(level, number)) {
        recorded = progress_.RecordSolve(
            {level, number, std::chrono::milliseconds(game_.elapsedtime())});
    }
    ShowMessage(this, StrList[lang::kMsgVantrel],
                StrList[lang::kMsgCongratulations] + kRowBreak + StrList[lang::kMsgSolvedIn] +
                    kRowBreak + shown,
                QMessageBox::Information);
    if (recorded == progress::ResultRecorder::Outcome::Kept) {
        ShowMessage(this, StrList[lang::kMsgVantrel], NotSavedYetText(Results(), StrList),
                    QMessageBox::Warning);
    } else if (recorded == progress::ResultRecorder::Outcome::Lost) {
        ShowMessage(this, StrList[lang::kMsgVantrel], NotSavedText(Results(), StrList),
                    QMessageBox::Warning);
    }
    lblSolved->setText(StrList[lang::kMsgSolved] + " (" + shown + ")");
    progress_.Kept().Forget();
}

void TFormVantrel::RecountSolved() {
    lblTotSolved->setText(StrList[lang::kMsgTotalSolved] + " " +
                          QString::number(dtm_.FDConnectionLevels().CountSolved()));
}

void TFormVantrel::Number_1Click(QToolButton* Sender) {
    if (game_.IsGiven(grid_->Col() + 1, grid_->Row() + 1)) return;
    // The pad acts exactly like the typed key: a refused digit never reaches the cell.
    PressNumberKey(Sender);
}

void TFormVantrel::PressNumberKey(QToolButton* Sender) {
    txt = Sender->objectName().section('_', 1, 1);
    if (!txt.isEmpty()) AdvStringGridKeyPress(txt.at(0));
}

}  // namespace vantrel::ui
