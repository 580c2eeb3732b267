// The loading dialog of start-up: "Starting ...", a warning icon, no buttons, and a progress bar
// that steps once a second and closes the dialog at its eleventh tick.
#pragma once

#include <QDialog>
#include <functional>

class QProgressBar;
class QTimer;

namespace vantrel::ui {

class LoadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoadingDialog(QWidget* parent = nullptr);

    // Work to do while the player waits on the dialog: it runs once, from the dialog's loop,
    // after the dialog is painted on screen.
    void RunWhenShown(std::function<void()> job) { job_ = std::move(job); }

    // One tick: a step of the bar while it is below its maximum, otherwise the end.
    void ProgressTick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QProgressBar* progress_;
    QTimer* timer_;
    bool finished_ = false;
    std::function<void()> job_;
};

}  // namespace vantrel::ui
