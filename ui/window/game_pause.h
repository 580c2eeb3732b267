// GamePause: the pause as the player meets it. The clock stops and the cover goes over the board
// and holds back its keys; open candidate panels are put away; the pause button turns into a
// resume button (glyph and hint); a screen reader hears "game paused" and finds the board's
// cells saying so. Everything comes back as it was when the game goes on.
#pragma once

#include <QIcon>
#include <QObject>

#include "lang/strlist.h"

class QAction;
class QToolButton;

namespace vantrel {
class Game;
}

namespace vantrel::lang {
class Dispatcher;
}

namespace vantrel::ui {

class Announcer;
class BoardGrid;
class CandidatePanels;
class PauseCover;

class GamePause : public QObject {
    Q_OBJECT
public:
    // `action` is the pause command that `button` carries; both are the window's.
    GamePause(BoardGrid* grid, CandidatePanels& candidates, Game& game, QAction* action,
              QToolButton* button, const lang::StrList& strings, Announcer& announcer);

    // Shows the state anew after each switch of `languages`. Linked after the window's controls
    // are named, which names the board as if playing.
    void FollowLanguage(lang::Dispatcher& languages);

    // Pauses a running game or goes on with a paused one.
    void Toggle();
    // A new game began, which is never paused: the cover goes and the button shows pause.
    void NewGameStarted();
    PauseCover* cover() const { return cover_; }

signals:
    // The cover was clicked: the player asks to go on.
    void resumeAsked();

private:
    // The button's glyph and hint, the board's name and the current cell for the state.
    void ShowState();

    BoardGrid* grid_;
    CandidatePanels& candidates_;
    Game& game_;
    QAction* action_;
    QToolButton* button_;
    const lang::StrList& strings_;
    Announcer& announcer_;
    PauseCover* cover_;
    QIcon pauseGlyph_;
    QIcon resumeGlyph_;
};

}  // namespace vantrel::ui
