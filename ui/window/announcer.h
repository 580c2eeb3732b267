// Announcer: what a screen reader says without a move of the focus, such as the pause or a move
// taken back. Qt 6.4 has no announcement of its own; what AT-SPI readers (Orca) speak as it
// appears is a notification, so each message is an unseen notification shown anew.
#pragma once

#include <QWidget>

namespace vantrel::ui {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // The text is spoken once; the notification is hidden again at once, so nothing stays
    // behind for a reader that walks the window.
    void Say(const QString& text);
};

}  // namespace vantrel::ui
