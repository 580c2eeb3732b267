// The cover shows the empty grid in the board's colours with the pause sign in its middle, so
// the window keeps its look while nothing of the puzzle can be read. The board keeps the keyboard
// focus under it, so the window's own keys (the pause key above all) still work; only what the
// board itself would do with a key is held back. Tab still leaves the board.
#include "ui/window/pause_cover.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/board_colours.h"
#include "ui/window/board_grid.h"

namespace vantrel::ui {

PauseCover::PauseCover(QWidget* parent, BoardGrid* grid) : QWidget(parent), grid_(grid) {
    setObjectName("PauseCover");
    setCursor(Qt::PointingHandCursor);
    hide();
    grid_->installEventFilter(this);
}

void PauseCover::Cover() {
    setGeometry(grid_->geometry());
    raise();
    show();
}

void PauseCover::SetScale(qreal) {
    setGeometry(grid_->geometry());
}

void PauseCover::Uncover() {
    hide();
}

bool PauseCover::IsBoardShortcut(const QKeyEvent& key) const {
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    for (const QAction* action : grid_->actions()) {
        for (const QKeySequence& sequence : action->shortcuts()) {
            if (sequence.count() == 1 && sequence[0] == pressed) return true;
        }
    }
    return false;
}

bool PauseCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_ || !covering()) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken by the board, the key comes back as a key press, which is held back below.
        if (!IsBoardShortcut(*static_cast<QKeyEvent*>(event))) return false;
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key != Qt::Key_Tab && key != Qt::Key_Backtab;
}

void PauseCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const BoardColours& colours = BoardColours::For(palette());
    painter.setPen(colours.gridLine);
    const double boxWidth = width() / 3.0;
    const double boxHeight = height() / 3.0;
    for (int box = 0; box < 9; ++box) {
        const int bc = box % 3;
        const int br = box / 3;
        const bool edgeMiddle = (bc == 1) != (br == 1);
        painter.setBrush(edgeMiddle ? colours.boxBlue : colours.boxLight);
        painter.drawRect(QRectF(bc * boxWidth, br * boxHeight, boxWidth, boxHeight)
                             .toRect()
                             .adjusted(0, 0, -1, -1));
    }
    const double cell = boxWidth / 3.0;
    // Two upright bars, the sign the pause button carries.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.sign);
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
