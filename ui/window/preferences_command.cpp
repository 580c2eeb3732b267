// The rows follow the order of the help documents' list of choices; each names its stored
// choice, its caption row and its check box.
#include "ui/window/preferences_command.h"

#include "ui/dialogs/preferences_dialog.h"

namespace vantrel::ui {

namespace {

struct FlagRow {
    progress::Flag flag;
    lang::Msg text;
    const char* name;
};

constexpr FlagRow kFlagRows[] = {
    {progress::kMarksInCells, lang::kMsgMarksInCells, "cbMarksInCells"},
    {progress::kHighlight, lang::kMsgHighlight, "cbHighlight"},
    {progress::kDeleteClears, lang::kMsgDeleteClears, "cbDeleteClears"},
};

}  // namespace

void ShowPreferences(QWidget* parent, progress::Preferences& choices,
                     const lang::StrList& strings, const std::function<void()>& applied) {
    std::vector<PreferenceCheck> checks;
    for (const FlagRow& row : kFlagRows) {
        checks.push_back({row.name, strings[row.text], choices.On(row.flag),
                          [&choices, &applied, flag = row.flag](bool on) {
                              choices.Set(flag, on);
                              applied();
                          }});
    }
    PreferencesDialog dialog(parent, strings[lang::kMsgPreferences], strings[lang::kMsgClose],
                             checks);
    dialog.exec();
}

}  // namespace vantrel::ui
