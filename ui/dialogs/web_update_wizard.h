// WebUpdateWizard: the guided update, in English whatever the language: what is new, the
// download with its progress, the verification, the install and the restart question. A failure
// stays on its page with its reason; nothing further happens.
#pragma once

#include <QWizard>

namespace vantrel::update {
class TWebUpdate;
}

namespace vantrel::ui {

// "123 of 456 bytes (27 %)".
QString DownloadProgressText(qint64 received, qint64 total);

class WebUpdateWizard : public QWizard {
    Q_OBJECT
public:
    // `fontFamily` follows the main window's language ("Verdana" or "Tahoma"), bold, 12 px.
    WebUpdateWizard(update::TWebUpdate& web, const QString& fontFamily, QWidget* parent = nullptr);

    // Shows the wizard modally under `caption`; true when the update was installed and the
    // player chose to restart.
    bool Execute(const QString& caption);

    void reject() override;

private:
    update::TWebUpdate& web_;
};

}  // namespace vantrel::ui
