// The history as CSV for a spreadsheet: UTF-8, a header line, one row a game, fields quoted as
// RFC 4180 asks where they hold a comma, a quote or a line break. Solves from before the history
// follow as rows without dates or counts.
#pragma once

#include <ostream>

#include "storage/history.h"

namespace vantrel::progress {

// The header's column names are the file's own, the same in every language, so a sheet built on
// one export reads the next.
void WriteHistoryCsv(std::ostream& out, const storage::PlayHistory& history);

}  // namespace vantrel::progress
