// The board's accessible name says the pause; its cells say it too (cell_speech), so the table
// reads as paused while nothing of the puzzle can be heard. The current cell's name is announced
// as changed, so a reader on the board hears the new state without moving.
#include "ui/window/game_pause.h"

#include <QAction>
#include <QToolButton>

#include "engine/game.h"
#include "lang/dispatcher.h"
#include "ui/svg_icon.h"
#include "ui/window/announcer.h"
#include "ui/window/board_grid.h"
#include "ui/window/candidate_panels.h"
#include "ui/window/pause_cover.h"

namespace vantrel::ui {

GamePause::GamePause(BoardGrid* grid, CandidatePanels& candidates, Game& game, QAction* action,
                     QToolButton* button, const lang::StrList& strings, Announcer& announcer)
    : QObject(grid),
      grid_(grid),
      candidates_(candidates),
      game_(game),
      action_(action),
      button_(button),
      strings_(strings),
      announcer_(announcer),
      cover_(new PauseCover(grid->parentWidget(), grid)),
      pauseGlyph_(action->icon()),  // the command table's glyph for it
      resumeGlyph_(SvgIcon(":/glyphs/resume.svg", QSize(16, 16))) {
    connect(cover_, &PauseCover::clicked, this, &GamePause::resumeAsked);
    ShowState();
}

void GamePause::FollowLanguage(lang::Dispatcher& languages) {
    connect(&languages, &lang::Dispatcher::languageChanged, this, &GamePause::ShowState);
    ShowState();
}

void GamePause::Toggle() {
    if (game_.paused()) {
        game_.Resume();
        cover_->Uncover();
        candidates_.BringBack();
    } else {
        game_.Pause();
        candidates_.PutAway();
        cover_->Cover();
    }
    ShowState();
    announcer_.Say(strings_[game_.paused() ? lang::kMsgGamePaused : lang::kMsgGameResumed]);
}

void GamePause::NewGameStarted() {
    if (!cover_->covering()) return;
    cover_->Uncover();
    candidates_.BringBack();
    ShowState();
}

void GamePause::ShowState() {
    const bool paused = game_.paused();
    action_->setIcon(paused ? resumeGlyph_ : pauseGlyph_);
    const QString hint = strings_[paused ? lang::kMsgResumeGame : lang::kMsgPauseGame];
    action_->setToolTip(hint);
    button_->setAccessibleName(hint);
    const QString board = paused ? strings_[lang::kMsgBoardName] + ", " +
                                       strings_[lang::kMsgGamePaused]
                                 : strings_[lang::kMsgBoardName];
    if (grid_->accessibleName() != board) grid_->setAccessibleName(board);
    grid_->CellChanged(grid_->Col(), grid_->Row());
}

}  // namespace vantrel::ui
