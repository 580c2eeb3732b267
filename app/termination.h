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
    explicit Termination(QObject* parent = nullptr);
    ~Termination() override;

    // The window to close on a request; none before it exists.
    void SetWindow(QWidget* window) { window_ = window; }
    bool requested() const { return requested_; }

private:
    void OnSignal();

    QSocketNotifier* notifier_ = nullptr;
    QPointer<QWidget> window_;
    bool requested_ = false;
};

}  // namespace vantrel::app
