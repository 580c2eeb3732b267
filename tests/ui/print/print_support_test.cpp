// The print module beside the program: found and loaded on demand, its system dialog shown and
// cancelled without painting; a folder without it says which file is missing.
#include "ui/print/print_support.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace vantrel::ui {
namespace {

TEST(PrintSupport, AFolderWithoutTheModuleSaysWhichFileIsMissing) {
    QTemporaryDir empty;
    bool painted = false;
    const PrintAttempt attempt = PrintWithSystemDialog(
        nullptr, "Vantrel", [&](QPagedPaintDevice&) { return painted = true; }, {empty.path()});
    EXPECT_FALSE(attempt.loaded);
    EXPECT_TRUE(attempt.problem.contains(PrintModuleFileName()))
        << attempt.problem.toStdString();
    EXPECT_FALSE(painted);
}

TEST(PrintSupport, TheBuiltModuleShowsTheSystemDialogAndPaintsNothingWhenCancelled) {
    QString dialogTitle;
    QTimer answer;  // polls, since the system dialog may take a while to ask for printers
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogTitle = dialog->windowTitle();
            dialog->reject();
        }
    });
    answer.start(20);
    bool painted = false;
    const PrintAttempt attempt = PrintWithSystemDialog(
        nullptr, "Vantrel", [&](QPagedPaintDevice&) { return painted = true; },
        {"/nonexistent", VANTREL_DIST_DIR "/print"});
    EXPECT_TRUE(attempt.loaded) << attempt.problem.toStdString();
    EXPECT_EQ(attempt.outcome, PrintOutcome::Cancelled);
    EXPECT_EQ(dialogTitle, "Vantrel");
    EXPECT_FALSE(painted);
}

}  // namespace
}  // namespace vantrel::ui
