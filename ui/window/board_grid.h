// BoardGrid: the owner-drawn 9x9 grid the board is shown on (object name "AdvStringGrid").
// It keeps only the current cell and the selected range; what a cell shows comes from the
// window's draw-cell handler, typed characters go to its key-press handler, and what a screen
// reader hears of a cell comes from its cell-text handlers (see board_accessible.h).
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

#include "ui/zoomable.h"

class QPainter;

namespace vantrel::ui {

class BoardGrid : public QWidget, public Zoomable {
    Q_OBJECT
public:
    static constexpr int kCells = 9;
    static constexpr int kCellSize = 58;
    // The light style's frame, and its frame and current cell's outline while the board holds
    // the keyboard focus (board_colours.h has both styles').
    static QColor BorderColor() { return QColor(171, 171, 171); }
    static QColor FocusColor() { return QColor(0, 70, 160); }

    explicit BoardGrid(QWidget* parent = nullptr);

    int Col() const { return current_.x(); }
    int Row() const { return current_.y(); }
    // Moves the current cell (and collapses the range onto it), asking the select-cell
    // handler first.
    void SetCurrent(int col, int row);
    bool IsSelected(int col, int row) const;

    // The rectangle of a cell, used both to paint and to hit-test.
    static QRect CellRect(int col, int row);
    // The cell under a point, or (-1, -1).
    static QPoint CellAt(const QPoint& pos);
    // The same at the window's zoom: where the cell is shown, and the cell under a shown point.
    QRect ShownRect(int col, int row) const;
    QPoint ShownCellAt(const QPoint& pos) const;
    // Zoomed, the cells are painted at their design places under a painter scale.
    void SetScale(qreal scale) override { scale_ = scale; }

    // Paints one cell: column, row, rectangle, selected.
    std::function<void(QPainter&, int, int, const QRect&, bool)> onDrawCell;
    // A typed character, with the current cell as it is.
    std::function<void(QChar)> onKeyPress;
    // Raised once per move of the current cell, before it moves, and for a left click on the
    // current cell itself; clearing the flag keeps the cell where it is.
    std::function<void(int, int, bool&)> onSelectCell;
    // Raised after a right click has made the clicked cell current.
    std::function<void(int, int)> onRightClickCell;
    // Delete or Backspace without Alt, Ctrl or Meta: true when the handler took it. Otherwise
    // the key goes on as without a handler.
    std::function<bool()> onClearKey;
    // What a screen reader reads of cell (column, row): its name and its description.
    std::function<QString(int, int)> onCellName;
    std::function<QString(int, int)> onCellDescription;

    // A cell now shows something else: repainted, and its name announced as changed.
    void CellChanged(int col, int row);
    // The cell's marks changed: its description is announced as changed.
    void CellDescriptionChanged(int col, int row);

signals:
    // The current cell or the range moved.
    void currentMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    qreal scale_ = 1.0;
    // Moves the current cell; with `extend` the anchor stays and the range grows. A click asks
    // the select-cell handler even when the cell stays.
    bool MoveTo(int col, int row, bool extend, bool clicked = false);
    void UpdateRange(const QRect& before);
    // Tells assistive technology that the current cell has the focus; nothing when none listens.
    void AnnounceCurrent();
    void PaintFocus(QPainter& painter, const QRect& frame);

    QPoint current_{0, 0};
    QPoint anchor_{0, 0};
};

}  // namespace vantrel::ui
