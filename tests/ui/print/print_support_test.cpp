// The print module beside the program: found and loaded on demand, its system dialog shown and
// cancelled without painting, a file chosen in it written whole or reported with its reason; a
// folder without it says which file is missing. And the warning each failure shows.
#include "ui/print/print_support.h"

#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>

#include "ui/print/printing.h"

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

// Chooses `file` in the system dialog's print to file and accepts it; a dialog that offers no
// file is cancelled after a while, so the test fails instead of waiting for ever.
class FileChooser {
public:
    explicit FileChooser(const QString& file) : file_(file) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            auto* name = dialog->findChild<QLineEdit*>("filename");
            if (name == nullptr || !name->isEnabled()) {
                if (++polls_ > 500) dialog->reject();
                return;
            }
            name->setText(file_);
            dialog->accept();
        });
        timer_.start(20);
    }

private:
    QString file_;
    QTimer timer_;
    int polls_ = 0;
};

// A PDF file chosen in the system dialog is written whole: under a file-size limit (a write
// refused like on a full disk, SIGXFSZ ignored as the game does) the module reports the file and
// the reason and leaves nothing in the folder; without one the file ends as a PDF does.
TEST(PrintSupport, AFileChosenInTheDialogIsWrittenWholeOrReported) {
    for (const bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "free");
        QTemporaryDir folder;
        const QString file = folder.filePath("sheet.pdf");
        const auto paint = [](QPagedPaintDevice& device) {
            QPainter painter;
            if (!painter.begin(&device)) return false;
            for (int page = 0; page < 40; ++page) {
                if (page > 0) device.newPage();
                painter.drawText(QPointF(100, 100), QString("page %1").arg(page + 1));
                painter.drawEllipse(QRectF(200, 200, 3000 + page, 2000 + page));
            }
            return true;
        };
        FileChooser chooser(file);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit normal{};
        ::getrlimit(RLIMIT_FSIZE, &normal);
        rlimit small = normal;
        small.rlim_cur = 4096;
        if (limited) ::setrlimit(RLIMIT_FSIZE, &small);
        const PrintAttempt attempt =
            PrintWithSystemDialog(nullptr, "Vantrel", paint, {VANTREL_DIST_DIR "/print"});
        ::setrlimit(RLIMIT_FSIZE, &normal);
        std::signal(SIGXFSZ, previous);
        ASSERT_TRUE(attempt.loaded) << attempt.problem.toStdString();
        const QStringList left =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (limited) {
            EXPECT_EQ(attempt.outcome, PrintOutcome::NotWritten);
            EXPECT_EQ(attempt.failure.file, file);
            EXPECT_EQ(attempt.failure.reason, qt_error_string(EFBIG));
            EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        } else {
            EXPECT_EQ(attempt.outcome, PrintOutcome::Printed);
            EXPECT_EQ(left, QStringList({"sheet.pdf"}));
            QFile written(file);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_GT(written.size(), 4096);
            EXPECT_TRUE(written.readAll().trimmed().endsWith("%%EOF"));
        }
    }
}

// Each way a print fails, as the warning says it; nothing for a print done or cancelled.
TEST(PrintFailureText, SaysWhatFailedInTheActiveLanguage) {
    struct Case {
        bool loaded;
        PrintOutcome outcome;
        int language;
        QString text;
    };
    const std::vector<Case> cases = {
        {true, PrintOutcome::Printed, lang::kEnglish, ""},
        {true, PrintOutcome::Cancelled, lang::kEnglish, ""},
        {false, PrintOutcome::Cancelled, lang::kEnglish,
         "Printing failed: the game's print support is missing (libvantrel_print.so)."},
        {true, PrintOutcome::NotOpened, lang::kEnglish,
         "Printing failed: the printer or the file could not be opened."},
        {true, PrintOutcome::NotWritten, lang::kEnglish,
         "Printing failed: the file /home/p/sheet.pdf could not be written completely (File "
         "too large)."},
        {true, PrintOutcome::NotWritten, lang::kGerman,
         "Das Drucken ist fehlgeschlagen: die Datei /home/p/sheet.pdf lie\u00df sich nicht "
         "vollst\u00e4ndig schreiben (File too large)."},
    };
    for (const Case& c : cases) {
        PrintAttempt attempt;
        attempt.loaded = c.loaded;
        attempt.outcome = c.outcome;
        attempt.problem = "libvantrel_print.so";
        attempt.failure = {"/home/p/sheet.pdf", "File too large"};
        const lang::StrList texts(lang::StrList::MessageRows(c.language));
        EXPECT_EQ(PrintFailureText(attempt, texts), c.text) << static_cast<int>(c.outcome);
    }
}

}  // namespace
}  // namespace vantrel::ui
