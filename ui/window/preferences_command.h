// The preferences command: which choices the dialog offers, in what words, and what each does
// when it changes. A new choice is one more row of a table in preferences_command.cpp.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "lang/strlist.h"
#include "progress/preferences.h"

class QWidget;

namespace vantrel::ui {

class ColourStyle;

// Opens the dialog over `parent` in the language of `strings`, modal. Every change is set in
// `choices` (and so written) and `applied` runs at once, with the dialog still open. The zoom
// row offers `zoomSteps` (percentages, the first 100); none when empty.
void ShowPreferences(QWidget* parent, progress::Preferences& choices,
                     const lang::StrList& strings, const std::vector<int>& zoomSteps,
                     const std::function<void()>& applied);

// The stored colour choice in force in `style`: at start, before any window shows, and after
// each change in the dialog.
void ApplyColourChoice(ColourStyle& style, const progress::Preferences& choices);

}  // namespace vantrel::ui
