// Buttons take the focus by Tab only (Qt::TabFocus): a click still leaves it on the board, as
// the game has always done.
#include "ui/window/keyboard_reach.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStringList>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>

#include "ui/board_colours.h"
#include "ui/window/board_grid.h"

namespace vantrel::ui {

KeyboardReach::KeyboardReach(QWidget* window, BoardGrid* grid, const lang::StrList& strings)
    : QObject(window), window_(window), grid_(grid), strings_(strings), last_(grid) {
    setObjectName("KeyboardReach");
}

void KeyboardReach::Add(QWidget* control, const QList<QKeySequence>& keys,
                        const QString& name) {
    if (control->focusPolicy() == Qt::NoFocus) control->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(last_, control);
    last_ = control;
    control->installEventFilter(this);
    // The spin box's keys arrive at its line edit, its focus proxy.
    if (auto* box = qobject_cast<QAbstractSpinBox*>(control)) {
        for (QWidget* inner : box->findChildren<QWidget*>()) inner->installEventFilter(this);
    }
    if (!name.isEmpty()) control->setAccessibleName(name);
    controls_.push_back({control, keys, name});
}

void KeyboardReach::NameControls() {
    grid_->setAccessibleName(strings_[lang::kMsgBoardName]);
    for (const Control& control : controls_) {
        if (!control.name.isEmpty()) continue;
        const QString hint = control.widget->toolTip();
        if (control.widget->accessibleName() != hint) control.widget->setAccessibleName(hint);
    }
}

// The style draws no focus on a flat tool button and a faint one on a check box, so both get the
// board's frame colour here: the button paints itself first, then the frame goes over it.
bool KeyboardReach::PaintWithFocus(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || !button->hasFocus()) return false;
    static_cast<QObject*>(button)->event(event);
    QPainter painter(button);
    painter.setPen(QPen(BoardColours::For(button->palette()).focus, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(button->rect()).adjusted(1, 1, -1, -1));
    return true;
}

QString KeyboardReach::KeyText(const QKeySequence& key) const {
    QString text = key.toString(QKeySequence::PortableText);
    if (text.startsWith("Ctrl+")) text.replace(0, 4, strings_[lang::kMsgCtrlKey]);
    return text;
}

bool KeyboardReach::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) return PaintWithFocus(watched, event);
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        grid_->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (event->type() != QEvent::ToolTip) return false;
    for (const Control& control : controls_) {
        if (control.widget != watched || control.keys.isEmpty()) continue;
        const QString hint = control.widget->toolTip();
        if (hint.isEmpty()) return false;
        QStringList keys;
        for (const QKeySequence& key : control.keys) keys << KeyText(key);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           hint + " (" + keys.join(", ") + ")", control.widget);
        return true;
    }
    return false;
}

}  // namespace vantrel::ui
