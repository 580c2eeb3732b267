// The print command of the main window: the print choices, then the system's print dialog, then
// the pages. A refused range or a failed print is told in a message box in the active language.
#pragma once

#include <QWidget>

#include "lang/strlist.h"
#include "ui/print/print_job.h"

namespace vantrel::ui {

void PrintPuzzles(QWidget* parent, const CurrentPuzzle& current, const lang::StrList& texts);

}  // namespace vantrel::ui
