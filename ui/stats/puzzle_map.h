// PuzzleMap: the 2000 numbers of one level as a painted map of small squares, 50 to a row,
// coloured solved, left unfinished or not played; a click picks that puzzle. Qt Charts has no
// map of cells, so it is painted plainly.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "progress/statistics.h"

namespace vantrel::ui {

class PuzzleMap : public QWidget {
public:
    static constexpr int kColumns = 50;
    static constexpr int kCell = 4;

    // `describe` gives the tooltip of a number; `picked` runs on a click with the number.
    PuzzleMap(const std::vector<progress::PuzzleState>& states,
              std::function<QString(int number)> describe, std::function<void(int)> picked,
              QWidget* parent);

    static QColor ColorOf(progress::PuzzleState state);
    // The number under `point`, or 0 outside the squares.
    int NumberAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    const std::vector<progress::PuzzleState>& states_;
    std::function<QString(int)> describe_;
    std::function<void(int)> picked_;
};

}  // namespace vantrel::ui
