// Laid out by Qt's layouts rather than fixed places, since the texts' lengths differ much
// between the six languages. Each part's controls are greyed while the other part is chosen.
#include "ui/print/print_dialog.h"

#include <QButtonGroup>
#include <algorithm>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/levels.h"

namespace vantrel::ui {

namespace {

// The per-page counts are stored as item data, which Choice reads back; index 3 (six per page) is
// the default.
constexpr int kPerPageChoices[] = {1, 2, 4, 6};

// A part's layout sets it a radio button's width to the right of its radio button.
QWidget* IndentedPart(QWidget* parent) {
    return new QWidget(parent);
}

}  // namespace

PrintChoicesDialog::PrintChoicesDialog(const CurrentPuzzle& current, const lang::StrList& texts,
                                       QWidget* parent)
    : QDialog(parent), texts_(texts) {
    setObjectName("PrintChoices");
    setWindowTitle(texts[lang::kMsgPrintCaption]);
    if (parent != nullptr) setFont(parent->font());
    auto* layout = new QVBoxLayout(this);
    // The group makes the two top buttons exclusive. The radio buttons inside the current part
    // share a parent and form their own exclusive pair, so each part keeps its own sub-choice.
    auto* which = new QButtonGroup(this);
    rbCurrent = new QRadioButton(this);
    rbSet = new QRadioButton(texts[lang::kMsgPrintSet], this);
    which->addButton(rbCurrent);
    which->addButton(rbSet);
    // Builds both parts' widgets and sets the top buttons' texts and names; this runs before the
    // layout adds currentPart_ and setPart_, which the builders create.
    BuildCurrent(current);
    BuildSet(current);
    layout->addWidget(rbCurrent);
    layout->addWidget(currentPart_);
    layout->addSpacing(6);
    layout->addWidget(rbSet);
    layout->addWidget(setPart_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(texts[lang::kMsgPrintButton]);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and can't be resized, so its size follows the lengths of
    // the translated texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Checked before the connection, so no toggled signal fires; EnableParts is called directly to
    // grey the set part at the start.
    rbCurrent->setChecked(true);
    // Only rbCurrent is connected: choosing rbSet unchecks rbCurrent, so one signal covers both
    // changes.
    connect(rbCurrent, &QRadioButton::toggled, this, &PrintChoicesDialog::EnableParts);
    EnableParts();
}

void PrintChoicesDialog::BuildCurrent(const CurrentPuzzle& current) {
    rbCurrent->setObjectName("rbCurrent");
    // A negative level is not one of the four named levels, and the puzzle's own label is shown
    // instead.
    const QString level =
        current.level >= 0 ? PrintedLevelName(current.level, texts_) : current.levelLabel;
    rbCurrent->setText(texts_[lang::kMsgPrintCurrent] + " (" +
                       PuzzleHeading(level, current.number, texts_) + ")");
    currentPart_ = IndentedPart(this);
    auto* layout = new QVBoxLayout(currentPart_);
    layout->setContentsMargins(22, 0, 0, 0);
    rbGivensOnly = new QRadioButton(texts_[lang::kMsgPrintGivensOnly], currentPart_);
    rbGivensOnly->setObjectName("rbGivensOnly");
    rbWithEntries = new QRadioButton(texts_[lang::kMsgPrintWithEntries], currentPart_);
    rbWithEntries->setObjectName("rbWithEntries");
    rbGivensOnly->setChecked(true);
    layout->addWidget(rbGivensOnly);
    layout->addWidget(rbWithEntries);
}

void PrintChoicesDialog::BuildSet(const CurrentPuzzle& current) {
    rbSet->setObjectName("rbSet");
    setPart_ = IndentedPart(this);
    auto* form = new QFormLayout(setPart_);
    form->setContentsMargins(22, 0, 0, 0);
    cbLevel = new QComboBox(setPart_);
    cbLevel->setObjectName("cbLevel");
    for (int level = 0; level < 4; ++level) cbLevel->addItem(PrintedLevelName(level, texts_));
    // Falls back to the first level when the puzzle has no named level.
    cbLevel->setCurrentIndex(current.level >= 0 ? current.level : 0);
    seFrom = new QSpinBox(setPart_);
    seFrom->setObjectName("seFrom");
    seFrom->setRange(1, kPuzzlesPerLevel);
    // The start number is kept within the spin box's range: a current number of 0 starts the set
    // at 1.
    seFrom->setValue(std::clamp(current.number, 1, kPuzzlesPerLevel));
    seCount = new QSpinBox(setPart_);
    seCount->setObjectName("seCount");
    seCount->setRange(1, kMaxSetCount);
    seCount->setValue(6);
    cbPerPage = new QComboBox(setPart_);
    cbPerPage->setObjectName("cbPerPage");
    for (int n : kPerPageChoices) cbPerPage->addItem(QString::number(n), n);
    cbPerPage->setCurrentIndex(3);
    cbSolutions = new QCheckBox(texts_[lang::kMsgPrintSolutions], setPart_);
    cbSolutions->setObjectName("cbSolutions");
    cbSolutions->setChecked(true);
    form->addRow(texts_[lang::kMsgPrintLevel], cbLevel);
    form->addRow(texts_[lang::kMsgPrintFrom], seFrom);
    form->addRow(texts_[lang::kMsgPrintCount], seCount);
    form->addRow(texts_[lang::kMsgPrintPerPage], cbPerPage);
    form->addRow(cbSolutions);
}

void PrintChoicesDialog::EnableParts() {
    currentPart_->setEnabled(rbCurrent->isChecked());
    setPart_->setEnabled(rbSet->isChecked());
}

PrintChoice PrintChoicesDialog::Choice() const {
    // Every control is read, whichever part is chosen; choice.set tells the caller which fields
    // apply.
    PrintChoice choice;
    choice.set = rbSet->isChecked();
    choice.withEntries = rbWithEntries->isChecked();
    choice.level = cbLevel->currentIndex();
    choice.from = seFrom->value();
    choice.count = seCount->value();
    choice.perPage = cbPerPage->currentData().toInt();
    choice.solutions = cbSolutions->isChecked();
    return choice;
}

void PrintChoicesDialog::accept() {
    const PrintChoice choice = Choice();
    // Only a set is checked. On a refusal, returning without QDialog::accept keeps the dialog open
    // for a corrected range.
    if (choice.set) {
        const QString refusal = RangeRefusal(choice.from, choice.count, texts_);
        if (!refusal.isEmpty()) {
            QMessageBox::warning(this, texts_[lang::kMsgPrintCaption], refusal);
            return;
        }
    }
    QDialog::accept();
}

}  // namespace vantrel::ui
