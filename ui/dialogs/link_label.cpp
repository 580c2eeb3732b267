// The label shows the site's host name, short enough for the about box; the click opens the
// whole address.
#include "ui/dialogs/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace vantrel::ui {

LinkLabel::LinkLabel(const QUrl& url, QWidget* parent) : QLabel(parent), url_(url) {
    setText(url.host().isEmpty() ? url.toString() : url.host());
    setCursor(Qt::PointingHandCursor);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    setToolTip(url.toString());
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        QDesktopServices::openUrl(url_);
    }
}

}  // namespace vantrel::ui
