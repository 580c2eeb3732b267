// Squares of the same state are drawn in one call each, so a map costs three batches whatever
// it holds.
#include "ui/stats/puzzle_map.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace vantrel::ui {

using progress::PuzzleState;

PuzzleMap::PuzzleMap(const std::vector<PuzzleState>& states,
                     std::function<QString(int number)> describe, std::function<void(int)> picked,
                     QWidget* parent)
    : QWidget(parent), states_(states), describe_(std::move(describe)),
      picked_(std::move(picked)) {
    // Rows round up, so a partly filled last row still gets room. The extra pixel keeps the right
    // and bottom squares whole.
    const int rows = (static_cast<int>(states_.size()) + kColumns - 1) / kColumns;
    setFixedSize(kColumns * kCell + 1, rows * kCell + 1);
    setCursor(Qt::PointingHandCursor);
}

// Untouched and any value outside the switch fall through to the grey.
QColor PuzzleMap::ColorOf(PuzzleState state) {
    switch (state) {
        case PuzzleState::Solved: return QColor(0x36, 0xa0, 0x47);
        case PuzzleState::Left: return QColor(0xe8, 0x9a, 0x2c);
        case PuzzleState::Untouched: break;
    }
    return QColor(0xdd, 0xe1, 0xe8);
}

int PuzzleMap::NumberAt(QPoint point) const {
    // There is no bottom check: a point below the last row gives a number past the end, and the
    // size check below rejects it. A result of 0 means no puzzle, since numbers start at 1.
    if (point.x() < 0 || point.y() < 0 || point.x() >= kColumns * kCell) return 0;
    const int number = point.y() / kCell * kColumns + point.x() / kCell + 1;
    return number <= static_cast<int>(states_.size()) ? number : 0;
}

void PuzzleMap::paintEvent(QPaintEvent*) {
    // The lists are indexed by the state's integer value, so states must convert to 0..2. Squares
    // are one pixel smaller than the cell, which leaves a gap line between them.
    QList<QRect> squares[3];
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const int at = static_cast<int>(i);
        squares[static_cast<int>(states_[i])].append(
            QRect(at % kColumns * kCell, at / kColumns * kCell, kCell - 1, kCell - 1));
    }
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    for (const PuzzleState state :
         {PuzzleState::Untouched, PuzzleState::Left, PuzzleState::Solved}) {
        painter.setBrush(ColorOf(state));
        painter.drawRects(squares[static_cast<int>(state)]);
    }
}

void PuzzleMap::mouseReleaseEvent(QMouseEvent* event) {
    // The number is checked too, so a release on the empty part of the last row picks nothing.
    const int number = NumberAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && number > 0) picked_(number);
}

bool PuzzleMap::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int number = NumberAt(help->pos());
        if (number > 0) {
            QToolTip::showText(help->globalPos(), describe_(number), this);
        } else {
            QToolTip::hideText();
        }
        // Returning true marks the tooltip as handled, and a point on no puzzle hides any tooltip
        // already shown.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace vantrel::ui
