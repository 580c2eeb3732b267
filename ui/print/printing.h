// The print command of the main window: the print choices, then the system's print dialog, then
// the pages. A refused range or a failed print is told in a message box in the active language.
#pragma once

#include <QWidget>

#include "lang/strlist.h"
#include "ui/print/print_job.h"
#include "ui/print/print_support.h"

namespace vantrel::ui {

// The whole warning for a print that failed, in the language of `texts`; empty when the pages
// were printed or the player cancelled.
QString PrintFailureText(const PrintAttempt& attempt, const lang::StrList& texts);

void PrintPuzzles(QWidget* parent, const CurrentPuzzle& current, const lang::StrList& texts);

}  // namespace vantrel::ui
