// The main window's place on the screen, as the settings row keeps it. A Wayland compositor
// places windows itself and tells a program nothing of where they are: there the place read at
// start is stored again unchanged, so a later X11 session finds the window where it was.
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace vantrel::ui {

class WindowPlace {
public:
    // Whether windows on this platform (QGuiApplication::platformName()) know their position.
    static bool Reported(const QString& platformName);

    // Puts the window at the stored place, or onto the primary screen when its title bar would be
    // off every screen.
    void Restore(QWidget& window, const QPoint& stored);
    // What the settings row takes at close: where the window is, where the platform can say so.
    QPoint ToStore(const QWidget& window) const;

private:
    QPoint stored_;
};

}  // namespace vantrel::ui
