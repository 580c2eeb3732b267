// PauseCover: while the game is paused it lies over the board, its digits, pencil marks and
// markers, so a paused clock hides the puzzle too. A click on it asks to go on.
#pragma once

#include <QWidget>

namespace vantrel::ui {

class PauseCover : public QWidget {
    Q_OBJECT
public:
    explicit PauseCover(QWidget* parent);

    // Lies over `area`, above every overlay of the board.
    void Cover(const QRect& area);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace vantrel::ui
