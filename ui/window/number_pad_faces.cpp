// A key's face is its palette's button colour; in the light style the keys carry no palette of
// their own, so the design's pad is untouched.
#include "ui/window/number_pad_faces.h"

#include <QEvent>

#include "ui/board_colours.h"

namespace vantrel::ui {

NumberPadFaces::NumberPadFaces(QWidget* window, std::vector<QToolButton*> keys)
    : QObject(window), keys_(std::move(keys)) {
    window->installEventFilter(this);
    dark_ = BoardColours::For(window->palette()).dark;
    if (dark_) Apply();
}

bool NumberPadFaces::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        const bool dark = BoardColours::For(static_cast<QWidget*>(watched)->palette()).dark;
        if (dark != dark_) {
            dark_ = dark;
            Apply();
        }
    }
    return false;
}

void NumberPadFaces::Apply() {
    QPalette face;
    if (dark_) {
        face.setColor(QPalette::Button, QColor(200, 204, 214));
        face.setColor(QPalette::ButtonText, QColor(20, 20, 24));
    }
    for (QToolButton* key : keys_) key->setPalette(face);
}

}  // namespace vantrel::ui
