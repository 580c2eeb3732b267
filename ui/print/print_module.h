// The one entry of the print module, the only code that links Qt's print support: it is loaded
// when the player first prints, so the game starts and runs without that library in memory.
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>

namespace vantrel::ui {

// Paints every page on the device; false when the device could not be opened.
using PaintPages = bool (*)(QPagedPaintDevice& device, const void* context);

enum class PrintOutcome : int { Cancelled = 0, Printed = 1, NotOpened = 2, NotWritten = 3 };

// A file that could not be written whole: its name and the system's reason.
struct PrintFailure {
    QString file;
    QString reason;
};

}  // namespace vantrel::ui

// The system's print dialog (which also writes PDF files) for `documentName`, in portrait; when
// the player confirms, `paint` draws the pages. Returns a PrintOutcome; for NotWritten `failure`
// says which file and why.
extern "C" int VantrelPrintWithDialog(QWidget* parent, const QString& documentName,
                                      vantrel::ui::PaintPages paint, const void* context,
                                      vantrel::ui::PrintFailure* failure);
