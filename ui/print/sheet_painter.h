// Paints a print job onto a paged device (a printer or a PDF file) as vectors: grid lines,
// thick box lines, digits as text in the design font, centred in their cells. Givens print
// black and bold, the player's entries lighter; pencil marks never reach paper.
#pragma once

#include <QColor>
#include <QPagedPaintDevice>

#include "ui/print/print_job.h"

namespace vantrel::ui {

inline const QColor kPrintedGiven{0, 0, 0};
inline const QColor kPrintedEntry{70, 110, 200};

// The pages of the job, then the answer page when asked for. False when the device could not
// be opened for painting (nothing is printed then).
bool PaintJob(QPagedPaintDevice& device, const PrintJob& job);

// How many pages PaintJob gives.
int PageCount(const PrintJob& job);

}  // namespace vantrel::ui
