// Message rows are read when a box opens, so at start the question comes in the design language
// (the stored one is restored later, when the window is shown) and on demand in the chosen one.
#include "ui/window/update_check.h"

#include <QAction>
#include <QEventLoop>
#include <QProgressDialog>
#include <QWidget>
#include <optional>

#include "engine/game.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/web_update_wizard.h"
#include "update/web_update.h"

namespace vantrel::ui {

namespace {

const QString kUpdateCaption = QStringLiteral("Program update");

// Runs the download under a modal progress window; the reason when it failed. Nullopt when the
// window's loop was ended from outside (a termination request): the download stops, silently.
std::optional<update::Result> DownloadWithProgress(QWidget& window, update::TWebUpdate& web) {
    QProgressDialog progress("Downloading the new version ...", "Cancel", 0, 1000, &window);
    progress.setObjectName("downloadProgress");
    progress.setWindowTitle("Downloading the update");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    update::Result result;
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&web, &update::TWebUpdate::downloadProgress, &progress,
                     [&](qint64 got, qint64 all) {
                         progress.setValue(all > 0 ? static_cast<int>(got * 1000 / all) : 0);
                         progress.setLabelText("Downloading the new version ...\n" +
                                               DownloadProgressText(got, all));
                     });
    QObject::connect(&progress, &QProgressDialog::canceled, &web,
                     &update::TWebUpdate::CancelDownload);
    QObject::connect(&web, &update::TWebUpdate::downloadFinished, &loop,
                     [&](bool ok, const QString& why) {
                         result = ok ? update::Result{} : update::Result::Fail(why);
                         finished = true;
                         loop.quit();
                     });
    progress.show();
    web.StartDownload();
    if (!finished) loop.exec();
    if (!finished) {
        web.CancelDownload();
        return std::nullopt;
    }
    return result;
}

// While a modal wait blocks play the game's clock stands still, so the wait is not played time.
// A game the player paused stays paused; one minimised meanwhile is paused as minimising does.
class ClockHold {
public:
    ClockHold(Game& game, QWidget& window) : game_(game), window_(window), held_(!game.paused()) {
        if (held_) game_.Pause();
    }
    ~ClockHold() {
        if (!held_ || !game_.paused()) return;
        game_.Resume();
        if (!window_.isMinimized()) return;
        if (auto* pause = window_.findChild<QAction*>("ActionPause")) pause->trigger();
    }
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;

private:
    Game& game_;
    QWidget& window_;
    bool held_;
};

}  // namespace

UpdateCheck::UpdateCheck(QWidget& window, const lang::StrList& strList, Game& game,
                         update::TWebUpdate& web, std::function<QString()> wizardFont)
    : QObject(&window),
      window_(window),
      strList_(strList),
      game_(game),
      web_(web),
      wizardFont_(std::move(wizardFont)) {}

// The window stays responsive (it repaints, and Cancel or Escape ends the wait at once) while
// the request runs under its idle timeout and total cap.
std::optional<bool> UpdateCheck::AskServer() {
    web_.StartNewCheck();
    if (web_.checkDone()) return web_.Offer().has_value();
    const ClockHold hold(game_, window_);
    QProgressDialog progress(&window_);
    progress.setObjectName("checkProgress");
    progress.setWindowTitle(strList_[lang::kMsgUpdateCaption]);
    progress.setLabelText(strList_[lang::kMsgAskingUpdateServer]);
    progress.setRange(0, 0);  // a busy bar: the control file's size is not known in advance
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QEventLoop loop;
    connect(&web_, &update::TWebUpdate::checkFinished, &loop, &QEventLoop::quit);
    connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    connect(&progress, &QDialog::rejected, &loop, &QEventLoop::quit);
    progress.show();
    if (!web_.checkDone()) loop.exec();
    if (!web_.checkDone()) {
        web_.CancelCheck();
        return std::nullopt;
    }
    return web_.Offer().has_value();
}

bool UpdateCheck::AskUpdate() {
    return AskYesNo(&window_, strList_[lang::kMsgQuestionCaption],
                    strList_[lang::kMsgNewVersion] + kRowBreak + strList_[lang::kMsgUpdateNow],
                    QMessageBox::Yes);
}

// Why the check got no answer, in a few words of the active language.
QString UpdateCheck::FailureText(update::HttpFetch::Failure failure) const {
    using Failure = update::HttpFetch::Failure;
    const lang::Msg cause = failure == Failure::NoAnswerInTime ? lang::kMsgNoAnswerInTime
                            : failure == Failure::ServerError  ? lang::kMsgServerError
                            : failure == Failure::BadAnswer    ? lang::kMsgUnreadableAnswer
                                                               : lang::kMsgNoConnection;
    return strList_[lang::kMsgNoUpdateAnswer].arg(strList_[cause]);
}

void UpdateCheck::ActionUpdateExecute() {
    const std::optional<bool> offered = AskServer();
    if (!offered) return;
    if (!*offered) {
        // "Up to date" only when the server said so; no answer is not good news.
        if (web_.CheckFailure() != update::HttpFetch::Failure::None) {
            ShowMessage(&window_, strList_[lang::kMsgInformationCaption],
                        FailureText(web_.CheckFailure()), QMessageBox::Information);
            return;
        }
        ShowMessage(&window_, strList_[lang::kMsgInformationCaption],
                    strList_[lang::kMsgNoNewVersion] + kRowBreak + strList_[lang::kMsgUpToDate],
                    QMessageBox::Information);
        return;
    }
    if (!AskUpdate()) return;
    WebUpdateWizard wizard(web_, wizardFont_(), &window_);
    if (wizard.Execute(strList_[lang::kMsgUpdateCaption])) Restart();
}

void UpdateCheck::AtStart() {
    if (web_.NewVersionAvailableNow() && AskUpdate()) DoUpdate();
}

void UpdateCheck::DoUpdate() {
    const std::optional<update::Result> downloaded = DownloadWithProgress(window_, web_);
    if (!downloaded) return;
    update::Result result = *downloaded;
    if (result.ok) result = web_.Verify();
    if (result.ok) result = web_.Install();
    if (!result.ok) {
        ShowMessage(&window_, kUpdateCaption, result.message, QMessageBox::Critical);
        return;
    }
    if (AskYesNo(&window_, kUpdateCaption,
                 "The new version is installed." + kRowBreak + "Restart Vantrel now?",
                 QMessageBox::Yes)) {
        Restart();
    }
}

void UpdateCheck::Restart() {
    if (!web_.Restart()) {
        ShowMessage(&window_, kUpdateCaption,
                    "The new version is installed, but it cannot be started from here." +
                        kRowBreak + "Please start Vantrel again.",
                    QMessageBox::Warning);
        return;
    }
    // At start the window was never shown: the start-up code ends without storing settings.
    if (window_.isVisible()) window_.close();
}

}  // namespace vantrel::ui
