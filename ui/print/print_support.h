// Reaching the print module: loaded from the folder "print" beside the program the first time
// the player prints (in the distribution folder, or lib/vantrel when installed), then kept.
#pragma once

#include <QStringList>
#include <functional>

#include "ui/print/print_module.h"

namespace vantrel::ui {

// The module's file name without folder, as the build and the install write it.
QString PrintModuleFileName();
// Where the module is looked for: "print" in the running program's folder. A folder of its own
// keeps the packaging from treating the module as a system library (an ldconfig call).
QStringList PrintModuleFolders();

struct PrintAttempt {
    bool loaded = false;  // false: the module is missing or broken; `problem` says why
    PrintOutcome outcome = PrintOutcome::Cancelled;
    QString problem;
    PrintFailure failure;  // with NotWritten
};

// The system print dialog, then `paint` on the chosen printer or file.
PrintAttempt PrintWithSystemDialog(QWidget* parent, const QString& documentName,
                                   const std::function<bool(QPagedPaintDevice&)>& paint,
                                   const QStringList& folders = PrintModuleFolders());

}  // namespace vantrel::ui
