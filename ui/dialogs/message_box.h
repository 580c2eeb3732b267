// The short message boxes of the game: a caption, a text and an icon. Texts join their lines
// with two carriage returns, as the message table composes them; they show as one empty line.
#pragma once

#include <QMessageBox>
#include <QString>

namespace vantrel::ui {

// Two carriage returns: the separator between the two rows of a message text.
inline const QString kRowBreak = QStringLiteral("\r\r");

void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                 QMessageBox::Icon icon);
// Yes and No, No the default; true when the player answered Yes.
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);

}  // namespace vantrel::ui
