// The print module: a QPrinter and the system print dialog, and a print into a file written
// whole. The pages come from the game through the callback, so no copy of the game's code is
// loaded twice.
#include "ui/print/print_module.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/print/print_to_file.h"

extern "C" Q_DECL_EXPORT int VantrelPrintWithDialog(QWidget* parent, const QString& documentName,
                                                    vantrel::ui::PaintPages paint,
                                                    const void* context,
                                                    vantrel::ui::PrintFailure* failure) {
    using vantrel::ui::PrintOutcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(documentName);
    if (dialog.exec() != QDialog::Accepted) return static_cast<int>(PrintOutcome::Cancelled);
    if (vantrel::ui::PrintsToFile(printer)) {
        return static_cast<int>(vantrel::ui::PrintIntoFile(printer, paint, context, *failure));
    }
    return static_cast<int>(paint(printer, context) ? PrintOutcome::Printed
                                                    : PrintOutcome::NotOpened);
}
