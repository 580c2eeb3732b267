// The update check of the main window against a real server on 127.0.0.1: the notice and the
// question with their exact texts, No changing nothing, the wait in a progress window that keeps
// the window painting and the clock still, the start-up question in German whatever language is
// stored, and the wizard driven page by page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QTcpServer>
#include <QTest>
#include <QWizard>

#include "update_server.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

const QString kNotice[2] = {
    "Es gibt keine neue Version.\n\nDas Programm ist auf dem neuesten Stand.",
    "There is no new version.\n\nThe program is up to date."};
const QString kQuestion[2] = {"Eine neue Version ist verfügbar.\n\nJetzt aktualisieren?",
                              "A new version is available.\n\nUpdate now?"};

class UpdateCheckTest : public ::testing::Test {
protected:
    UpdateCheckTest() {
        const std::filesystem::path file = folder.filePath("levels.db").toStdString();
        storage::WriteNewGameDatabase(file);
        dtm = std::make_unique<ui::TDtM>(file);
        QFile logo(program.path() + "/mylogo.png");
        logo.open(QIODevice::WriteOnly);
        logo.write("old logo");
    }
    QByteArray Logo() const {
        QFile logo(program.path() + "/mylogo.png");
        logo.open(QIODevice::ReadOnly);
        return logo.readAll();
    }
    // Requests for anything but the control file: packages downloaded.
    int PackageRequests() const {
        int count = 0;
        for (const QString& request : server.Requests()) count += !request.contains("Vantrel.INF");
        return count;
    }
    void WaitForCheck(update::TWebUpdate& web) {
        QEventLoop loop;
        QObject::connect(&web, &update::TWebUpdate::checkFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        web.StartCheck();
        if (!web.checkDone()) loop.exec();
        ASSERT_TRUE(web.checkDone());
    }

    UpdateServer server;
    QTemporaryDir program;
    QTemporaryDir folder;
    FakeTime time;
    std::unique_ptr<ui::TDtM> dtm;
};

TEST_F(UpdateCheckTest, ManualCheckShowsTheNoticeOrTheQuestionInTheActiveLanguage) {
    struct Case {
        const char* version;
        int language;
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };
    const std::vector<Case> cases = {
        {"1.0.0.437", lang::kEnglish, "INFORMATION", kNotice[1], QMessageBox::Information},
        {"1.0.0.436", lang::kGerman, "INFORMATION", kNotice[0], QMessageBox::Information},
        {"1.0.0.438", lang::kEnglish, "QUESTION", kQuestion[1], QMessageBox::Question},
        {"1.0.0.438", lang::kGerman, "FRAGE", kQuestion[0], QMessageBox::Question},
    };
    for (const Case& c : cases) {
        server.Publish(c.version, {{"mylogo.png", "new logo"}});
        update::TWebUpdate web(server.SettingsFor(program.path()));
        ui::TFormVantrel form(*dtm, time, &web);  // its start-up check has no answer yet
        form.show();                              // restores the stored language first
        dtm->siLangDispatcher.setActive(c.language);
        BoxAnswerer no(QMessageBox::No);
        form.ActionUpdateExecute();
        ASSERT_EQ(no.seen.size(), 1u) << c.version;
        EXPECT_EQ(no.seen[0].caption, c.caption);
        EXPECT_EQ(no.seen[0].text, c.text);
        EXPECT_EQ(no.seen[0].icon, c.icon);
        // An offer is taken with Enter: Yes is the question's default button.
        if (c.icon == QMessageBox::Question) {
            EXPECT_EQ(no.seen[0].defaultButton, QMessageBox::Yes);
        }
        // No, or the notice, changes nothing: no download, no file replaced.
        EXPECT_EQ(PackageRequests(), 0);
        EXPECT_EQ(Logo(), "old logo");
        EXPECT_TRUE(form.isVisible());
    }
}

// "Up to date" only when the server answered; a check that got no answer says why, in the active
// language, and the start-up check says nothing either way.
TEST_F(UpdateCheckTest, ManualCheckWithoutAnAnswerSaysWhy) {
    QTcpServer closed;  // a port nobody listens on once it is closed again
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString closedHost = QString("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    struct Case {
        const char* how;
        QByteArray mode;
        QByteArray controlFile;  // replaces the published one when set
        QString host;            // replaces the server's when set
        int language;
        QString text;
    };
    const std::vector<Case> cases = {
        {"stopped server",
         "serve",
         {},
         closedHost,
         lang::kEnglish,
         "No answer came from the update server: no connection."},
        {"stopped server, German",
         "serve",
         {},
         closedHost,
         lang::kGerman,
         "Vom Update-Server kam keine Antwort: keine Verbindung."},
        {"HTTP 500",
         "status 500",
         {},
         {},
         lang::kEnglish,
         "No answer came from the update server: the server reported an error."},
        {"stalled",
         "stall",
         {},
         {},
         lang::kEnglish,
         "No answer came from the update server: no answer in time."},
        {"damaged control file",
         "serve",
         "[Update]\r\nVersion=9.9.9.9\r\n",
         {},
         4 /* French */,
         "Le serveur de mise \u00e0 jour n'a pas r\u00e9pondu : sa r\u00e9ponse \u00e9tait "
         "illisible ou mal sign\u00e9e."},
        {"answered, nothing newer", "serve", {}, {}, lang::kEnglish, kNotice[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        server.Publish("1.0.0.437", {{"mylogo.png", "new logo"}});
        if (!c.controlFile.isEmpty()) server.Write("wuVantrel/Vantrel.INF", c.controlFile);
        server.SetMode(c.mode);
        update::Settings settings = server.SettingsFor(program.path(), 300);
        if (!c.host.isEmpty()) settings.host = c.host;
        update::TWebUpdate web(settings);
        BoxAnswerer ok(QMessageBox::Ok);
        ui::TFormVantrel form(*dtm, time, &web);
        form.UpdateCheckAtStart();
        form.show();
        dtm->siLangDispatcher.setActive(c.language);
        EXPECT_TRUE(ok.seen.empty()) << "the start says nothing";
        form.ActionUpdateExecute();
        ASSERT_EQ(ok.seen.size(), 1u);
        EXPECT_EQ(ok.seen[0].caption,
                  lang::StrList::Text(c.language, lang::kMsgInformationCaption));
        EXPECT_EQ(ok.seen[0].text, c.text);
        EXPECT_EQ(ok.seen[0].icon, QMessageBox::Information);
        EXPECT_EQ(PackageRequests(), 0);
    }
}

// Watches the wait of a manual check against a stalled server: while the progress window shows,
// ten seconds pass on the game's time source and the main window is asked to repaint; once it
// has painted, the window is answered with `answer` (nothing: the server's idle timeout ends it).
// With `minimise` the main window is minimised during the wait.
class StallWatcher : public QObject {
public:
    enum class Answer { CancelButton, EscapeKey, Wait };
    StallWatcher(ui::TFormVantrel& form, FakeTime& time, Answer answer, bool minimise)
        : form_(form), time_(time), answer_(answer), minimise_(minimise) {
        form_.installEventFilter(this);
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    QString caption;
    QString label;
    bool modal = false;
    int paintsDuringTheWait = 0;
    bool answered = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && waiting_) ++paintsDuringTheWait;
        return QObject::eventFilter(watched, event);
    }

private:
    void Poll() {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (progress == nullptr || progress->objectName() != "checkProgress" || answered) return;
        if (!waiting_) {
            waiting_ = true;
            caption = progress->windowTitle();
            label = progress->labelText();
            modal = progress->isModal() || progress->windowModality() != Qt::NonModal;
            time_.Advance(10000);
            form_.update();
            if (minimise_) form_.showMinimized();
            return;
        }
        if (paintsDuringTheWait == 0) return;
        answered = true;
        if (answer_ == Answer::CancelButton) {
            progress->findChild<QPushButton*>()->click();
        } else if (answer_ == Answer::EscapeKey) {
            QTest::keyClick(progress, Qt::Key_Escape);
        }
    }
    ui::TFormVantrel& form_;
    FakeTime& time_;
    Answer answer_;
    bool minimise_;
    QTimer timer_;
    bool waiting_ = false;
};

// A stalled server keeps the check waiting in a small progress window: the main window goes on
// painting, Cancel or Escape end the wait at once without a word, the server's silence ends it
// with its reason, and the wait is never played time. A game the player paused stays paused, and
// one minimised meanwhile is paused as minimising does.
TEST_F(UpdateCheckTest, ManualCheckWaitsInAProgressWindowThatKeepsTheClockStill) {
    using Answer = StallWatcher::Answer;
    struct Case {
        const char* how;
        Answer answer;
        bool pausedBefore;
        bool minimise;
        int language;
        QString caption;
        QString label;
        QString message;  // empty: no message box
    };
    const std::vector<Case> cases = {
        {"cancel button", Answer::CancelButton, false, false, lang::kEnglish, "Program update",
         "Asking the update server \u2026", {}},
        {"escape key", Answer::EscapeKey, false, false, lang::kGerman, "Programmaktualisierung",
         "Der Update-Server wird gefragt \u2026", {}},
        {"no answer in time", Answer::Wait, false, false, lang::kEnglish, "Program update",
         "Asking the update server \u2026",
         "No answer came from the update server: no answer in time."},
        {"paused before", Answer::CancelButton, true, false, lang::kEnglish, "Program update",
         "Asking the update server \u2026", {}},
        {"minimised meanwhile", Answer::CancelButton, false, true, lang::kEnglish,
         "Program update", "Asking the update server \u2026", {}},
    };
    server.Publish("1.0.0.437", {{"mylogo.png", "new logo"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        server.SetMode("stall");
        // The cancelled cases must end long before the server's silence could.
        const int idleMs = c.message.isEmpty() ? 60000 : 1500;
        update::TWebUpdate web(server.SettingsFor(program.path(), idleMs));
        ui::TFormVantrel form(*dtm, time, &web);
        form.show();
        dtm->siLangDispatcher.setActive(c.language);
        ASSERT_TRUE(form.game().clock().running());
        time.Advance(3000);
        if (c.pausedBefore) form.ActionPauseExecute();
        const auto playedBefore = form.game().clock().Played();
        {
            BoxAnswerer ok(QMessageBox::Ok);
            StallWatcher watcher(form, time, c.answer, c.minimise);
            form.ActionUpdateExecute();
            EXPECT_TRUE(watcher.answered || c.answer == Answer::Wait) << "never cancelled";
            EXPECT_EQ(watcher.caption, c.caption);
            EXPECT_EQ(watcher.label, c.label);
            EXPECT_TRUE(watcher.modal);
            EXPECT_GT(watcher.paintsDuringTheWait, 0) << "the window froze";
            if (c.message.isEmpty()) {
                EXPECT_TRUE(ok.seen.empty());
            } else {
                ASSERT_EQ(ok.seen.size(), 1u);
                EXPECT_EQ(ok.seen[0].text, c.message);
            }
        }
        EXPECT_EQ(form.game().clock().Played(), playedBefore) << "the wait counted as played";
        const bool paused = c.pausedBefore || c.minimise;
        EXPECT_EQ(form.game().paused(), paused);
        EXPECT_EQ(form.ActionPause->toolTip(),
                  form.StrList[paused ? lang::kMsgResumeGame : lang::kMsgPauseGame]);
        // The clock goes on after the wait, from where it stood.
        time.Advance(2000);
        EXPECT_EQ(form.game().clock().Played(),
                  playedBefore + std::chrono::seconds(paused ? 0 : 2));
        // A cancelled check leaves nothing behind: the next one asks anew and answers.
        server.SetMode("serve");
        BoxAnswerer again(QMessageBox::Ok);
        form.ActionUpdateExecute();
        ASSERT_EQ(again.seen.size(), 1u);
        EXPECT_EQ(again.seen[0].text, lang::StrList::Text(c.language, lang::kMsgNoNewVersion) +
                                          "\n\n" +
                                          lang::StrList::Text(c.language, lang::kMsgUpToDate));
    }
}

TEST_F(UpdateCheckTest, EmptyHostShowsTheNoticeWithoutAnyRequest) {
    server.Publish("1.0.0.438", {{"mylogo.png", "new logo"}});
    update::Settings settings = server.SettingsFor(program.path());
    settings.host.clear();
    update::TWebUpdate web(settings);
    web.StartCheck();
    BoxAnswerer ok(QMessageBox::Ok);
    ui::TFormVantrel form(*dtm, time, &web);
    form.show();
    dtm->siLangDispatcher.setActive(lang::kEnglish);
    EXPECT_TRUE(ok.seen.empty()) << "the start asks nothing";
    // sbUpdate's action runs the check.
    form.findChild<QToolButton*>("sbUpdate")->click();
    ASSERT_EQ(ok.seen.size(), 1u);
    EXPECT_EQ(ok.seen[0].caption, "INFORMATION");
    EXPECT_EQ(ok.seen[0].text, kNotice[1]);
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(UpdateCheckTest, StartUpAsksInGermanWhateverLanguageIsStored) {
    ASSERT_EQ(dtm->FDConnectionLevels().StoreSettings(
                  {100, 100, 1, lang::kEnglish, "Easy", "English.pdf"}),
              storage::WriteResult::Committed);
    for (const char* version : {"1.0.0.438", "1.0.0.437"}) {
        server.Publish(version, {{"mylogo.png", "new logo"}});
        update::TWebUpdate web(server.SettingsFor(program.path()));
        WaitForCheck(web);
        ui::TDtM fresh(folder.filePath("levels.db").toStdString());  // German, as at start
        BoxAnswerer no(QMessageBox::No);
        ui::TFormVantrel form(fresh, time, &web);
        form.UpdateCheckAtStart();
        form.show();
        SpinEventLoop();
        if (std::string(version) == "1.0.0.438") {
            ASSERT_EQ(no.seen.size(), 1u);
            EXPECT_EQ(no.seen[0].caption, "FRAGE");
            EXPECT_EQ(no.seen[0].text, kQuestion[0]);
            EXPECT_EQ(no.seen[0].icon, QMessageBox::Question);
        } else {
            EXPECT_TRUE(no.seen.empty()) << "no offer: the start shows nothing";
        }
        // No goes on starting: the stored language is restored as ever, nothing downloaded.
        EXPECT_EQ(fresh.siLangDispatcher.active(), lang::kEnglish);
        EXPECT_FALSE(web.restartStarted());
        EXPECT_EQ(PackageRequests(), 0);
        EXPECT_EQ(Logo(), "old logo");
    }
}

// Drives the wizard: Next whenever the page is complete; on the last page the restart box is
// cleared and Finish pressed; on a page that failed, Cancel. Keeps what each page said.
class WizardDriver {
public:
    WizardDriver() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    QString caption;
    QFont font;
    QStringList pages;     // object names, in order
    QStringList messages;  // what each page said last
    bool yesAnswered = false;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            yesAnswered = true;
            box->button(QMessageBox::Yes)->click();
            return;
        }
        auto* wizard = qobject_cast<QWizard*>(modal);
        if (wizard == nullptr || wizard->currentPage() == nullptr) return;
        caption = wizard->windowTitle();
        font = wizard->font();
        QWizardPage* page = wizard->currentPage();
        const QString message = page->findChild<QLabel*>("message")->text();
        if (pages.isEmpty() || pages.last() != page->objectName()) {
            pages << page->objectName();
            messages << message;
            ticks_ = 0;
        }
        messages.last() = message;
        if (wizard->nextId() == -1 && page->isComplete()) {
            page->findChild<QCheckBox*>("restartNow")->setChecked(false);
            wizard->button(QWizard::FinishButton)->click();
        } else if (page->isComplete()) {
            wizard->button(QWizard::NextButton)->click();
        } else if (++ticks_ > 50 && !message.contains("bytes (")) {
            wizard->button(QWizard::CancelButton)->click();
        }
    }
    QTimer timer_;
    int ticks_ = 0;
};

TEST_F(UpdateCheckTest, WizardInstallsTheNewVersionPageByPage) {
    server.Publish("1.0.0.438", {{"mylogo.png", QByteArray(70000, 'n')}});
    update::TWebUpdate web(server.SettingsFor(program.path()));
    ui::TFormVantrel form(*dtm, time, &web);
    form.show();
    dtm->siLangDispatcher.setActive(lang::kEnglish);
    WizardDriver driver;
    form.ActionUpdateExecute();
    EXPECT_TRUE(driver.yesAnswered);
    EXPECT_EQ(driver.caption, "Program update");
    EXPECT_EQ(driver.font.family(), "Tahoma");
    EXPECT_TRUE(driver.font.bold());
    EXPECT_EQ(driver.font.pixelSize(), 12);
    EXPECT_EQ(driver.pages,
              QStringList({"pageNew", "pageDownload", "pageVerify", "pageInstall", "pageRestart"}));
    EXPECT_TRUE(driver.messages.value(0).contains("Version 1.0.0.438 of 13/12/2026 14:30"));
    EXPECT_EQ(Logo(), QByteArray(70000, 'n'));
    EXPECT_FALSE(web.restartStarted()) << "the restart box was cleared";
    EXPECT_TRUE(form.isVisible());
}

TEST_F(UpdateCheckTest, WizardStopsAtADamagedPackageAndInstallsNothing) {
    const update::ControlFile control = server.Publish("1.0.0.438", {{"mylogo.png", "new logo"}});
    const QString cab = "wuVantrel/" + control.packages[0].name;
    QFile file(server.root() + "/" + cab);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray data = file.readAll();
    data[data.size() - 3] = static_cast<char>(data[data.size() - 3] ^ 0x40);
    server.Write(cab, data);
    update::TWebUpdate web(server.SettingsFor(program.path()));
    ui::TFormVantrel form(*dtm, time, &web);
    form.show();
    // Spanish after German keeps the German font, "Verdana".
    dtm->siLangDispatcher.setActive(lang::kGerman);
    dtm->siLangDispatcher.setActive(3);
    WizardDriver driver;
    form.ActionUpdateExecute();
    EXPECT_EQ(driver.caption, QString::fromUtf8("Actualización del programa")) << "row 11";
    EXPECT_EQ(driver.font.family(), "Verdana");
    EXPECT_EQ(driver.pages, QStringList({"pageNew", "pageDownload", "pageVerify"}));
    EXPECT_TRUE(driver.messages.value(2).contains("does not match its signed checksum"))
        << driver.messages.value(2).toStdString();
    EXPECT_EQ(Logo(), "old logo");
    EXPECT_EQ(
        QDir(program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"mylogo.png"}));
}

}  // namespace
}  // namespace vantrel::testing
