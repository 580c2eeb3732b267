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
// Yes and No with the question icon; true when the player answered Yes. Enter answers with
// `defaultButton`: Yes for an offer, No where the question warns of losing something.
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text,
              QMessageBox::StandardButton defaultButton);

}  // namespace vantrel::ui
