// KeyboardReach: the window played without a mouse. It gives the controls their keys and their
// place in the tab order (from the board outwards), shows each key in its control's tooltip,
// hands the focus back to the board on Escape, names every control for screen readers after
// its hint, and gives the board its keys for the candidate panels (Enter, Ctrl+1..9).
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <vector>

#include "lang/strlist.h"

class QAction;
class QWidget;

namespace vantrel::ui {

class BoardGrid;
class CandidatePanels;

class KeyboardReach : public QObject {
    Q_OBJECT
public:
    KeyboardReach(QWidget* window, BoardGrid* grid, CandidatePanels* candidates,
                  const lang::StrList& strings);

    // The next control in the tab order. A non-empty `key` becomes the shortcut of `action`
    // (when given) and is shown in the control's tooltip. A control with a `name` keeps it as its
    // accessible name; others are named after their hint at every language switch.
    void Add(QWidget* control, QAction* action, const QKeySequence& key,
             const QString& name = {});

    // Names every control after its hint in the active language; run after each switch.
    void NameControls();

    // The key as the hints show it in the active language ("Strg+P" in German).
    QString KeyText(const QKeySequence& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QWidget* widget;
        QKeySequence key;
        QString name;
    };
    void AddBoardKeys();
    bool PaintWithFocus(QObject* watched, QEvent* event);

    QWidget* window_;
    BoardGrid* grid_;
    CandidatePanels* candidates_;
    const lang::StrList& strings_;
    std::vector<Control> controls_;
    QWidget* last_;  // the end of the tab chain so far
};

}  // namespace vantrel::ui
