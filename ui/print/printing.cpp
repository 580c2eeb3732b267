// The job is built before the system dialog opens, so a set's solutions are ready when the
// printer asks for pages.
#include "ui/print/printing.h"

#include <QMessageBox>

#include "ui/print/print_dialog.h"
#include "ui/print/sheet_painter.h"

namespace vantrel::ui {

// A failed load is checked first, because its outcome stays at the default Cancelled. Printed and
// Cancelled match no branch and leave `reason` empty.
QString PrintFailureText(const PrintAttempt& attempt, const lang::StrList& texts) {
    QString reason;
    if (!attempt.loaded) {
        reason = texts[lang::kMsgPrintSupportMissing].arg(attempt.problem);
    } else if (attempt.outcome == PrintOutcome::NotOpened) {
        reason = texts[lang::kMsgPrinterNotOpened];
    } else if (attempt.outcome == PrintOutcome::NotWritten) {
        reason = texts[lang::kMsgPrintFileNotWritten].arg(attempt.failure.file,
                                                           attempt.failure.reason);
    }
    // An empty reason is returned as it is, so a finished or cancelled print shows no box. Any
    // other reason is wrapped in the general print-failed sentence.
    return reason.isEmpty() ? reason : texts[lang::kMsgPrintFailed].arg(reason);
}

void PrintPuzzles(QWidget* parent, const CurrentPuzzle& current, const lang::StrList& texts) {
    PrintChoicesDialog choices(current, texts, parent);
    if (choices.exec() != QDialog::Accepted) return;
    PrintJob job;
    QString refusal;
    const QString caption = texts[lang::kMsgPrintCaption];
    // A refused range stops here, before the module is loaded or the system dialog opens.
    if (!BuildJob(choices.Choice(), current, texts, job, refusal)) {
        QMessageBox::warning(parent, caption, refusal);
        return;
    }
    // The lambda holds `job` by reference, which is sound because it is called only inside this
    // call, while `job` is still in scope.
    const PrintAttempt attempt = PrintWithSystemDialog(
        parent, texts[lang::kMsgVantrel],
        [&job](QPagedPaintDevice& device) { return PaintJob(device, job); });
    const QString failure = PrintFailureText(attempt, texts);
    if (!failure.isEmpty()) QMessageBox::warning(parent, caption, failure);
}

}  // namespace vantrel::ui
