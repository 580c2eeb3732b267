// QSaveFile writes a temporary file beside the target and renames it over the target, but it
// sees only the failures of the writes that reach the disk at once: the flush of its buffer and
// the sync are checked here, with the size on disk, before the rename. So a full disk or a
// file-size limit leaves the old file (or none) and a reason instead of a cut PDF.
#include "ui/print/print_to_file.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace vantrel::ui {

namespace {

// Empty when every byte handed to `file` is on the disk; otherwise why not.
QString WholeOnDisk(QSaveFile& file) {
    // The file device keeps no reason for a failed flush; the system's is in errno.
    errno = 0;
    if (!file.flush()) return errno != 0 ? qt_error_string(errno) : file.errorString();
    if (file.size() != file.pos()) {
        return QStringLiteral("%1 / %2 bytes").arg(file.size()).arg(file.pos());
    }
#ifdef Q_OS_UNIX
    // A file system that cannot sync (EINVAL) has nothing more to write.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) return qt_error_string(errno);
#endif
    return {};
}

}  // namespace

bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

PrintOutcome PrintIntoFile(const QPrinter& printer, PaintPages paint, const void* context,
                           PrintFailure& failure) {
    failure.file = printer.outputFileName();
    QSaveFile file(failure.file);
    if (!file.open(QIODevice::WriteOnly)) {
        failure.reason = file.errorString();
        return PrintOutcome::NotOpened;
    }
    bool painted = false;
    {
        // The writer finishes the document when the painting ends; it must be gone before the
        // file is committed.
        QPdfWriter writer(&file);
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPageRanges(printer.pageRanges());
        painted = paint(writer, context);
    }
    if (!painted) {
        file.cancelWriting();
        failure.reason = file.errorString();
        return PrintOutcome::NotOpened;
    }
    failure.reason = WholeOnDisk(file);
    if (!failure.reason.isEmpty()) {
        file.cancelWriting();
        return PrintOutcome::NotWritten;
    }
    if (!file.commit()) {
        failure.reason = file.errorString();
        return PrintOutcome::NotWritten;
    }
    return PrintOutcome::Printed;
}

}  // namespace vantrel::ui
