// Printing into a file so that a file that could not be written whole never takes the place of
// the old one: Qt's PDF engine reports success whatever its writes did, so the pages go through
// a saved file that is flushed, checked and renamed into place, or reported with its reason.
#pragma once

#include <QPrinter>

#include "ui/print/print_module.h"

namespace vantrel::ui {

// True when the printer writes a file rather than sending the pages to a printer.
bool PrintsToFile(const QPrinter& printer);

// Paints the pages for the printer's output file with its page layout, resolution, page range
// and document name. NotOpened when the file or the pages could not be started, NotWritten when
// the file could not be written whole (`failure` then says which file and why); the file as it
// was stays untouched in both cases.
PrintOutcome PrintIntoFile(const QPrinter& printer, PaintPages paint, const void* context,
                           PrintFailure& failure);

}  // namespace vantrel::ui
