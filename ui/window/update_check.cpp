// Message rows are read when a box opens, so at start the question comes in the design language
// (the stored one is restored later, when the window is shown) and on demand in the chosen one.
#include "ui/window/update_check.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QWidget>
#include <optional>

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

}  // namespace

UpdateCheck::UpdateCheck(QWidget& window, const lang::StrList& strList, update::TWebUpdate& web,
                         std::function<QString()> wizardFont)
    : QObject(&window),
      window_(window),
      strList_(strList),
      web_(web),
      wizardFont_(std::move(wizardFont)) {}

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
    if (!web_.NewVersionAvailable()) {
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
