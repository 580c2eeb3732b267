// Printing into a file whole or not at all: the file printed through the saved file reads as the
// same pages as a direct print; a file-size limit, a folder that cannot take the file or pages
// that cannot start leave the earlier file (or none) and nothing else in the folder, and say why.
#include "ui/print/print_to_file.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "engine/puzzle_text.h"
#include "lang/strlist.h"
#include "pdf_pages.h"
#include "ui/print/sheet_painter.h"

namespace vantrel::ui {
namespace {

using testing::PdfPageTexts;
using testing::PdfWords;

const PrintJob& EasyOne() {
    static const PrintJob job = [] {
        CurrentPuzzle current;
        current.level = 0;
        current.levelLabel = "Easy";
        current.number = 1;
        ParsePuzzleText(*FindPuzzleText("easy0001"), current.origboard);
        current.board = current.origboard;
        return CurrentPuzzleJob(current, true,
                                lang::StrList(lang::StrList::MessageRows(lang::kEnglish)));
    }();
    return job;
}

bool PaintEasyOne(QPagedPaintDevice& device, const void* context) {
    return PaintJob(device, *static_cast<const PrintJob*>(context));
}

bool RefuseToPaint(QPagedPaintDevice&, const void*) { return false; }

QPrinter& PdfPrinter(QPrinter& printer, const QString& file, QPageSize::PageSizeId size) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(size));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName("Vantrel");
    return printer;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Writes past `bytes` fail as on a full disk while it lives, as in the game (SIGXFSZ ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &normal_);
        rlimit limited = normal_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &normal_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit normal_{};
    void (*previous_)(int) = nullptr;
};

TEST(PrintToFile, OnlyAPdfFileIsPrintedThroughTheSavedFile) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/tmp/sheet.pdf");
    EXPECT_TRUE(PrintsToFile(printer));
    printer.setOutputFileName(QString());
    EXPECT_FALSE(PrintsToFile(printer));
    printer.setOutputFormat(QPrinter::NativeFormat);
    EXPECT_FALSE(PrintsToFile(printer));
}

// The pages, their size and every word's place are those a direct print writes.
TEST(PrintToFile, TheFileHoldsTheSamePagesAsADirectPrint) {
    QTemporaryDir folder;
    for (const auto size : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(size);
        QPrinter direct(QPrinter::HighResolution);
        ASSERT_TRUE(PaintJob(PdfPrinter(direct, folder.filePath("direct.pdf"), size), EasyOne()));
        QPrinter saved(QPrinter::HighResolution);
        PdfPrinter(saved, folder.filePath("saved.pdf"), size);
        PrintFailure failure;
        ASSERT_EQ(PrintIntoFile(saved, &PaintEasyOne, &EasyOne(), failure), PrintOutcome::Printed);
        EXPECT_EQ(saved.outputFileName(), folder.filePath("saved.pdf"));
        EXPECT_EQ(PdfPageTexts(folder.filePath("saved.pdf")),
                  PdfPageTexts(folder.filePath("direct.pdf")));
        const auto words = PdfWords(folder.filePath("saved.pdf"), 1);
        const auto expected = PdfWords(folder.filePath("direct.pdf"), 1);
        ASSERT_EQ(words.size(), expected.size());
        ASSERT_GT(words.size(), 30u);
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].text, expected[i].text);
            EXPECT_NEAR(words[i].box.left(), expected[i].box.left(), 0.01);
            EXPECT_NEAR(words[i].box.top(), expected[i].box.top(), 0.01);
        }
        EXPECT_EQ(Entries(folder.path()), QStringList({"direct.pdf", "saved.pdf"}));
    }
}

