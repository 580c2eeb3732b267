// The start-up dialogs: the missing-file task dialog and the loading dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ui/data_module.h"
#include "ui/dialogs/task_dialog.h"
#include "ui/loading_dialog.h"

namespace vantrel::ui {
namespace {

// Checks the start-up dialogs and the order in which the data module shows them. It covers the
// missing-file texts for the database and for a help document, the task dialog's expander, and the
// loading dialog's ten-step bar and its close on the eleventh tick. It also runs the data module's
// start with no database file present. In that last test a 5 ms timer plays the user by answering
// whichever modal dialog is active, since DataModuleCreate blocks in nested modal loops.
TEST(MissingFileDialog, TextsForTheDatabaseAndForAHelpDocument) {
    // The boolean picks the ending of the expanded text: true ends with the program being closed,
    // false asks the user to leave the file unchanged.
    const MissingFileTexts db = MissingFileMessage("levels.dll", true);
    EXPECT_EQ(db.text, "File 'levels.dll' was not founded on computer.");
    EXPECT_EQ(db.expanded,
              "Contact the author to replace the missing file.\rThe program will be closed.");
    const MissingFileTexts help = MissingFileMessage("Esp.dll", false);
    EXPECT_EQ(help.text, "File 'Esp.dll' was not founded on computer.");
    EXPECT_EQ(help.expanded,
              "Contact the author to replace the missing file.\rPlease don't change nor delete "
              "the file.");
}

TEST(MissingFileDialog, ExpanderShowsTheMoreInformation) {
    TaskDialog dialog("Vantrel", "Attention", "text", "one\rtwo");
    // Showing is needed because isVisible stays false for any child of a window that is not shown.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Vantrel");
    EXPECT_EQ(dialog.Title(), "Attention");
    auto* more = dialog.findChild<QWidget*>("expandedInformation");
    EXPECT_FALSE(more->isVisible());
    dialog.findChild<QToolButton*>("expander")->click();
    EXPECT_TRUE(more->isVisible());
    // The constructor got "one\rtwo" and the getter returns "one\ntwo", so the dialog turns
    // carriage-return separators into newlines.
    EXPECT_EQ(dialog.ExpandedInformation(), "one\ntwo");
    EXPECT_EQ(dialog.findChild<QToolButton*>("expander")->text(), "More Information");
}

TEST(LoadingDialog, StepsTenTimesAndClosesAtTheEleventhTick) {
    LoadingDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Starting ...");
    EXPECT_EQ(dialog.size(), QSize(360, 140));
    auto* bar = dialog.findChild<QProgressBar*>("Progress");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->geometry(), QRect(6, 80, 350, 20));
    dialog.show();
    // Each of the first ten ticks adds one to the bar, reaching its maximum of 10, and the dialog
    // stays open throughout.
    for (int tick = 1; tick <= 10; ++tick) {
        dialog.ProgressTick();
        EXPECT_EQ(bar->value(), tick);
        EXPECT_TRUE(dialog.isVisible());
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);  // no way out but the timer
    dialog.close();
    // Neither Escape nor close() hid the dialog, so only the next tick can end it.
    EXPECT_TRUE(dialog.isVisible());
    dialog.ProgressTick();
    EXPECT_FALSE(dialog.isVisible());
    // Closing through the tick sets Rejected, which is also what exec returns in the next test.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(LoadingDialog, ItsOwnTimerEndsTheModalRun) {
    LoadingDialog dialog;
    // findChild with no name returns the dialog's timer, the one that drives ProgressTick during
    // exec.
    dialog.findChild<QTimer*>()->setInterval(1);  // a second per tick is too long for a test
    // exec returns only once the eleventh timer tick closes the dialog, and the bar is then left
    // at 10.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.findChild<QProgressBar*>("Progress")->value(), 10);
}

TEST(DataModule, MissingDatabaseIsSaidThenTheLoadingDialogRunsAndTablesFail) {
    QTemporaryDir folder;
    TDtM dtm;
    std::vector<QString> seen;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back(box->windowTitle() + ": " + box->text());
            box->button(QMessageBox::Ok)->click();
        } else if (auto* loading = qobject_cast<LoadingDialog*>(modal)) {
            seen.push_back(loading->windowTitle());
            // Eleven ticks are needed: ten fill the bar and the eleventh closes the dialog.
            for (int tick = 0; tick < 11; ++tick) loading->ProgressTick();
        }
    });
    // The timer has to be started before DataModuleCreate, because that call returns only after
    // every modal dialog it opens has been answered.
    player.start(5);
    // The temporary folder is empty, so the database path does not exist.
    dtm.DataModuleCreate(folder.filePath("levels.db").toStdString());
    // The missing-file message comes first, and the loading dialog runs only after it is
    // dismissed.
    EXPECT_EQ(seen, (std::vector<QString>{"Information: A file was not founded on computer.",
                                          "Starting ..."}));
    // With no database opened, asking for the levels connection throws instead of returning.
    EXPECT_THROW(dtm.FDConnectionLevels(), std::runtime_error);
}

}  // namespace
}  // namespace vantrel::ui
