// The print choices, asked before the system's print dialog: the puzzle on the board (givens
// only, or with the player's entries) or a set of a level (first number, how many, puzzles per
// page, a last page of solutions). Texts come from the message table in the active language.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QSpinBox>

#include "lang/strlist.h"
#include "ui/print/print_job.h"

namespace vantrel::ui {

class PrintChoicesDialog : public QDialog {
    Q_OBJECT
public:
    // The set starts at the current level and number.
    PrintChoicesDialog(const CurrentPuzzle& current, const lang::StrList& texts,
                       QWidget* parent = nullptr);

    PrintChoice Choice() const;

    // A set past the last number is refused in a message box, and the dialog stays open.
    void accept() override;

    QRadioButton* rbCurrent = nullptr;
    QRadioButton* rbGivensOnly = nullptr;
    QRadioButton* rbWithEntries = nullptr;
    QRadioButton* rbSet = nullptr;
    QComboBox* cbLevel = nullptr;
    QSpinBox* seFrom = nullptr;
    QSpinBox* seCount = nullptr;
    QComboBox* cbPerPage = nullptr;
    QCheckBox* cbSolutions = nullptr;

private:
    void BuildCurrent(const CurrentPuzzle& current);
    void BuildSet(const CurrentPuzzle& current);
    void EnableParts();

    const lang::StrList& texts_;
    QWidget* setPart_ = nullptr;
    QWidget* currentPart_ = nullptr;
};

}  // namespace vantrel::ui
