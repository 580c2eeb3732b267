// Reaching the statistics: the view built from the history (figures, plot series, the active
// language's texts and locale), the CSV export through the system file dialog, and the module
// loaded from the folder "stats" beside the program the first time the window opens, then kept.
#pragma once

#include <QStringList>
#include <functional>

#include "storage/history.h"
#include "ui/stats/statistics_view.h"

namespace vantrel::ui {

QString StatisticsModuleFileName();
// Where the module is looked for: "stats" in the running program's folder, as printing keeps
// "print". Programs built elsewhere (the tests, the benchmarks) name the game's folder instead.
QStringList& StatisticsModuleFolders();

// The locale of language 1..6 (German, English, Spanish, French, Italian, Portuguese).
QLocale LanguageLocale(int language);

// Everything the window shows, with `today` deciding the current streak.
StatisticsView MakeStatisticsView(const storage::PlayHistory& history, const lang::StrList& texts,
                                  int language, progress::Days today);

// Asks for a file through the system's dialog and writes the history there as CSV, whole or not
// at all. Returns the text that tells a failure, empty when written or cancelled.
QString ExportHistoryCsv(QWidget* parent, const storage::PlayHistory& history,
                         const lang::StrList& texts);

// Shows the window on `view`; false when the module could not be loaded, `problem` says why.
bool ShowStatisticsWindow(QWidget* parent, const StatisticsView& view, QString* problem);

}  // namespace vantrel::ui
