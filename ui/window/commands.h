// The main window's commands, one row each: its action and handler, its keys, its glyph, its hint
// in the translation table, its accessible name and its place in the tab order. The window builds
// its actions, shortcuts, tooltips, tab order and control names from these rows alone, so a new
// command is one new row.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace vantrel::ui {

class IdleUpdates;
class KeyboardReach;
class TDtM;
class TFormVantrel;

struct Command {
    // Where its keys act: in the whole window, or only while the board has the focus (so that
    // Enter and Ctrl+digit mean nothing in the number box or on a button).
    enum class Scope { Window, Board };

    QString action{};  // object name of its QAction; empty for a control that has none (the pad)
    // Runs on the action's trigger, or on a click of the control when there is no action.
    std::function<void(TFormVantrel&)> execute{};
    // Runs whenever the event loop goes idle: enables or disables the action. May be empty.
    std::function<void(TFormVantrel&)> update{};
    QList<QKeySequence> keys{};  // its tooltip shows them all, in this order
    Scope scope = Scope::Window;
    QString control{};  // object name of its control in the window; empty when it has none
    int glyph = -1;     // item of the glyph list, or -1
    QString picture{};  // an SVG picture of its own instead, at `pictureSize`
    int pictureSize = 0;
    // Key of its hint row in the window's translation table; the control shows that hint. Empty
    // for a command whose hint follows its state (the pause: GamePause sets glyph and hint).
    QString hint{};
    // Its accessible name; empty: named after its hint in the active language.
    QString name{};
    int tab = 0;  // place in the tab chain from the board outwards, from 1; 0: not in it
    // A checkable command shows its state on its control as a check.
    bool checkable = false;
};

// Every command of the main window, in no particular order (`tab` orders the chain).
const std::vector<Command>& Commands();

// Makes each row's action in `window` (a board command's on its board) with its keys, handler,
// update handler and glyph, attaches it to its tool button, and adds the controls to `reach`
// in the table's tab order with their keys and names. The controls must exist already.
void InstallCommands(TFormVantrel& window, const TDtM& dtm, IdleUpdates& updates,
                     KeyboardReach& reach);

}  // namespace vantrel::ui
