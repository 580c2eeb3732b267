// The missing-file dialog of start-up: a caption, a main instruction, a warning icon, a text,
// an expander "More Information" with more text, and one Close button. Shown before any window
// exists, always in English.
#pragma once

#include <QDialog>

class QLabel;

namespace vantrel::ui {

class TaskDialog : public QDialog {
    Q_OBJECT
public:
    // `expanded` joins its rows with one carriage return.
    TaskDialog(const QString& caption, const QString& title, const QString& text,
               const QString& expanded, QWidget* parent = nullptr);

    QString Title() const;
    QString Text() const;
    QString ExpandedInformation() const;

private:
    QLabel* title_;
    QLabel* text_;
    QLabel* expanded_;
};

// The dialog for a protected file that is missing: "levels.dll" ends the program, a help
// document does not.
struct MissingFileTexts {
    QString text;
    QString expanded;
};
MissingFileTexts MissingFileMessage(const QString& protectedName, bool isDatabase);
void ShowMissingFileDialog(const QString& protectedName, bool isDatabase);

}  // namespace vantrel::ui
