// The command table and its installation. Keys follow the game's tradition: F1..F4 for the
// described commands, Alt and a letter or digit for buttons that had no key, Ctrl for the moves
// and marks. The board's own keys (arrows, Home, End, PgUp, PgDn, typed digits) are the grid's.
#include "ui/window/commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

#include "lang/languages.h"
#include "ui/application.h"
#include "ui/data_module.h"
#include "ui/svg_icon.h"
#include "ui/window/form_vantrel.h"
#include "ui/window/idle_updates.h"
#include "ui/window/keyboard_reach.h"
#include "ui/window/step_explainer.h"
#include "ui/window/window_zoom.h"

namespace vantrel::ui {

namespace {

using W = TFormVantrel;

// Alt and Ctrl combine with the key into one sequence, e.g. Alt(Qt::Key_A) is the Alt+A that opens
// the About command.
QKeySequence Alt(Qt::Key key) {
    return QKeySequence(Qt::ALT | key);
}

QKeySequence Ctrl(Qt::Key key) {
    return QKeySequence(Qt::CTRL | key);
}

// Qt's digit keys are consecutive codes from Key_0, so Digit(3) is Key_3; only 0..9 give a digit
// key.
Qt::Key Digit(int digit) {
    return static_cast<Qt::Key>(Qt::Key_0 + digit);
}

// Sets the state only when it differs from the action's present one.
void Enable(QAction* action, bool enabled) {
    if (action->isEnabled() != enabled) action->setEnabled(enabled);
}

// Alt and a letter of the language's own name, the same whatever language is active.
void AddLanguages(std::vector<Command>& rows) {
    // Language indices start at 1 here, so index 1 takes kLetters[0], Key_D, and tab 2; each
    // language fills one tab slot after the pause button's tab 1.
    constexpr Qt::Key kLetters[lang::kLanguageCount] = {Qt::Key_D, Qt::Key_E, Qt::Key_S,
                                                        Qt::Key_F, Qt::Key_I, Qt::Key_P};
    for (const lang::Language& language : lang::Languages()) {
        const int index = language.index;
        rows.push_back({.action = language.action,
                        .execute = [index](W& w) { w.ActLanguageExecute(index); },
                        .update = [index](W& w) { w.ActLanguageUpdate(index); },
                        .keys = {Alt(kLetters[index - 1])},
                        .control = language.button,
                        .glyph = language.glyph,
                        .hint = language.action,
                        .tab = 1 + index});
    }
}

// A level's execute is a member function pointer, which the row's callable takes with the window
// as its object; level 0..3 gets Alt+1..Alt+4, glyph 10..13 and tab 15..18, and the hardest
// level's button is sbEvil.
void AddLevels(std::vector<Command>& rows) {
    const struct {
        const char* action;
        const char* button;
        void (W::*execute)();
    } levels[4] = {{"ActionEasy", "sbEasy", &W::ActionEasyExecute},
                   {"ActionMedium", "sbMedium", &W::ActionMediumExecute},
                   {"ActionDifficult", "sbDifficult", &W::ActionDifficultExecute},
                   {"ActionExtreme", "sbEvil", &W::ActionExtremeExecute}};
    for (int level = 0; level < 4; ++level) {
        rows.push_back({.action = levels[level].action,
                        .execute = levels[level].execute,
                        .update = [level](W& w) { w.ActionLevelUpdate(level); },
                        .keys = {Alt(Digit(1 + level))},
                        .control = levels[level].button,
                        .glyph = 10 + level,
                        .hint = levels[level].action,
                        .tab = 15 + level});
    }
}

// The pad's digits are typed on the board, so they have no key of their own; a pad button read
// aloud says its digit, and its hint (the count on the board) is its description.
void AddNumberPad(std::vector<Command>& rows) {
    // No action name, so no QAction is made: InstallCommands wires the button's own click to
    // execute; digits 1..9 take tabs 19..27, each with its digit as spoken name and no hint.
    for (int digit = 1; digit <= 9; ++digit) {
        rows.push_back({.execute = [digit](W& w) { w.Number_1Click(w.Number[digit]); },
                        .control = QString("Number_%1").arg(digit),
                        .glyph = digit,
                        .name = QString::number(digit),
                        .tab = 18 + digit});
    }
    // The zero button comes last in the pad's tab order (28), with glyph 0 and a hint instead of a
    // spoken name.
    rows.push_back({.execute = [](W& w) { w.Number_1Click(w.Number[0]); },
                    .control = "Number_0",
                    .glyph = 0,
                    .hint = "Number_0",
                    .tab = 28});
}

// Enter as a click on the current cell (in hints mode it opens or closes that cell's panel), and
// Ctrl+digit to mark or unmark a digit in the open panel.
void AddBoardCommands(std::vector<Command>& rows) {
    // Board scope puts the action on the grid with a widget shortcut, so Enter acts only while the
    // grid has focus; both the main Return key and the keypad's Enter are bound.
    rows.push_back({.action = "ActionCandidatePanel",
                    .execute = [](W& w) { w.Candidates()->AdvStringGridSelectCell(); },
                    .keys = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                    .scope = Command::Scope::Board});
    for (int digit = 1; digit <= 9; ++digit) {
        rows.push_back({.action = QString("ActionMark_%1").arg(digit),
                        .execute =
                            [digit](W& w) {
                                // ToggleCurrentMark refuses when the current cell's panel is
                                // closed or not yet made, and the refusal is heard as a beep.
                                if (!w.Candidates()->ToggleCurrentMark(digit)) Beep();
                            },
                        .keys = {Ctrl(Digit(digit))},
                        .scope = Command::Scope::Board});
    }
}

// The player's own puzzles: paste and copy act on the board (elsewhere Ctrl+V and Ctrl+C keep
// their meaning in the number box); the collection has its button in the tool row.
void AddOwnPuzzles(std::vector<Command>& rows) {
    // Board-scoped like the marks, so Ctrl+V and Ctrl+C reach these actions only while the grid
    // has focus.
    rows.push_back({.action = "ActionPastePuzzle",
                    .execute = [](W& w) { w.ownPuzzles->Paste(); },
                    .keys = {Ctrl(Qt::Key_V)},
                    .scope = Command::Scope::Board});
    rows.push_back({.action = "ActionCopyPuzzle",
                    .execute = [](W& w) { w.ownPuzzles->Copy(); },
                    .keys = {Ctrl(Qt::Key_C)},
                    .scope = Command::Scope::Board});
    // Window-scoped: open, type and collection keys work wherever focus is in the window.
    rows.push_back({.action = "ActionOpenPuzzles",
                    .execute = [](W& w) { w.ownPuzzles->Open(); },
                    .keys = {Ctrl(Qt::Key_O)}});
    rows.push_back({.action = "ActionTypePuzzle",
                    .execute = [](W& w) { w.ownPuzzles->TypeIn(); },
                    .keys = {Ctrl(Qt::Key_N)}});
    rows.push_back({.action = "ActionMyPuzzles",
                    .execute = [](W& w) { w.ownPuzzles->ShowCollection(); },
                    .keys = {Ctrl(Qt::Key_M)},
                    .control = "sbMyPuzzles",
                    .picture = ":/glyphs/my puzzles.svg",
                    .pictureSize = 20,
                    .hint = "ActionMyPuzzles",
                    .tab = 30});
}

// Row order sets the order in which actions are made and updates registered; the tab chain is
// sorted separately by each row's tab.
std::vector<Command> BuildTable() {
    std::vector<Command> rows = {
        {.action = "ActionPause",
         .execute = &W::ActionPauseExecute,
         .keys = {QKeySequence(Qt::Key_F4), QKeySequence(Qt::Key_Pause)},
         .control = "sbPause",
         .picture = ":/glyphs/pause.svg",
         .pictureSize = 16,
         .tab = 1},
        {.action = "ActionChecked",
         .keys = {QKeySequence(Qt::Key_F2)},
         .control = "cbHints",
         .hint = "ActionChecked",
         .tab = 8,
         .checkable = true},
        {.action = "ActionAbout",
         .execute = &W::ActionAboutExecute,
         .keys = {Alt(Qt::Key_A)},
         .control = "sbAbout",
         .glyph = 17,
         .hint = "ActionAbout",
         .tab = 9},
        {.action = "ActionHelp",
         .execute = &W::ActionHelpExecute,
         .keys = {QKeySequence(Qt::Key_F1)},
         .control = "sbHowTo",
         .glyph = 26,
         .hint = "ActionHelp",
         .tab = 10},
        {.action = "ActionRestart",
         .execute = &W::ActionRestartExecute,
         .update = &W::ActionRestartUpdate,
         .keys = {QKeySequence(Qt::Key_F3)},
         .control = "sbRestart",
         .glyph = 14,
         .hint = "ActionRestart",
         .tab = 11},
        {.action = "ActionUpdate",
         .execute = &W::ActionUpdateExecute,
         .keys = {Alt(Qt::Key_U)},
         .control = "sbUpdate",
         .glyph = 19,
         .hint = "ActionUpdate",
         .tab = 12},
        {.action = "ActionPrint",
         .execute = &W::ActionPrintExecute,
         .keys = {Ctrl(Qt::Key_P)},
         .control = "sbPrint",
         .glyph = 32,
         .hint = "ActionPrint",
         .tab = 13},
        {.action = "ActionPreferences",
         .execute = &W::ActionPreferencesExecute,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Comma)},
         .control = "sbPreferences",
         .picture = ":/glyphs/preferences.svg",
         .pictureSize = 20,
         .hint = "ActionPreferences",
         .tab = 32},
        {.action = "ActionStatistics",
         .execute = &W::ActionStatisticsExecute,
         .keys = {Ctrl(Qt::Key_T)},
         .control = "sbStatistics",
         .picture = ":/glyphs/statistics.svg",
         .pictureSize = 20,
         .hint = "ActionStatistics",
         .tab = 31},
        // The window's zoom: a step up (Ctrl+= too, where plus needs Shift), down, and 100 %.
        {.action = "ActionZoomIn",
         .execute = [](W& w) { w.Zoom()->In(); },
         .keys = {Ctrl(Qt::Key_Plus), Ctrl(Qt::Key_Equal)}},
        {.action = "ActionZoomOut",
         .execute = [](W& w) { w.Zoom()->Out(); },
         .keys = {Ctrl(Qt::Key_Minus)}},
        {.action = "ActionZoomReset",
         .execute = [](W& w) { w.Zoom()->Reset(); },
         .keys = {Ctrl(Qt::Key_0)}},
        {.action = "ActionPuzzleNumber",
         .execute =
             [](W& w) {
                 w.LMDSpinEdit->setFocus(Qt::ShortcutFocusReason);
                 w.LMDSpinEdit->selectAll();
             },
         .keys = {Alt(Qt::Key_N)},
         .control = "LMDSpinEdit",
         .hint = "LMDSpinEdit",
         .tab = 14},
        {.action = "ActionExplain",
         .execute = [](W& w) { w.Explainer()->Press(); },
         .update =
             [](W& w) {
                 const Game& game = w.game();
                 Enable(w.ActionExplain,
                        game.mode() == TMode::Play && !game.solved() && !game.paused());
             },
         .keys = {Ctrl(Qt::Key_H)},
         .control = "sbExplain",
         .picture = ":/glyphs/explain.svg",
         .pictureSize = 20,
         .hint = "ActionExplain",
         .tab = 29},
        {.action = "ActionUndo",
         .execute = &W::ActionUndoExecute,
         .update = [](W& w) { Enable(w.ActionUndo, w.game().CanUndo()); },
         .keys = {Ctrl(Qt::Key_Z)}},
        {.action = "ActionRedo",
         .execute = &W::ActionRedoExecute,
         .update = [](W& w) { Enable(w.ActionRedo, w.game().CanRedo()); },
         .keys = {Ctrl(Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
    };
    // The helpers append after the fixed rows; their tabs (2..7, 15..28, 30) fit between the fixed
    // rows' tabs.
    AddOwnPuzzles(rows);
    AddLanguages(rows);
    AddLevels(rows);
    AddNumberPad(rows);
    AddBoardCommands(rows);
    return rows;
}

// A non-negative glyph index wins over a picture path; a row with neither gets an empty icon.
QIcon GlyphOf(const Command& row, const TDtM& dtm) {
    if (row.glyph >= 0) return dtm.Glyph(row.glyph);
    if (!row.picture.isEmpty()) {
        return SvgIcon(row.picture, QSize(row.pictureSize, row.pictureSize));
    }
    return {};
}

// Board rows are owned by the grid, all others by the window; the action must be added to its
// owner for its shortcut to work.
QAction* MakeAction(W& window, const Command& row) {
    QWidget* owner = &window;
    if (row.scope == Command::Scope::Board) owner = window.AdvStringGrid();
    auto* action = new QAction(owner);
    action->setObjectName(row.action);
    action->setShortcuts(row.keys);
    action->setShortcutContext(row.scope == Command::Scope::Board ? Qt::WidgetShortcut
                                                                  : Qt::WindowShortcut);
    action->setCheckable(row.checkable);
    owner->addAction(action);
    // Rows without execute, such as the checkable ActionChecked, get a QAction and keys but no
    // trigger handler here.
    if (row.execute) {
        // The lambda holds the row by reference, which stays valid because every row passed in
        // comes from the static table of Commands().
        QObject::connect(action, &QAction::triggered, &window,
                         [&window, &row] { row.execute(window); });
    }
    return action;
}

}  // namespace

// Built once on first call and never changed, so references into it last for the rest of the
// program.
const std::vector<Command>& Commands() {
    static const std::vector<Command> rows = BuildTable();
    return rows;
}

void InstallCommands(TFormVantrel& window, const TDtM& dtm, IdleUpdates& updates,
                     KeyboardReach& reach) {
    // Pairs each tab-ordered row with its control for the keyboard-reach list, filled in table
    // order and sorted below.
    std::vector<std::pair<const Command*, QWidget*>> chain;
    for (const Command& row : Commands()) {
        QWidget* control = nullptr;
        if (!row.control.isEmpty()) {
            control = window.findChild<QWidget*>(row.control);
            // A row naming a control the window lacks stops installation with a logic_error
            // instead of leaving a command unreachable.
            if (control == nullptr) {
                throw std::logic_error("no control " + row.control.toStdString());
            }
        }
        const QIcon glyph = GlyphOf(row, dtm);
        if (!row.action.isEmpty()) {
            QAction* action = MakeAction(window, row);
            // Only a tool button takes the action as its default action, showing the action's
            // icon; cbHints and LMDSpinEdit get an action but are not bound to it here.
            if (auto* button = qobject_cast<QToolButton*>(control)) {
                action->setIcon(glyph);
                button->setDefaultAction(action);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setIcon(glyph);
            QObject::connect(button, &QAbstractButton::clicked, &window,
                             [&window, &row] { row.execute(window); });
        }
        if (row.update) updates.Add([&window, &row] { row.update(window); });
        if (row.tab > 0) {
            // A tab slot without a control would give the keyboard nothing to reach, so it is
            // refused.
            if (control == nullptr) throw std::logic_error("no control in the tab chain");
            chain.emplace_back(&row, control);
        }
    }
    // Sorting by tab ascending puts sbPause (1) first, the language buttons next, cbHints at 8 and
    // the statistics and preferences buttons (31, 32) last.
    std::sort(chain.begin(), chain.end(),
              [](const auto& a, const auto& b) { return a.first->tab < b.first->tab; });
    // Each control is registered with its row's keys and spoken name; pad digits have no keys, so
    // an empty list is passed.
    for (const auto& [row, control] : chain) reach.Add(control, row->keys, row->name);
}

}  // namespace vantrel::ui
