// Qt's print support comes into memory with the module and not before.
#include "ui/print/print_support.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/module_loader.h"

namespace vantrel::ui {

namespace {

// The module takes a plain function pointer and an opaque context, so the caller's std::function
// travels as that context and is cast back here; the pointer is valid only while
// PrintWithSystemDialog is still running.
bool CallPaint(QPagedPaintDevice& device, const void* context) {
    return (*static_cast<const std::function<bool(QPagedPaintDevice&)>*>(context))(device);
}

}  // namespace

QString PrintModuleFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("vantrel_print.dll");
#else
    return QStringLiteral("libvantrel_print.so");
#endif
}

QStringList PrintModuleFolders() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath("print")};
}

PrintAttempt PrintWithSystemDialog(QWidget* parent, const QString& documentName,
                                   const std::function<bool(QPagedPaintDevice&)>& paint,
                                   const QStringList& folders) {
    PrintAttempt attempt;
    using Entry = int (*)(QWidget*, const QString&, PaintPages, const void*, PrintFailure*);
    const auto entry = reinterpret_cast<Entry>(ResolveModule(
        folders, PrintModuleFileName(), "VantrelPrintWithDialog", &attempt.problem));
    // A null entry leaves `loaded` false and the outcome Cancelled, with `problem` filled by
    // ResolveModule, so callers can tell a missing module by `loaded` alone.
    if (entry == nullptr) return attempt;
    attempt.loaded = true;
    attempt.outcome = static_cast<PrintOutcome>(
        entry(parent, documentName, &CallPaint, &paint, &attempt.failure));
    return attempt;
}

}  // namespace vantrel::ui
