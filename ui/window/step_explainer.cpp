// The step is worked out at the first press, so the second and third show the same step; the
// board cannot change between presses, since any key or click ends the explanation first.
#include "ui/window/step_explainer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "ui/window/announcer.h"
#include "ui/window/cell_speech.h"
#include "ui/window/step_overlay.h"
#include "ui/window/step_texts.h"

namespace vantrel::ui {

namespace {

logic::Grid GridOf(const TBoard& board) {
    logic::Grid grid{};
    for (int c = 1; c <= kBoardSize; ++c) {
        for (int r = 1; r <= kBoardSize; ++r) {
            grid[(r - 1) * 9 + (c - 1)] = static_cast<std::uint8_t>(board[c][r].Value);
        }
    }
    return grid;
}

bool IsModifier(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

StepMarks MarksOf(const logic::Explanation& step, int stage) {
    StepMarks marks;
    const logic::Finding* headline = step.Headline();
    if (headline != nullptr) marks.houses = headline->houses;
    if (step.kind == logic::StepKind::WrongDigit || step.kind == logic::StepKind::SearchOnly ||
        (headline != nullptr && headline->houses.empty())) {
        marks.target = step.cell;
        marks.wrong = step.kind == logic::StepKind::WrongDigit;
    }
    if (stage < 2) return marks;
    marks.target = step.cell;
    marks.digit = step.kind == logic::StepKind::WrongDigit ? 0 : step.digit;
    for (const logic::Finding& f : step.findings) {
        for (const int cell : f.cells) {
            if (cell != step.cell) marks.proof.push_back(cell);
        }
        for (const auto& [cell, gone] : f.removals) marks.removed.push_back(cell);
    }
    // A refuted assumption is proved by the digits it forces and the house or cell it breaks.
    for (const logic::Contradiction& told : step.contradictions) {
        for (const auto& round : told.rounds) {
            for (const auto& [cell, digit] : round) marks.proof.push_back(cell);
        }
        if (told.breakage.house >= 0) marks.houses.push_back(told.breakage.house);
        if (told.breakage.cell >= 0) marks.removed.push_back(told.breakage.cell);
    }
    return marks;
}

}  // namespace

StepExplainer::StepExplainer(QWidget* board, const Game& game, const lang::StrList& texts,
                             Play play, Announcer& announcer, QWidget* window)
    : QObject(window),
      game_(game),
      texts_(texts),
      play_(std::move(play)),
      announcer_(announcer),
      overlay_(new StepOverlay(board, window)) {}

void StepExplainer::Press() {
    if (stage_ == 0) {
        step_ = logic::ExplainNext(GridOf(game_.origboard()), GridOf(game_.board()));
        qApp->installEventFilter(this);
        stage_ = 1;
        ShowStage();
        emit stepExplained();
        return;
    }
    if (stage_ == 1 && step_.cell >= 0) {
        stage_ = 2;
        ShowStage();
        return;
    }
    const logic::Explanation step = step_;
    End();
    if (step.cell < 0) return;
    const int digit = step.kind == logic::StepKind::WrongDigit ? 0 : step.digit;
    play_(step.cell % 9, step.cell / 9, digit);
    // Said with the cell as it is afterwards, as a move taken back is.
    announcer_.Say(texts_[lang::kMsgStepPlayed].arg(
        CellName(texts_, game_, step.cell % 9, step.cell / 9)));
}

void StepExplainer::End() {
    if (stage_ == 0) return;
    stage_ = 0;
    qApp->removeEventFilter(this);
    overlay_->hide();
}

void StepExplainer::ShowStage() {
    StepMarks marks = MarksOf(step_, stage_);
    const QString headline = StepHeadline(step_, texts_);
    const QString said = stage_ == 1 ? headline : StepReason(step_, texts_);
    marks.text = stage_ == 1 ? headline : headline + "\n" + said;
    overlay_->ShowMarks(marks);
    // The headline was said at the first press; the second adds only what the box adds.
    announcer_.Say(said);
}

bool StepExplainer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (!IsModifier(static_cast<QKeyEvent*>(event)->key())) End();
    } else if (event->type() == QEvent::Shortcut) {
        if (watched != action_) End();  // Ctrl+Z and the like never reach the board as keys
    } else if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || button_ == nullptr || !button_->isAncestorOf(widget)) {
            if (widget != button_) End();
        }
    }
    return false;
}

}  // namespace vantrel::ui
