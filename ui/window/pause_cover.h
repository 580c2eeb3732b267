// PauseCover: while the game is paused it lies over the board, its digits, pencil marks and
// markers, so a paused clock hides the puzzle too, and it holds back every key meant for the
// board (entries, moves of the current cell, the panel keys). A click on it asks to go on.
#pragma once

#include <QWidget>

#include "ui/zoomable.h"

namespace vantrel::ui {

class BoardGrid;

class PauseCover : public QWidget, public Zoomable {
    Q_OBJECT
public:
    PauseCover(QWidget* parent, BoardGrid* grid);

    // Lies over the board, above every overlay of it.
    void Cover();
    void Uncover();
    bool covering() const { return !isHidden(); }
    // It follows the board at every zoom; its picture is drawn to its size.
    void SetScale(qreal scale) override;
    bool PlacesItself() const override { return true; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a key is one of the board's own shortcuts, which act only while it has the focus.
    bool IsBoardShortcut(const QKeyEvent& key) const;

    BoardGrid* grid_;
};

}  // namespace vantrel::ui
