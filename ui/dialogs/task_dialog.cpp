// Built from plain widgets: the expander is a tool button that shows or hides the extra text.
#include "ui/dialogs/task_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel::ui {

// Each label is kept as a member so the three getters can read back exactly what is shown.
TaskDialog::TaskDialog(const QString& caption, const QString& title, const QString& text,
                       const QString& expanded, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    title_ = new QLabel(title, this);
    QFont big = title_->font();
    // The title is 1.3 times the label's default point size and bold; a 9 pt default, for example,
    // becomes 11.7 pt.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    title_->setFont(big);
    text_ = new QLabel(text, this);
    text_->setWordWrap(true);
    // The parameter is const and replace works in place, so a copy is taken first; each carriage
    // return becomes a newline because QLabel breaks rows only on '\n', so "Contact…\rThe program
    // will be closed." shows as two rows.
    expanded_ = new QLabel(QString(expanded).replace('\r', '\n'), this);
    expanded_->setObjectName("expandedInformation");
    expanded_->setWordWrap(true);
    // Hidden until the expander is checked.
    expanded_->hide();

    auto* expander = new QToolButton(this);
    expander->setObjectName("expander");
    expander->setText("More Information");
    expander->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    expander->setArrowType(Qt::RightArrow);
    // Checkable, so each click flips the state and toggled carries whether the extra text is now
    // open.
    expander->setCheckable(true);
    expander->setAutoRaise(true);
    connect(expander, &QToolButton::toggled, this, [this, expander](bool open) {
        expanded_->setVisible(open);
        expander->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        // Resizing after the change makes the dialog grow when the text opens and shrink back when
        // it closes.
        adjustSize();
    });

    // Close has the reject role, so it ends exec() through reject().
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* body = new QVBoxLayout;
    body->addWidget(title_);
    body->addWidget(text_);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(body, 1);
    auto* footer = new QHBoxLayout;
    footer->addWidget(expander);
    footer->addStretch();
    footer->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(footer);
    // Added after the footer, so the extra text opens below the buttons rather than between the
    // text and them.
    layout->addWidget(expanded_);
    setMinimumWidth(420);
}

QString TaskDialog::Title() const {
    return title_->text();
}
QString TaskDialog::Text() const {
    return text_->text();
}
// Returns the text after the carriage returns were replaced, so its rows are separated by '\n'.
QString TaskDialog::ExpandedInformation() const {
    return expanded_->text();
}

// The expanded text is two rows joined by '\r', as the constructor expects; only the second row
// depends on isDatabase.
MissingFileTexts MissingFileMessage(const QString& protectedName, bool isDatabase) {
    return {QString("File '%1' was not founded on computer.").arg(protectedName),
            QString("Contact the author to replace the missing file.") + '\r' +
                (isDatabase ? "The program will be closed."
                            : "Please don't change nor delete the file.")};
}

void ShowMissingFileDialog(const QString& protectedName, bool isDatabase) {
    const MissingFileTexts texts = MissingFileMessage(protectedName, isDatabase);
    // No parent is given, so the dialog stands on its own, and exec() blocks until Close is
    // pressed.
    TaskDialog dialog("Vantrel", "Attention", texts.text, texts.expanded);
    dialog.exec();
}

}  // namespace vantrel::ui
