// Colours keep to the board's quiet palette: an orange outline, a pale yellow for proof, green
// for the digit to place, red for what goes or is wrong.
#include "ui/window/step_overlay.h"

#include <QPainter>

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
    // The words go to the half of the board the digit is not in.
    const bool low = marks_.target < 0 || marks_.target / 9 < 5;
    const QRect box = low ? QRect(6, height - 118, width - 12, 112)
                          : QRect(6, 6, width - 12, 112);
    QFont textFont = font();
    textFont.setPixelSize(15);
    p.setFont(textFont);
    const QRect needed =
        p.boundingRect(box.adjusted(10, 8, -10, -8), Qt::TextWordWrap, marks_.text);
    QRect back = needed.adjusted(-10, -8, 10, 8);
    back.setLeft(box.left());
    back.setRight(box.right());
    if (low) back.moveBottom(box.bottom());
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kTextBack);
    p.drawRect(back);
    p.setPen(Qt::black);
    p.drawText(back.adjusted(10, 8, -10, -8), Qt::TextWordWrap, marks_.text);
}

}  // namespace vantrel::ui
