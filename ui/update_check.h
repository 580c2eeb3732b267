// The main window's update check: the manual check behind sbUpdate with its question or notice
// and the wizard, and the start-up check whose request runs while the loading dialog shows.
#pragma once

#include <QObject>
#include <QString>

#include "lang/dispatcher.h"
#include "lang/strlist.h"

class QWidget;

namespace vantrel::update {
class TWebUpdate;
}

namespace vantrel::ui {

// The wizard's font family after a switch to `language`: "Verdana" in German, "Tahoma" in
// English, `current` in the other languages.
QString WizardFontFamily(const QString& current, int language);

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    UpdateCheck(QWidget& window, lang::Dispatcher& dispatcher, update::TWebUpdate& web);

    // sbUpdate: ask now; the question leads to the wizard, no offer to the notice.
    void ActionUpdateExecute();
    // The end of FormCreate: the answer the early request has by now, without waiting. A new
    // version brings the question; Yes runs DoUpdate.
    void AtStart();
    // Download with a progress window, verify, install and offer the restart, without the wizard.
    void DoUpdate();

    QString wizardFont() const { return wizardFont_; }

private:
    bool AskUpdate();
    // Starts the new program and closes the window as a normal exit; says so when it cannot.
    void Restart();

    QWidget& window_;
    lang::StrList strList_;
    update::TWebUpdate& web_;
    QString wizardFont_ = QStringLiteral("Verdana");
};

}  // namespace vantrel::ui
