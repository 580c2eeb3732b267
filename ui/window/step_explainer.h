// The "explain a step" command: three presses on the board as the player has it. The first names
// the technique and outlines its house, the second shows the proving cells, the digit and the
// reasoning, the third plays the digit as if typed. Any other key or a click ends it. What each
// press shows is also said to a screen reader, which sees nothing of the overlay.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "engine/game.h"
#include "engine/logic/explainer.h"
#include "lang/strlist.h"

class QAbstractButton;
class QAction;

namespace vantrel::ui {

class Announcer;
class StepOverlay;

class StepExplainer : public QObject {
    Q_OBJECT
public:
    // Types `digit` (0 clears) on cell (column, row), both 0-based, the way a key on the board does.
    using Play = std::function<void(int column, int row, int digit)>;

    // `texts` is read at every press, so the words follow a language switch.
    StepExplainer(QWidget* board, const Game& game, const lang::StrList& texts, Play play,
                  Announcer& announcer, QWidget* window);
    // The command's own action and button: pressing them goes on instead of ending.
    void SetCommand(QAction* action, QAbstractButton* button) {
        action_ = action;
        button_ = button;
    }

    void Press();
    void End();
    int stage() const { return stage_; }  // 0 idle, 1 named, 2 shown

signals:
    // A new step was explained: the game's count of explained steps goes up.
    void stepExplained();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowStage();

    const Game& game_;
    const lang::StrList& texts_;
    Play play_;
    Announcer& announcer_;
    StepOverlay* overlay_;
    QPointer<QAction> action_;
    QPointer<QAbstractButton> button_;
    logic::Explanation step_;
    int stage_ = 0;
};

}  // namespace vantrel::ui
