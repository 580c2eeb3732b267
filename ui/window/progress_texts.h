// What the player reads about progress that could not be written, in the language of `strList`:
// a solve not saved yet, one that never can be, those still unsaved at exit, and the game in
// play that could not be kept.
#pragma once

#include <QString>
#include <string>

#include "lang/strlist.h"
#include "progress/result_recorder.h"

namespace vantrel::ui {

QString NotSavedYetText(const progress::ResultRecorder& recorder, const lang::StrList& strList);
QString NotSavedText(const progress::ResultRecorder& recorder, const lang::StrList& strList);
QString NotSavedAtExitText(const progress::ResultRecorder& recorder, const lang::StrList& strList,
                           const QString& workFolder);
// `reason` in SQLite's words; the text goes on with what is still safe.
QString GameNotKeptText(const std::string& reason, const lang::StrList& strList);

}  // namespace vantrel::ui
