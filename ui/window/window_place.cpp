// Where the main window goes at start and what is stored of its place at close.
#include "ui/window/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vantrel::ui {

bool WindowPlace::Reported(const QString& platformName) {
    // "wayland", "wayland-egl", "wayland-generic": every variant of the Wayland platform.
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

void WindowPlace::Restore(QWidget& window, const QPoint& stored) {
    stored_ = stored;
    const QRect titleBar(stored, QSize(window.frameGeometry().width(), 30));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(titleBar)) {
            window.move(stored);
            return;
        }
    }
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const QRect area = primary->availableGeometry();
        const QSize frame = window.frameGeometry().size();
        window.move(area.topLeft() + QPoint(std::max(0, (area.width() - frame.width()) / 2),
                                            std::max(0, (area.height() - frame.height()) / 2)));
    }
}

QPoint WindowPlace::ToStore(const QWidget& window) const {
    return Reported(QGuiApplication::platformName()) ? window.pos() : stored_;
}

}  // namespace vantrel::ui
