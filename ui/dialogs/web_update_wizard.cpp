// One small page class per step. Pages that act (download, verify, install) do so when they are
// entered and report completeness to the wizard, so Next stays off after a failure. There is no
// Back button: a step once done is not undone by going back.
#include "ui/dialogs/web_update_wizard.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWizardPage>

#include "ui/board_colours.h"
#include "update/web_update.h"

namespace vantrel::ui {

namespace {

// The page must already have a layout, since the label is appended to it; StepPage sets its layout
// before calling this.
QLabel* Text(QWidget* page, const QString& name) {
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->setWordWrap(true);
    page->layout()->addWidget(label);
    return label;
}

class StepPage : public QWizardPage {
public:
    StepPage(const QString& name, const QString& title) {
        setObjectName(name);
        // The wizard's font is sized in pixels, which the classic title derives a point size
        // from that comes out tiny; the title states its own size.
        setTitle(QString("<span style=\"font-size: 16px\">%1</span>").arg(title.toHtmlEscaped()));
        // Set before Text() below, which adds the message label to this layout.
        setLayout(new QVBoxLayout);
        message = Text(this, "message");
    }
    // The wizard enables Next only while this is true, that is after a Report(true, …) and before
    // the next Reset().
    bool isComplete() const override { return done_ && ok_; }

protected:
    void Report(bool ok, const QString& text) {
        done_ = true;
        ok_ = ok;
        message->setText(text);
        // On a dark palette a lighter red is used, so a failure text stays readable; a success
        // clears any earlier colour.
        const bool dark = BoardColours::For(palette()).dark;
        message->setStyleSheet(ok ? QString()
                                  : dark ? QStringLiteral("color: #ff8a8a")
                                         : QStringLiteral("color: #b00000"));
        // Tells the wizard to ask isComplete() again, which turns Next on or off.
        emit completeChanged();
    }
    // Marks the page as not done, so a page entered again counts as incomplete until it reports
    // anew.
    void Reset() {
        done_ = false;
        ok_ = false;
    }
    QLabel* message;

private:
    bool done_ = false;
    bool ok_ = false;
};

class NewVersionPage : public StepPage {
public:
    // The offer is read once, while the wizard is built; with no offer the page stays incomplete,
    // so the player can only cancel.
    explicit NewVersionPage(update::TWebUpdate& web)
        : StepPage("pageNew", "A new version is available") {
        const auto& offer = web.Offer();
        if (!offer) {
            Report(false, "No new version is on offer.");
            return;
        }
        // The first arg() takes three strings for %1, %2 and %3; the next two calls fill %4 with
        // the size and %5 with the current version.
        Report(true, QString("Version %1 of %2 %3 is ready to download (%4 bytes).\n\n"
                             "Your version: %5.\n\nPress Next to download it.")
                         .arg(offer->version.Text(), offer->date, offer->time)
                         .arg(web.DownloadSize())
                         .arg(web.settings().current.Text()));
    }
};

class DownloadPage : public StepPage {
public:
    explicit DownloadPage(update::TWebUpdate& web)
        : StepPage("pageDownload", "Download"), web_(web) {
        progress_ = new QProgressBar(this);
        progress_->setObjectName("progress");
        layout()->addWidget(progress_);
        // The bar runs in thousandths; 250 of 1000 bytes sets 250. A total of zero or less shows 0
        // instead of dividing.
        connect(&web_, &update::TWebUpdate::downloadProgress, this, [this](qint64 got, qint64 all) {
            progress_->setRange(0, 1000);
            progress_->setValue(all > 0 ? static_cast<int>(got * 1000 / all) : 0);
            message->setText(DownloadProgressText(got, all));
        });
        connect(&web_, &update::TWebUpdate::downloadFinished, this,
                [this](bool ok, const QString& why) {
                    // On failure the reason from the update object becomes the page text, and the
                    // page stays incomplete.
                    Report(ok, ok ? "The download is complete. Press Next to verify it." : why);
                });
    }
    // Every entry to the page clears its state and the bar, then starts a download.
    void initializePage() override {
        Reset();
        progress_->setRange(0, 1000);
        progress_->setValue(0);
        message->setText(DownloadProgressText(0, web_.DownloadSize()));
        web_.StartDownload();
    }

private:
    update::TWebUpdate& web_;
    QProgressBar* progress_;
};

// A page whose one step runs as it is entered.
class ActionPage : public StepPage {
public:
    ActionPage(const QString& name, const QString& title, std::function<update::Result()> step,
               const QString& success)
        : StepPage(name, title), step_(std::move(step)), success_(success) {}
    // The step runs synchronously on entry, so the page has its result before it is shown, and
    // Next follows that result.
    void initializePage() override {
        const update::Result result = step_();
        Report(result.ok, result.ok ? success_ : result.message);
    }

private:
    std::function<update::Result()> step_;
    QString success_;
};

class RestartPage : public StepPage {
public:
    // Always complete, so Finish can be pressed at once; the box starts checked and Execute()
    // reads it.
    RestartPage() : StepPage("pageRestart", "Restart") {
        Report(true,
               "The new version is installed. Vantrel restarts to use it; your progress "
               "is kept.");
        restart = new QCheckBox("Restart Vantrel now", this);
        restart->setObjectName("restartNow");
        restart->setChecked(true);
        layout()->addWidget(restart);
    }
    QCheckBox* restart;
};

}  // namespace

QString DownloadProgressText(qint64 received, qint64 total) {
    // Integer percent, rounded down; 250 of 1000 gives 25, and a total of zero gives 0.
    const qint64 percent = total > 0 ? received * 100 / total : 0;
    return QString("%1 of %2 bytes (%3 %)").arg(received).arg(total).arg(percent);
}

WebUpdateWizard::WebUpdateWizard(update::TWebUpdate& web, const QString& fontFamily,
                                 QWidget* parent)
    : QWizard(parent), web_(web) {
    setObjectName("WebUpdateWizard");
    QFont font(fontFamily);
    font.setBold(true);
    font.setPixelSize(12);
    setFont(font);
    // The button list omits Back, so no step can be entered again by going back.
    setWizardStyle(QWizard::ClassicStyle);
    setButtonLayout(
        {QWizard::Stretch, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton});
    // The order of addPage fixes the page ids; Execute() takes the last id as the restart page, so
    // RestartPage must stay last.
    addPage(new NewVersionPage(web));
    addPage(new DownloadPage(web));
    // The lambdas keep a reference to `web`, which must outlive the wizard, as web_ does.
    addPage(new ActionPage(
        "pageVerify", "Verification", [&web] { return web.Verify(); },
        "Every package is complete and matches the signed release. Press "
        "Next to install it."));
    addPage(new ActionPage(
        "pageInstall", "Installation", [&web] { return web.Install(); },
        "The new files are in place. Press Next to finish."));
    addPage(new RestartPage);
    resize(520, 340);
}

bool WebUpdateWizard::Execute(const QString& caption) {
    setWindowTitle(caption);
    // Returns to the first page, so every opening starts from the offer.
    restart();
    // Cancel or closing the window gives Rejected, so the result is false.
    if (exec() != QDialog::Accepted) return false;
    // This cast holds only while RestartPage is the last page added.
    auto* last = static_cast<RestartPage*>(page(pageIds().constLast()));
    return last->restart->isChecked();
}

void WebUpdateWizard::reject() {
    // Called whatever page is showing, so leaving during a download also stops it.
    web_.CancelDownload();
    QWizard::reject();
}

}  // namespace vantrel::ui
