// KeyboardReach: the window played without a mouse. It puts the controls in the tab order (from
// the board outwards), shows each command's key in its control's tooltip, draws the focus on
// buttons, hands the focus back to the board on Escape, and names every control for screen
// readers after its hint. The keys themselves come from the command table (commands.h).
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "lang/strlist.h"

class QWidget;

namespace vantrel::ui {

class BoardGrid;

class KeyboardReach : public QObject {
    Q_OBJECT
public:
    KeyboardReach(QWidget* window, BoardGrid* grid, const lang::StrList& strings);

    // The next control in the tab order. Its command's `keys` are shown in the control's
    // tooltip ("F4, Pause"). A control with a `name` keeps it as its accessible name; others are
    // named after their hint at every language switch.
    void Add(QWidget* control, const QList<QKeySequence>& keys, const QString& name = {});

    // Names every control after its hint in the active language; run after each switch.
    void NameControls();

    // The key as the hints show it in the active language ("Strg+P" in German).
    QString KeyText(const QKeySequence& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QWidget* widget;
        QList<QKeySequence> keys;
        QString name;
    };
    bool PaintWithFocus(QObject* watched, QEvent* event);

    QWidget* window_;
    BoardGrid* grid_;
    const lang::StrList& strings_;
    std::vector<Control> controls_;
    QWidget* last_;  // the end of the tab chain so far
};

}  // namespace vantrel::ui
