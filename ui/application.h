// The application object: an error raised in any event handler is shown in a standard error box
// and the program goes on. It also carries the system beep of refused input.
#pragma once

#include <QApplication>
#include <QLocale>
#include <QTranslator>

namespace vantrel::ui {

class Application : public QApplication {
    Q_OBJECT
public:
    // Settings of the toolkit that must be in place before the application object is made.
    static void PrepareEnvironment();
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The default system beep.
    void Beep();

signals:
    void beeped();
};

// The running application object, if it is ours.
Application* App();

// The beep of refused input: through the application object when it is ours, so every refusal
// is one signal to listen for.
void Beep();

// Qt's own texts (the standard buttons of message boxes, the dialogs' buttons) in the language
// of `locale`, as the system's own boxes speak the desktop's language. Returns the installed
// translator, owned by the application, or nullptr when Qt has no translation for it.
QTranslator* InstallQtTranslations(const QLocale& locale);

}  // namespace vantrel::ui
