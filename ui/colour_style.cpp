// The session bus is asked only when one is named or the user's runtime folder holds one, so a
// start with no bus never launches one. The light palette is the one the application had: going
// back to light restores it, so light after dark is light as at start.
#include "ui/colour_style.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/board_colours.h"
#include "ui/desktop_colour_scheme.h"

namespace vantrel::ui {

namespace {

QDBusConnection SessionBusIfAny() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool named = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    if (named || (!runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath("bus")))) {
        return QDBusConnection::sessionBus();
    }
    return QDBusConnection(QString());  // not connected
}

}  // namespace

ColourStyle::ColourStyle(QObject* parent) : ColourStyle(SessionBusIfAny(), parent) {}

ColourStyle::ColourStyle(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), desktop_(new DesktopColourScheme(bus, this)), light_(QApplication::palette()) {
    connect(desktop_, &DesktopColourScheme::Changed, this, [this] { Apply(); });
}

ColourStyle::~ColourStyle() {
    if (dark_) QApplication::setPalette(light_);
}

void ColourStyle::SetChoice(Choice choice) {
    choice_ = choice;
    Apply();
}

void ColourStyle::Apply() {
    const bool dark = choice_ == Choice::Dark ||
                      (choice_ == Choice::FollowDesktop && desktop_->PrefersDark());
    if (dark == dark_) return;
    dark_ = dark;
    QApplication::setPalette(dark ? DarkPalette() : light_);
    emit Applied(dark);
}

}  // namespace vantrel::ui
