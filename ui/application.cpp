// The design's fonts are kept as names and mapped onto fonts this system has.
#include "ui/application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QMessageBox>
#include <exception>

#include "ui/design_fonts.h"

namespace vantrel::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    SubstituteDesignFonts();
    // Dialogs and message boxes name no font of their own; on the design's platform they show
    // its interface font, as the window does.
    QFont base = font();
    base.setFamily(QStringLiteral("Segoe UI"));
    setFont(base);
    InstallQtTranslations(QLocale::system());
}

void Application::PrepareEnvironment() {
    // The window is small, so its pictures go to the display over the socket. Through shared
    // memory the toolkit waits for the display after each paint, which wakes two threads on
    // every tick of the clock. A player's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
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

void Beep() {
    if (Application* app = App()) {
        app->Beep();
    } else {
        QApplication::beep();
    }
}

QTranslator* InstallQtTranslations(const QLocale& locale) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace vantrel::ui
