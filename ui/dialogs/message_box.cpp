// Boxes are owned by the given window and modal; their nested loop keeps timers running.
#include "ui/dialogs/message_box.h"

namespace vantrel::ui {

namespace {

QString Displayed(QString text) {
    return text.replace('\r', '\n');
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                 QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, Displayed(text), QMessageBox::Ok, parent);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text,
              QMessageBox::StandardButton defaultButton) {
    QMessageBox box(QMessageBox::Question, caption, Displayed(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultButton);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace vantrel::ui
