// The preferences command: which choices the dialog offers, in what words, and what each does
// when it changes. A new choice is one more row of the table in preferences_command.cpp.
#pragma once

#include <QString>
#include <functional>

#include "lang/strlist.h"
#include "progress/preferences.h"

class QWidget;

namespace vantrel::ui {

// Opens the dialog over `parent` in the language of `strings`, modal. Every change is set in
// `choices` (and so written) and `applied` runs at once, with the dialog still open.
void ShowPreferences(QWidget* parent, progress::Preferences& choices,
                     const lang::StrList& strings, const std::function<void()>& applied);

}  // namespace vantrel::ui
