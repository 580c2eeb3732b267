// The puzzle-number box: a spin box that a passing mouse wheel cannot turn. Every change of its
// value loads another puzzle, so it reacts to the wheel only while it holds the keyboard focus.
#pragma once

#include <QSpinBox>

namespace vantrel::ui {

class PuzzleNumberBox : public QSpinBox {
    Q_OBJECT
public:
    explicit PuzzleNumberBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace vantrel::ui
