// The whole start and exit in-process: dialogs in their order, the main window, and what the
// exit leaves behind, including each fault the start-up guards against.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <fstream>
#include <sstream>

#include "app/instance_lock.h"
#include "app/vantrel.h"
#include "dist_fixture.h"
#include "storage/game_db.h"
#include "ui/form_vantrel.h"
#include "ui/loading_dialog.h"
#include "ui/task_dialog.h"

namespace vantrel::app {
namespace {

namespace fs = std::filesystem;

// Plays the player's part: closes every dialog as it comes, lets the loading dialog run out,
// and hands the main window to `onWindow` (which closes it, unless a signal should).
class Player {
public:
    std::vector<QString> seen;
    std::function<void(ui::TFormVantrel&)> onWindow = [](ui::TFormVantrel& form) { form.close(); };

    Player() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* task = qobject_cast<ui::TaskDialog*>(modal)) {
            seen.push_back("task: " + task->Text());
            task->reject();
        } else if (auto* loading = qobject_cast<ui::LoadingDialog*>(modal)) {
            seen.push_back("loading");
            for (int tick = 0; tick < 11; ++tick) loading->ProgressTick();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back("box: " + box->text());
            box->buttons().value(0)->click();
        } else if (!windowSeen_) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<ui::TFormVantrel*>(widget);
                if (form == nullptr || !form->isVisible()) continue;
                windowSeen_ = true;
                seen.push_back("window");
                onWindow(*form);
            }
        }
    }

    QTimer timer_;
    bool windowSeen_ = false;
};

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StartTest : public ::testing::Test {
protected:
    storage::Settings StoredSettings() {
        storage::GameDb db(dist.DecipheredDatabase());
        return *db.ReadSettings();
    }
    // Chooses a puzzle the way the player does, with the number box.
    static void ChoosePuzzle(ui::TFormVantrel& form, const QString& level, int number) {
        form.lblLevel->setText(level);
        form.LMDSpinEdit->setValue(number);
    }

    testing::DistFolder dist;
    const WorkPaths& paths = dist.paths;
    Player player;
};

TEST_F(StartTest, MissingHelpDocumentsAreReportedThenTheGameStartsAndExitsCleanly) {
    fs::remove(paths.current / "Esp.dll");
    fs::remove(paths.current / "Por.dll");
    player.onWindow = [](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Medium", 57);
        form.move(150, 120);
        form.close();
    };
    EXPECT_EQ(StartAndRun(paths), 0);
    EXPECT_EQ(player.seen,
              (std::vector<QString>{"task: File 'Esp.dll' was not founded on computer.",
                                    "task: File 'Por.dll' was not founded on computer.", "loading",
                                    "window"}));
    EXPECT_FALSE(fs::exists(paths.work));
    const storage::Settings settings = StoredSettings();
    EXPECT_EQ(settings.level, "Medium");
    EXPECT_EQ(settings.index, 57);
    EXPECT_EQ(settings.left, 150);
    EXPECT_EQ(settings.top, 120);
    EXPECT_EQ(settings.lang, 2);
    EXPECT_EQ(settings.help, "English.pdf");
}

TEST_F(StartTest, MissingDatabaseEndsAfterItsDialog) {
    fs::remove(paths.protectedDb);
    EXPECT_EQ(StartAndRun(paths), 1);
    EXPECT_EQ(player.seen,
              (std::vector<QString>{"task: File 'levels.dll' was not founded on computer."}));
    EXPECT_TRUE(fs::exists(paths.work));  // made just before, and left
    EXPECT_FALSE(fs::exists(paths.plainDb));
}

TEST_F(StartTest, SecondGameInTheSameFolderTouchesNothing) {
    const InstanceLock running(paths.current);
    EXPECT_EQ(StartAndRun(paths), 1);
    EXPECT_EQ(player.seen,
              (std::vector<QString>{"box: Vantrel is already running in this folder."}));
    EXPECT_FALSE(fs::exists(paths.work));
}

TEST_F(StartTest, DatabaseThatIsNoGameDatabaseEndsWithAMessage) {
    std::ofstream(paths.protectedDb, std::ios::trunc) << std::string(4096, 'x');
    const std::string before = Contents(paths.protectedDb);
    EXPECT_EQ(StartAndRun(paths), 1);
    ASSERT_EQ(player.seen.size(), 1u);
    EXPECT_TRUE(player.seen[0].startsWith("box: The game database in 'levels.dll' cannot be read"));
    EXPECT_EQ(Contents(paths.protectedDb), before);
    EXPECT_FALSE(fs::exists(paths.work));
}

TEST_F(StartTest, TerminationSignalIsANormalExit) {
    player.onWindow = [](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Extreme", 5);
        std::raise(SIGTERM);
    };
    EXPECT_EQ(StartAndRun(paths), 0);
    EXPECT_FALSE(fs::exists(paths.work));
    EXPECT_EQ(StoredSettings().level, "Extreme");
    EXPECT_EQ(StoredSettings().index, 5);
}

TEST_F(StartTest, ExitUsesTheFolderStartUpMade) {
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    player.onWindow = [&](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Difficult", 9);
        QDir::setCurrent(elsewhere.path());
        form.close();
    };
    EXPECT_EQ(StartAndRun(paths), 0);
    QDir::setCurrent(before);
    EXPECT_FALSE(fs::exists(paths.work));
    EXPECT_EQ(StoredSettings().index, 9);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(StartTest, FailedProtectionKeepsTheWorkFolder) {
    player.onWindow = [&](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Easy", 3);
        fs::remove(paths.protectedDb);
        fs::create_directory(paths.protectedDb);
        std::ofstream(paths.protectedDb / "keep") << "x";
        form.close();
    };
    EXPECT_EQ(StartAndRun(paths), 0);
    ASSERT_EQ(player.seen.size(), 3u);  // loading, window, the error
    EXPECT_TRUE(player.seen[2].contains("levels.dll"));
    ASSERT_TRUE(fs::exists(paths.plainDb));  // the progress is still there
    storage::GameDb db(paths.plainDb);
    EXPECT_EQ(db.ReadSettings()->index, 3);
}

}  // namespace
}  // namespace vantrel::app
