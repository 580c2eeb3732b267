// The rows stand in one column; the layout's fixed size follows the longest caption, so a
// translation is never cut, and the window takes its font from its parent like the others.
#include "ui/dialogs/preferences_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel::ui {

PreferencesDialog::PreferencesDialog(QWidget* parent, const QString& title,
                                     const QString& closeText,
                                     const std::vector<PreferenceCheck>& checks)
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
