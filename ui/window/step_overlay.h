// What an explained step shows on the board: its houses outlined, then the cells that prove it
// and the digit it places, with its words in a box where it hides least of them.
// It lies over the board and lets every click through.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "ui/zoomable.h"

namespace vantrel::ui {

struct StepMarks {
    std::vector<int> houses;  // outlined: rows 0..8, columns 9..17, boxes 18..26
    std::vector<int> proof;   // shaded: the cells the reasoning rests on
    std::vector<int> removed; // the cells a removal clears a candidate from
    int target = -1;          // the cell placed (or the wrong digit's)
    int digit = 0;            // shown in the target cell while it is empty
    bool wrong = false;       // the target holds a wrong digit
    QString text;
};

class StepOverlay : public QWidget, public Zoomable {
    Q_OBJECT
public:
    // Covers `board`'s rectangle in its parent.
    StepOverlay(QWidget* board, QWidget* parent);
    void ShowMarks(const StepMarks& marks);
    // Zoomed, it follows the board and paints at design places under a painter scale.
    void SetScale(qreal scale) override;
    bool PlacesItself() const override { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* board_;
    StepMarks marks_;
    qreal scale_ = 1.0;
};

}  // namespace vantrel::ui
