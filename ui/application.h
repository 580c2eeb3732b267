// The application object: an error raised in any event handler is shown in a standard error box
// and the program goes on. It also carries the system beep of refused input.
#pragma once

#include <QApplication>

namespace vantrel::ui {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The default system beep.
    void Beep();

signals:
    void beeped();
};

// The running application object, if it is ours.
Application* App();

}  // namespace vantrel::ui
