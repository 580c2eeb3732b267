// The main window's update check: the manual check behind sbUpdate, waiting in a small progress
// window with Cancel, with its question or notice and the wizard; and the start-up check whose
// request runs while the loading dialog shows.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "lang/strlist.h"
#include "update/http_fetch.h"

class QWidget;

namespace vantrel {
class Game;
}
namespace vantrel::update {
class TWebUpdate;
}

namespace vantrel::ui {

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    // `wizardFont` gives the family the window's translation table chose for the wizard.
    // `strList` is the window's message table, in the language the window shows.
    // `game` is the one in play, whose clock stands still while the check blocks play.
    UpdateCheck(QWidget& window, const lang::StrList& strList, Game& game,
                update::TWebUpdate& web, std::function<QString()> wizardFont);

    // sbUpdate: ask now; the question leads to the wizard, no offer to the notice.
    void ActionUpdateExecute();
    // The end of FormCreate: the answer the early request has by now, without waiting. A new
    // version brings the question; Yes runs DoUpdate.
    void AtStart();
    // Download with a progress window, verify, install and offer the restart, without the wizard.
    void DoUpdate();

private:
    // Asks the server anew: true when it offers a newer version. Nullopt when the player
    // cancelled or the wait was ended from outside (a termination request).
    std::optional<bool> AskServer();
    bool AskUpdate();
    QString FailureText(update::HttpFetch::Failure failure) const;
    // Starts the new program and closes the window as a normal exit; says so when it cannot.
    void Restart();

    QWidget& window_;
    const lang::StrList& strList_;
    Game& game_;
    update::TWebUpdate& web_;
    std::function<QString()> wizardFont_;
};

}  // namespace vantrel::ui
