// The cover shows the empty grid in the board's colours with the pause sign in its middle, so
// the window keeps its look while nothing of the puzzle can be read.
#include "ui/window/pause_cover.h"

#include <QMouseEvent>
#include <QPainter>

namespace vantrel::ui {

namespace {

const QColor kBoxLight(245, 245, 245);
const QColor kBoxBlue(217, 220, 247);
const QColor kSign(150, 150, 170);

}  // namespace

PauseCover::PauseCover(QWidget* parent) : QWidget(parent) {
    setObjectName("PauseCover");
    setCursor(Qt::PointingHandCursor);
    hide();
}

void PauseCover::Cover(const QRect& area) {
    setGeometry(area);
    raise();
    show();
}

void PauseCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    const double boxWidth = width() / 3.0;
    const double boxHeight = height() / 3.0;
    for (int box = 0; box < 9; ++box) {
        const int bc = box % 3;
        const int br = box / 3;
        const bool edgeMiddle = (bc == 1) != (br == 1);
        painter.setBrush(edgeMiddle ? kBoxBlue : kBoxLight);
        painter.drawRect(QRectF(bc * boxWidth, br * boxHeight, boxWidth, boxHeight)
                             .toRect()
                             .adjusted(0, 0, -1, -1));
    }
    const double cell = boxWidth / 3.0;
    // Two upright bars, the sign the pause button carries.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSign);
    const QPointF centre = rect().center();
    const double bar = cell * 0.45;
    const double high = cell * 1.8;
    painter.drawRoundedRect(QRectF(centre.x() - bar * 1.6, centre.y() - high / 2, bar, high), 6, 6);
    painter.drawRoundedRect(QRectF(centre.x() + bar * 0.6, centre.y() - high / 2, bar, high), 6, 6);
}

void PauseCover::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit clicked();
}

}  // namespace vantrel::ui
