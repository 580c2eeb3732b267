// The design's fonts are kept as names and mapped onto fonts this system has.
#include "application.h"

#include <QFont>
#include <QMessageBox>
#include <exception>

namespace vantrel::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    for (const char* family : {"Segoe UI", "Tahoma", "MS Sans Serif", "Verdana"}) {
        QFont::insertSubstitutions(family, {"DejaVu Sans", "Liberation Sans", "Sans Serif"});
    }
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), applicationName(), QString::fromUtf8(error.what()));
    }
    return false;
}

void Application::Beep() {
    QApplication::beep();
    emit beeped();
}

Application* App() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

}  // namespace vantrel::ui
