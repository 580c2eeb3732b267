// The dialog has no button and ignores Escape and the close box: only its own timer ends it,
// or a termination request through Finish.
#include "ui/loading_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "ui/svg_icon.h"

namespace vantrel::ui {

LoadingDialog::LoadingDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Starting ...");
    setFixedSize(360, 140);
    setProperty("Tag", 10);  // the bar's maximum
    auto* icon = new QLabel(this);
    // Our own sign: the style's would first search the icon themes, which costs the start time.
    icon->setPixmap(RenderSvg(":/glyphs/warning.svg", QSize(32, 32)));
    icon->setGeometry(12, 12, 32, 32);
    auto* message = new QLabel("The program is loading.\n\nPlease wait.", this);
    message->setGeometry(60, 10, 290, 60);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("Progress");
    progress_->setGeometry(6, 80, width() - 10, 20);
    progress_->setRange(0, property("Tag").toInt());
    progress_->setValue(0);
    progress_->setTextVisible(false);
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &LoadingDialog::ProgressTick);
    timer_->start();
}

void LoadingDialog::ProgressTick() {
    if (progress_->value() < progress_->maximum()) {
        progress_->setValue(progress_->value() + 1);
        return;
    }
    timer_->stop();
    finished_ = true;
    done(QDialog::Rejected);
}

void LoadingDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!job_) return;
    // Queued, so the painted dialog reaches the screen before the work starts.
    QTimer::singleShot(0, this, [job = std::move(job_)] { job(); });
    job_ = nullptr;
}

void LoadingDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void LoadingDialog::closeEvent(QCloseEvent* event) {
    if (!finished_) event->ignore();
}

}  // namespace vantrel::ui
