// Colours keep to the board's quiet palette: an orange outline, a pale yellow for proof, green
// for the digit to place, red for what goes or is wrong.
#include "ui/window/step_overlay.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "ui/window/board_grid.h"

namespace vantrel::ui {

namespace {

const QColor kOutline(230, 120, 0);
const QColor kProof(255, 236, 130, 150);
const QColor kRemoved(235, 90, 80, 90);
const QColor kTarget(90, 190, 90, 150);
const QColor kWrong(210, 30, 30);
const QColor kTextBack(255, 255, 240, 240);

QRect CellArea(int cell) {
    return BoardGrid::CellRect(cell % 9, cell / 9);
}

bool InHouse(int cell, int house) {
    if (house < 9) return cell / 9 == house;
    if (house < 18) return cell % 9 == house - 9;
    return (cell / 27) * 3 + (cell % 9) / 3 == house - 18;
}

QRect HouseArea(int house) {
    QRect area;
    for (int k = 0; k < 9; ++k) {
        int cell;
        if (house < 9) {
            cell = house * 9 + k;
        } else if (house < 18) {
            cell = k * 9 + (house - 9);
        } else {
            const int box = house - 18;
            cell = ((box / 3) * 3 + k / 3) * 9 + (box % 3) * 3 + k % 3;
        }
        area = area.united(CellArea(cell));
    }
    return area;
}

// How much of the step a box of words at `area` would hide: the digit's cell above all, then the
// proving and cleared cells, then the outlined houses.
int Hidden(const StepMarks& marks, const QRect& area) {
    int hidden = 0;
    if (marks.target >= 0 && CellArea(marks.target).intersects(area)) hidden += 1000;
    for (const int cell : marks.proof) hidden += CellArea(cell).intersects(area) ? 10 : 0;
    for (const int cell : marks.removed) hidden += CellArea(cell).intersects(area) ? 10 : 0;
    for (const int house : marks.houses) {
        for (int cell = 0; cell < 81; ++cell) {
            if (InHouse(cell, house) && CellArea(cell).intersects(area)) ++hidden;
        }
    }
    return hidden;
}

// The box of words, `height` high, where it hides least of the step, tried at every half cell
// from the top edge to the bottom one; between places that hide as much, the one farthest from
// the digit, and without a digit the lowest.
QRect WordsArea(const StepMarks& marks, QRect board, int height) {
    board.adjust(6, 6, -6, -6);
    const int target = marks.target >= 0 ? CellArea(marks.target).center().y() : -10000;
    QRect best;
    int bestHidden = 0;
    int bestDistance = 0;
    for (int top = board.top();; top += BoardGrid::kCellSize / 2) {
        const QRect area(board.left(), std::min(top, board.bottom() + 1 - height), board.width(),
                         height);
        const int hidden = Hidden(marks, area);
        const int distance = std::abs(area.center().y() - target);
        if (best.isNull() || hidden < bestHidden ||
            (hidden == bestHidden && distance >= bestDistance)) {
            best = area;
            bestHidden = hidden;
            bestDistance = distance;
        }
        if (area.bottom() >= board.bottom()) return best;
    }
}

}  // namespace

StepOverlay::StepOverlay(QWidget* board, QWidget* parent) : QWidget(parent), board_(board) {
    setObjectName("StepOverlay");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board->geometry());
    hide();
}

void StepOverlay::ShowMarks(const StepMarks& marks) {
    marks_ = marks;
    setGeometry(board_->geometry());
    raise();
    show();
    update();
}

void StepOverlay::SetScale(qreal scale) {
    scale_ = scale;
    setGeometry(board_->geometry());
}

void StepOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (scale_ != 1.0) p.scale(scale_, scale_);
    const int width = qRound(this->width() / scale_);
    const int height = qRound(this->height() / scale_);
    p.setPen(Qt::NoPen);
    for (const int cell : marks_.proof) p.fillRect(CellArea(cell).adjusted(1, 1, -1, -1), kProof);
    for (const int cell : marks_.removed) {
        p.fillRect(CellArea(cell).adjusted(1, 1, -1, -1), kRemoved);
    }
    if (marks_.target >= 0) {
        const QRect area = CellArea(marks_.target);
        if (marks_.wrong) {
            p.setPen(QPen(kWrong, 3));
            p.drawRect(area.adjusted(2, 2, -3, -3));
        } else {
            p.fillRect(area.adjusted(1, 1, -1, -1), kTarget);
            if (marks_.digit > 0) {
                QFont digitFont = font();
                digitFont.setPixelSize(27);
                digitFont.setBold(true);
                p.setFont(digitFont);
                p.setPen(QColor(0, 110, 0));
                p.drawText(area, Qt::AlignCenter, QString::number(marks_.digit));
            }
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 3));
    for (const int house : marks_.houses) p.drawRect(HouseArea(house).adjusted(1, 1, -2, -2));
    if (marks_.text.isEmpty()) return;
    QFont textFont = font();
    textFont.setPixelSize(15);
    p.setFont(textFont);
    // In the board's design coordinates, which the painter scales to the zoom.
    const QRect wrap(16, 0, width - 32, 112);
    const int needed = p.boundingRect(wrap, Qt::TextWordWrap, marks_.text).height() + 16;
    const QRect back = WordsArea(marks_, QRect(0, 0, width, height), needed);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kTextBack);
    p.drawRect(back);
    p.setPen(Qt::black);
    p.drawText(back.adjusted(10, 8, -10, -8), Qt::TextWordWrap, marks_.text);
}

}  // namespace vantrel::ui
