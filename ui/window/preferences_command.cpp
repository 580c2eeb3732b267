// The rows follow the order of the help documents' list of choices; each names its stored
// choice, its caption row and its control.
#include "ui/window/preferences_command.h"

#include "ui/colour_style.h"
#include "ui/dialogs/preferences_dialog.h"

namespace vantrel::ui {

namespace {

// One check box of the dialog: the stored flag it sets, the message for its caption and the object
// name given to its control.
struct FlagRow {
    progress::Flag flag;
    lang::Msg text;
    const char* name;
};

// Each row becomes one check box in ShowPreferences, in this order.
constexpr FlagRow kFlagRows[] = {
    {progress::kMarksInCells, lang::kMsgMarksInCells, "cbMarksInCells"},
    {progress::kHighlight, lang::kMsgHighlight, "cbHighlight"},
    {progress::kDeleteClears, lang::kMsgDeleteClears, "cbDeleteClears"},
};

// In the order of the stored values kFollowDesktop, kLight, kDark.
constexpr lang::Msg kColourItems[] = {lang::kMsgFollowDesktop, lang::kMsgLight, lang::kMsgDark};

PreferenceList ColourRow(progress::Preferences& choices, const lang::StrList& strings,
                         const std::function<void()>& applied) {
    // The list index is stored as the colour value unchanged, so kColourItems must keep the order
    // of the stored values.
    PreferenceList row{"cmbColourStyle", strings[lang::kMsgColourStyle], {},
                       choices.Value(progress::kColourStyle), {}};
    for (lang::Msg item : kColourItems) row.items << strings[item];
    // The dialog runs modally inside ShowPreferences, so `choices` and `applied`, captured by
    // reference, outlive every call of this handler.
    row.changed = [&choices, &applied](int index) {
        choices.Set(progress::kColourStyle, index);
        applied();
    };
    return row;
}

// A stored zoom between two steps (a smaller screen now) shows as the largest step below it.
PreferenceList ZoomRow(progress::Preferences& choices, const lang::StrList& strings,
                       const std::vector<int>& steps, const std::function<void()>& applied) {
    PreferenceList row{"cmbZoom", strings[lang::kMsgZoom], {}, 0, {}};
    // With steps {100, 125, 150} and a stored 140, the loop sets current to 0, then 1, and stops
    // raising at 150, so "125 %" shows; a stored zoom below the first step keeps current at 0.
    const int zoom = choices.Value(progress::kZoom);
    for (size_t i = 0; i < steps.size(); ++i) {
        row.items << QString("%1 %").arg(steps[i]);
        if (steps[i] <= zoom) row.current = static_cast<int>(i);
    }
    // `steps` is copied into the handler, since the caller's vector is only borrowed.
    row.changed = [&choices, &applied, steps](int index) {
        // An index outside the steps stores nothing and does not run `applied`.
        if (index < 0 || index >= static_cast<int>(steps.size())) return;
        choices.Set(progress::kZoom, steps[index]);
        applied();
    };
    return row;
}

}  // namespace

void ShowPreferences(QWidget* parent, progress::Preferences& choices,
                     const lang::StrList& strings, const std::vector<int>& zoomSteps,
                     const std::function<void()>& applied) {
    std::vector<PreferenceCheck> checks;
    for (const FlagRow& row : kFlagRows) {
        checks.push_back({row.name, strings[row.text], choices.On(row.flag),
                          [&choices, &applied, flag = row.flag](bool on) {
                              choices.Set(flag, on);
                              applied();
                          }});
    }
    std::vector<PreferenceList> lists{ColourRow(choices, strings, applied)};
    // An empty `zoomSteps` leaves the dialog with the colour list alone.
    if (!zoomSteps.empty()) lists.push_back(ZoomRow(choices, strings, zoomSteps, applied));
    PreferencesDialog dialog(parent, strings[lang::kMsgPreferences], strings[lang::kMsgClose],
                             checks, lists);
    dialog.exec();
}

void ApplyColourChoice(ColourStyle& style, const progress::Preferences& choices) {
    // Any stored value other than kLight or kDark, unknown numbers included, follows the desktop.
    switch (choices.Value(progress::kColourStyle)) {
        case progress::kLight: style.SetChoice(ColourStyle::Choice::Light); break;
        case progress::kDark: style.SetChoice(ColourStyle::Choice::Dark); break;
        default: style.SetChoice(ColourStyle::Choice::FollowDesktop); break;
    }
}

}  // namespace vantrel::ui
