// The notification's text is its accessible name: a reader builds what it says from the role
// and the name when the object reports that it shows. The widget has no size and paints nothing,
// so showing it costs next to nothing when no reader listens.
#include "ui/window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vantrel::ui {

namespace {

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName("Announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Say(const QString& text) {
    setAccessibleName(text);
    show();
    hide();
}

}  // namespace vantrel::ui
