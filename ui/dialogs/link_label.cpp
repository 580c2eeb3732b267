// The label shows the site's host name, short enough for the about box; the click opens the
// whole address.
#include "ui/dialogs/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "ui/board_colours.h"

namespace vantrel::ui {

LinkLabel::LinkLabel(const QUrl& url, QWidget* parent) : QLabel(parent), url_(url) {
    setText(url.host().isEmpty() ? url.toString() : url.host());
    setCursor(Qt::PointingHandCursor);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText,
                  BoardColours::For(blue).dark ? QColor(130, 180, 255) : QColor(Qt::blue));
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
