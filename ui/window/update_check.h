// The main window's update check: the manual check behind sbUpdate with its question or notice
// and the wizard, and the start-up check whose request runs while the loading dialog shows.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "lang/strlist.h"
#include "update/http_fetch.h"

class QWidget;

namespace vantrel::update {
class TWebUpdate;
}

namespace vantrel::ui {

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    // `wizardFont` gives the family the window's translation table chose for the wizard.
    // `strList` is the window's message table, in the language the window shows.
    UpdateCheck(QWidget& window, const lang::StrList& strList, update::TWebUpdate& web,
                std::function<QString()> wizardFont);

    // sbUpdate: ask now; the question leads to the wizard, no offer to the notice.
    void ActionUpdateExecute();
    // The end of FormCreate: the answer the early request has by now, without waiting. A new
    // version brings the question; Yes runs DoUpdate.
    void AtStart();
    // Download with a progress window, verify, install and offer the restart, without the wizard.
    void DoUpdate();

private:
    bool AskUpdate();
    QString FailureText(update::HttpFetch::Failure failure) const;
    // Starts the new program and closes the window as a normal exit; says so when it cannot.
    void Restart();

    QWidget& window_;
    const lang::StrList& strList_;
    update::TWebUpdate& web_;
    std::function<QString()> wizardFont_;
};

}  // namespace vantrel::ui
