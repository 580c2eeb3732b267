// Child index i is the cell at row i / 9, column i % 9, reading order. The interfaces are only
// made when assistive technology asks, so a player without one pays nothing for them.
#include "ui/window/board_accessible.h"

#include <QWidget>
#include <QWindow>

#include "ui/window/board_grid.h"

namespace vantrel::ui {

namespace {

// This is 9, so the table has 81 children, which matches the size of the cells_ array.
constexpr int kCells = BoardGrid::kCells;

// A null return leaves the object to the other installed factories or to Qt's default interface.
QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    if (auto* grid = qobject_cast<BoardGrid*>(object)) return new BoardAccessible(grid);
    // The game's window is a plain widget, which readers would take for a filler inside one.
    if (className == QLatin1String("vantrel::ui::TFormVantrel")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallBoardAccessibleFactory() {
    // The static local runs its lambda only once, so every BoardGrid constructor can call this
    // while the factory is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

BoardAccessible::BoardAccessible(BoardGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

// An id of 0 marks a cell that was never asked for, so only cells that were registered are
// deleted.
BoardAccessible::~BoardAccessible() {
    for (const QAccessible::Id id : cells_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
}

BoardGrid* BoardAccessible::grid() const {
    return static_cast<BoardGrid*>(widget());
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int BoardAccessible::childCount() const {
    return kCells * kCells;
}

int BoardAccessible::columnCount() const {
    return kCells;
}

int BoardAccessible::rowCount() const {
    return kCells;
}

// Index 10 gives column 10 % 9 = 1 and row 10 / 9 = 1. The first request registers the cell, and
// later requests return the interface under that same id.
QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= kCells * kCells) return nullptr;
    QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new BoardCellAccessible(grid(), index % kCells, index / kCells));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= kCells || column < 0 || column >= kCells) return nullptr;
    // The layout is row-major: row 2, column 3 is index 21.
    return child(row * kCells + column);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->role() != QAccessible::Cell) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    // This is a linear search through the 81 stored ids. A cell not made by this table is not
    // found, so the result is -1.
    for (int index = 0; index < kCells * kCells; ++index) {
        if (cells_[static_cast<std::size_t>(index)] == id) return index;
    }
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    // The x and y are screen coordinates. They are mapped into the grid and then through the zoom.
    // A point outside every cell comes back as (-1, -1).
    const QPoint cell = grid()->ShownCellAt(grid()->mapFromGlobal(QPoint(x, y)));
    return cell.x() < 0 ? nullptr : cellAt(cell.y(), cell.x());
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    // A cell has the focus only while the grid itself holds the keyboard focus.
    if (!grid()->hasFocus()) return nullptr;
    return cellAt(grid()->Row(), grid()->Col());
}

int BoardAccessible::selectedCellCount() const {
    // The count is taken by building the full list. For example, a range of 2 columns by 3 rows
    // gives 6.
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> BoardAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    // The walk is row by row, so the cells come out in child-index order.
    for (int row = 0; row < kCells; ++row) {
        for (int col = 0; col < kCells; ++col) {
            if (grid()->IsSelected(col, row)) cells.append(cellAt(row, col));
        }
    }
    return cells;
}

BoardCellAccessible::BoardCellAccessible(BoardGrid* grid, int col, int row)
    : grid_(grid), col_(col), row_(row) {}

QWindow* BoardCellAccessible::window() const {
    // The QPointer becomes null once the grid is destroyed, so a cell that outlives its board
    // reports no window.
    return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* BoardCellAccessible::parent() const {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

void* BoardCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    // A cell has no QObject, so it offers only the table-cell interface and no widget fallback.
    return nullptr;
}

QString BoardCellAccessible::text(QAccessible::Text type) const {
    if (grid_ == nullptr) return {};
    // The words come from the grid's handlers. Any other text type, or a missing handler, gives an
    // empty string.
    if (type == QAccessible::Name && grid_->onCellName) return grid_->onCellName(col_, row_);
    if (type == QAccessible::Description && grid_->onCellDescription) {
        return grid_->onCellDescription(col_, row_);
    }
    return {};
}

QRect BoardCellAccessible::rect() const {
    if (grid_ == nullptr) return {};
    const QRect cell = grid_->ShownRect(col_, row_);
    // ShownRect is in the grid's coordinates at the current zoom. Only its corner is moved to
    // screen coordinates, and its size is kept.
    return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
}

bool BoardCellAccessible::isSelected() const {
    return grid_ != nullptr && grid_->IsSelected(col_, row_);
}

QAccessible::State BoardCellAccessible::state() const {
    QAccessible::State state;
    if (grid_ == nullptr) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    const bool current = grid_->Col() == col_ && grid_->Row() == row_;
    state.focused = current && grid_->hasFocus();
    // The current cell stays active without the focus, but it is focused only while the grid has
    // it.
    state.active = current;
    state.invisible = !grid_->isVisible();
    return state;
}

}  // namespace vantrel::ui