// A file that cannot be written whole never replaces the earlier one, leaves no temporary file
// and says which file and why; a file written whole replaces it.
TEST(PrintToFile, AFileNotWrittenWholeLeavesTheEarlierOneAndSaysWhy) {
    struct Case {
        const char* what;
        QByteArray earlier;  // empty: no file before
        rlim_t limit;        // 0: no limit
        PrintOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"limit, no file before", {}, 4096, PrintOutcome::NotWritten},
        {"limit, a file before", "the earlier sheet", 4096, PrintOutcome::NotWritten},
        {"limit just short of the file", "the earlier sheet", 0, PrintOutcome::NotWritten},
        {"no limit, a file before", "the earlier sheet", 0, PrintOutcome::Printed},
    };
    // The size a whole file takes, for the limit that cuts only its last bytes.
    QTemporaryDir probe;
    QPrinter sizing(QPrinter::HighResolution);
    PrintFailure unused;
    ASSERT_EQ(PrintIntoFile(PdfPrinter(sizing, probe.filePath("whole.pdf"), QPageSize::A4),
                            &PaintEasyOne, &EasyOne(), unused),
              PrintOutcome::Printed);
    const qint64 wholeSize = QFileInfo(probe.filePath("whole.pdf")).size();
    ASSERT_GT(wholeSize, 4096);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString target = folder.filePath("sheet.pdf");
        if (!c.earlier.isEmpty()) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.earlier);
        }
        const bool lastBytes = std::string(c.what).find("short") != std::string::npos;
        const rlim_t limit = lastBytes ? static_cast<rlim_t>(wholeSize - 8) : c.limit;
        QPrinter printer(QPrinter::HighResolution);
        PdfPrinter(printer, target, QPageSize::A4);
        PrintFailure failure;
        PrintOutcome outcome;
        if (limit > 0) {
            const FileSizeLimit limited(limit);
            outcome = PrintIntoFile(printer, &PaintEasyOne, &EasyOne(), failure);
        } else {
            outcome = PrintIntoFile(printer, &PaintEasyOne, &EasyOne(), failure);
        }
        EXPECT_EQ(outcome, c.outcome);
        if (c.outcome == PrintOutcome::NotWritten) {
            EXPECT_EQ(failure.file, target);
            EXPECT_EQ(failure.reason, qt_error_string(EFBIG));
            EXPECT_EQ(Contents(target), c.earlier.isEmpty() ? "(none)" : c.earlier);
            EXPECT_EQ(Entries(folder.path()),
                      c.earlier.isEmpty() ? QStringList() : QStringList({"sheet.pdf"}));
        } else {
            EXPECT_EQ(QFileInfo(target).size(), wholeSize);
            EXPECT_TRUE(Contents(target).trimmed().endsWith("%%EOF"));
            EXPECT_EQ(Entries(folder.path()), QStringList({"sheet.pdf"}));
        }
    }
}

// A folder that does not exist, a "folder" that is a file, a target that is a folder, and pages
// that cannot start: the printer or file could not be opened, and nothing changes.
TEST(PrintToFile, WhatCannotStartChangesNothing) {
    QTemporaryDir folder;
    {
        QFile plain(folder.filePath("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("plain");
        QFile earlier(folder.filePath("sheet.pdf"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    ASSERT_TRUE(QDir().mkpath(folder.filePath("taken.pdf")));
    struct Case {
        const char* what;
        QString target;
        PaintPages paint;
    };
    const std::vector<Case> cases = {
        {"no such folder", folder.filePath("missing/sheet.pdf"), &PaintEasyOne},
        {"a file as the folder", folder.filePath("plain/sheet.pdf"), &PaintEasyOne},
        {"a folder as the file", folder.filePath("taken.pdf"), &PaintEasyOne},
        {"pages that cannot start", folder.filePath("sheet.pdf"), &RefuseToPaint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer(QPrinter::HighResolution);
        PrintFailure failure;
        EXPECT_EQ(PrintIntoFile(PdfPrinter(printer, c.target, QPageSize::A4), c.paint,
                                &EasyOne(), failure),
                  PrintOutcome::NotOpened);
        EXPECT_EQ(Entries(folder.path()), QStringList({"plain", "sheet.pdf", "taken.pdf"}));
        EXPECT_EQ(Contents(folder.filePath("sheet.pdf")), "earlier");
        EXPECT_EQ(Contents(folder.filePath("plain")), "plain");
        EXPECT_TRUE(Entries(folder.filePath("taken.pdf")).isEmpty());
    }
}

}  // namespace
}  // namespace vantrel::ui
