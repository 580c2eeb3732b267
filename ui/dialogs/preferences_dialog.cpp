// The rows stand in one column; the layout's fixed size follows the longest caption, so a
// translation is never cut, and the window takes its font from its parent like the others.
#include "ui/dialogs/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel::ui {

PreferencesDialog::PreferencesDialog(QWidget* parent, const QString& title,
                                     const QString& closeText,
                                     const std::vector<PreferenceCheck>& checks,
                                     const std::vector<PreferenceList>& lists)
    : QDialog(parent) {
    setObjectName("PreferencesDialog");
    setWindowTitle(title);
    setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* first = nullptr;
    for (const PreferenceCheck& check : checks) {
        auto* box = new QCheckBox(check.text, this);
        box->setObjectName(check.name);
        box->setAccessibleName(QString(check.text).remove('&'));
        box->setChecked(check.checked);
        connect(box, &QCheckBox::toggled, this, check.changed);
        layout->addWidget(box);
        if (first == nullptr) first = box;
    }
    if (!lists.empty()) {
        // Captions in one column, lists in the next, so the lists line up in every language.
        auto* grid = new QGridLayout;
        int row = 0;
        for (const PreferenceList& list : lists) {
            auto* label = new QLabel(list.text, this);
            auto* box = new QComboBox(this);
            box->setObjectName(list.name);
            box->addItems(list.items);
            box->setCurrentIndex(list.current);
            box->setAccessibleName(QString(list.text).remove('&').remove(':').trimmed());
            box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            label->setBuddy(box);
            connect(box, &QComboBox::currentIndexChanged, this, list.changed);
            grid->addWidget(label, row, 0);
            grid->addWidget(box, row++, 1);
            if (first == nullptr) first = box;
        }
        layout->addSpacing(4);
        layout->addLayout(grid);
    }
    layout->addSpacing(6);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName("btnClose");
    close->setText(closeText);
    close->setAccessibleName(closeText);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (first != nullptr) first->setFocus();
}

}  // namespace vantrel::ui
