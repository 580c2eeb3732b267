// Cells sit on a 58-pixel pitch inside a one-pixel border; each cell's outline, drawn with a
// black pen, is what makes the grid lines. With the keyboard focus the border and an inner
// outline of the current cell turn dark blue, so a player sees where a typed digit goes.
#include "ui/window/board_grid.h"

#include "ui/board_colours.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/window/board_accessible.h"

namespace vantrel::ui {

namespace {

QRect RangeOf(const QPoint& a, const QPoint& b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

BoardGrid::BoardGrid(QWidget* parent) : QWidget(parent) {
    setObjectName("AdvStringGrid");
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallBoardAccessibleFactory();
}

QRect BoardGrid::CellRect(int col, int row) {
    return QRect(1 + col * kCellSize, 1 + row * kCellSize, kCellSize, kCellSize);
}

QRect BoardGrid::ShownRect(int col, int row) const {
    const QRect cell = CellRect(col, row);
    if (scale_ == 1.0) return cell;
    // Outwards to whole pixels, so a repaint covers every pixel the cell's edges touch.
    return QRectF(cell.left() * scale_, cell.top() * scale_, cell.width() * scale_,
                  cell.height() * scale_)
        .toAlignedRect();
}

QPoint BoardGrid::ShownCellAt(const QPoint& pos) const {
    if (scale_ == 1.0) return CellAt(pos);
    return CellAt(QPointF(pos.x() / scale_, pos.y() / scale_).toPoint());
}

QPoint BoardGrid::CellAt(const QPoint& pos) {
    const int col = (pos.x() - 1) / kCellSize;
    const int row = (pos.y() - 1) / kCellSize;
    if (pos.x() < 1 || pos.y() < 1 || col >= kCells || row >= kCells) return {-1, -1};
    return {col, row};
}

bool BoardGrid::IsSelected(int col, int row) const {
    return RangeOf(anchor_, current_).contains(col, row);
}

void BoardGrid::SetCurrent(int col, int row) {
    MoveTo(col, row, false);
}

bool BoardGrid::MoveTo(int col, int row, bool extend, bool clicked) {
    col = std::clamp(col, 0, kCells - 1);
    row = std::clamp(row, 0, kCells - 1);
    const QRect before = RangeOf(anchor_, current_);
    if (clicked || QPoint(col, row) != current_ || (!extend && anchor_ != current_)) {
        bool canSelect = true;
        if (onSelectCell) onSelectCell(col, row, canSelect);
        if (!canSelect) return false;
    }
    const bool moved = current_ != QPoint(col, row);
    current_ = QPoint(col, row);
    if (!extend) anchor_ = current_;
    UpdateRange(before);
    if (moved) AnnounceCurrent();
    emit currentMoved();
    return true;
}

void BoardGrid::AnnounceCurrent() {
    if (!QAccessible::isActive() || !hasFocus()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(Row() * kCells + Col());
    QAccessible::updateAccessibility(&event);
}

void BoardGrid::CellChanged(int col, int row) {
    update(ShownRect(col, row));
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(row * kCells + col);
    QAccessible::updateAccessibility(&event);
}

void BoardGrid::CellDescriptionChanged(int col, int row) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    event.setChild(row * kCells + col);
    QAccessible::updateAccessibility(&event);
}

void BoardGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // The table's own focus event follows this handler; the cell's comes after it, so a reader
    // ends on the current cell rather than reading the table and its long hint.
    QMetaObject::invokeMethod(this, &BoardGrid::AnnounceCurrent, Qt::QueuedConnection);
}

void BoardGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void BoardGrid::UpdateRange(const QRect& before) {
    const QRect after = RangeOf(anchor_, current_);
    const QRect cells = before.united(after);
    update(ShownRect(cells.left(), cells.top()).united(ShownRect(cells.right(), cells.bottom())));
}

void BoardGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Cells are drawn at absolute places, also in a mirrored (right-to-left) window.
    painter.setLayoutDirection(Qt::LeftToRight);
    // Zoomed, everything is drawn at its design place and size, scaled.
    QRect frame = rect();
    if (scale_ != 1.0) {
        painter.scale(scale_, scale_);
        frame = QRect(0, 0, qRound(width() / scale_), qRound(height() / scale_));
        painter.fillRect(frame, palette().window());
    } else {
        painter.fillRect(event->rect(), palette().window());
    }
    const BoardColours& colours = BoardColours::For(palette());
    painter.setPen(colours.border);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    for (int col = 0; col < kCells; ++col) {
        for (int row = 0; row < kCells; ++row) {
            const QRect cell = CellRect(col, row);
            // The region, not its bounding rectangle: cells changed far apart (a digit's twins
            // under the highlight) repaint alone.
            if (!event->region().intersects(ShownRect(col, row))) continue;
            painter.save();
            painter.setPen(colours.gridLine);
            if (onDrawCell) onDrawCell(painter, col, row, cell, IsSelected(col, row));
            painter.restore();
        }
    }
    if (hasFocus()) PaintFocus(painter, frame);
}

void BoardGrid::PaintFocus(QPainter& painter, const QRect& frame) {
    painter.setPen(BoardColours::For(palette()).focus);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    const QRect cell = CellRect(Col(), Row());
    painter.drawRect(cell.adjusted(2, 2, -3, -3));
    painter.drawRect(cell.adjusted(3, 3, -4, -4));
}

void BoardGrid::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool toCorner = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Left:
            MoveTo(Col() - 1, Row(), extend);
            return;
        case Qt::Key_Right:
            MoveTo(Col() + 1, Row(), extend);
            return;
        case Qt::Key_Up:
            MoveTo(Col(), Row() - 1, extend);
            return;
        case Qt::Key_Down:
            MoveTo(Col(), Row() + 1, extend);
            return;
        case Qt::Key_Home:
            MoveTo(0, toCorner ? 0 : Row(), extend);
            return;
        case Qt::Key_End:
            MoveTo(kCells - 1, toCorner ? kCells - 1 : Row(), extend);
            return;
        case Qt::Key_PageUp:
            MoveTo(Col(), 0, extend);
            return;
        case Qt::Key_PageDown:
            MoveTo(Col(), kCells - 1, extend);
            return;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) &&
                onClearKey && onClearKey()) {
                return;
            }
            break;
        default:
            break;
    }
    // A key with Alt, Ctrl or Meta belongs to a command, never to entry: one whose action is
    // disabled (Alt+1 on Easy) comes here with its digit as text.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    // X11 gives Delete the character U+007F; like the arrows, it is a key without a character
    // for entry, so it changes nothing and makes no sound.
    if (text.size() == 1 && text.at(0) != QChar(0x7f) && onKeyPress) {
        onKeyPress(text.at(0));
        return;
    }
    QWidget::keyPressEvent(event);
}

void BoardGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint cell = ShownCellAt(event->position().toPoint());
    if (cell.x() < 0) return;
    if (event->button() == Qt::LeftButton) {
        MoveTo(cell.x(), cell.y(), event->modifiers() & Qt::ShiftModifier, true);
    } else if (event->button() == Qt::RightButton) {
        if (MoveTo(cell.x(), cell.y(), false) && onRightClickCell) {
            onRightClickCell(cell.x(), cell.y());
        }
    }
}

void BoardGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click came as a press already; this is not a third.
    event->accept();
}

void BoardGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint cell = ShownCellAt(event->position().toPoint());
    if (cell.x() >= 0 && cell != current_) MoveTo(cell.x(), cell.y(), true);
}

}  // namespace vantrel::ui
