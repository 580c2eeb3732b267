// Without the focus the wheel event is left to the window, which ignores it; a click or Tab is
// the only way in, so the wheel cannot take the focus either.
#include "ui/window/puzzle_number_box.h"

#include <QWheelEvent>

namespace vantrel::ui {

PuzzleNumberBox::PuzzleNumberBox(QWidget* parent) : QSpinBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void PuzzleNumberBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSpinBox::wheelEvent(event);
}

}  // namespace vantrel::ui
