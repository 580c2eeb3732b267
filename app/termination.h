// A termination request (SIGTERM, SIGINT, SIGHUP, as at logout) becomes a normal exit: the main
// window closes as if the player closed it, or start-up ends before it exists.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace vantrel::app {

class Termination : public QObject {
    Q_OBJECT
public:
    // Catches the signals from now on, before any object exists; a request is kept until an
    // event loop can act on it. Idempotent.
    static void Install();
    // A request arrived since Install.
    static bool Requested();
    // Readable once a request arrived, for waits outside an event loop.
    static int WakeDescriptor();

    // Installs if needed and acts on requests in the event loop.
    explicit Termination(QObject* parent = nullptr);
    // Back to the default actions, with no request pending.
    ~Termination() override;

    // The window to close on a request; none before it exists.
    void SetWindow(QWidget* window) { window_ = window; }
    bool requested() const { return Requested(); }

private:
    void OnSignal();

    QSocketNotifier* notifier_ = nullptr;
    QPointer<QWidget> window_;
};

}  // namespace vantrel::app
