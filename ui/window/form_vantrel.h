// TFormVantrel, the game's one window: the board on the left with its status labels, and the
// right column with languages, hints, commands, puzzle number, levels and number pad.
// The game state lives in a vantrel::Game; the handlers keep the names the game has always used.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "engine/game.h"
#include "lang/strlist.h"
#include "progress/progress.h"
#include "ui/anchored_label.h"
#include "ui/data_module.h"
#include "ui/window/announcer.h"
#include "ui/window/board_choices.h"
#include "ui/window/board_grid.h"
#include "ui/window/candidate_panels.h"
#include "ui/window/game_pause.h"
#include "ui/window/idle_updates.h"
#include "ui/window/keyboard_reach.h"
#include "ui/window/own_puzzle_commands.h"
#include "ui/window/update_check.h"
#include "ui/window/window_place.h"
#include "ui/window_translator.h"

namespace vantrel::ui {

class StepExplainer;
class WindowZoom;

// The English name of level 0..3, as lblLevel shows it and the database keys on it.
QString LevelName(int level);

class TFormVantrel : public QWidget, private GameObserver {
    Q_OBJECT
public:
    // With `webUpdate`, whose check started with the loading dialog, the window shares it and
    // UpdateCheckAtStart asks about its answer; without it the window makes its own for the
    // manual check.
    TFormVantrel(TDtM& dtm, TimeSource& time, update::TWebUpdate* webUpdate = nullptr,
                 QWidget* parent = nullptr);
    ~TFormVantrel() override;

    // The game in progress, for the start-up code and for tests.
    Game& game() { return game_; }
    BoardGrid* AdvStringGrid() const { return grid_; }
    CandidatePanels* Candidates() const { return candidates_; }
    StepExplainer* Explainer() const { return explainer_; }
    // Ctrl+plus, Ctrl+minus, Ctrl+0 and the preferences: the whole window at a zoom.
    WindowZoom* Zoom() const { return zoom_; }
    // The player's choices, and what they change on the board.
    progress::Preferences& Choices() { return progress_.Choices(); }
    BoardChoices* ChoicesOnBoard() const { return boardChoices_; }
    // The current level: the text of lblLevel.
    QString CurrentLevel() const { return lblLevel->text(); }
    // Solutions not yet in the database; the exit reports those still left.
    const progress::ResultRecorder& Results() const { return progress_.Results(); }

    // Board drawing and entry.
    void AdvStringGridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect,
                               bool selected);
    void AdvStringGridKeyPress(QChar Key);
    void Number_1Click(QToolButton* Sender);
    void PressNumberKey(QToolButton* Sender);

    // Lifecycle: settings restored when shown, stored when closed.
    void FormShow();
    void FormClose();

    // Loading and game control.
    void ActionEasyExecute() { LoadLevel(0); }
    void ActionMediumExecute() { LoadLevel(1); }
    void ActionDifficultExecute() { LoadLevel(2); }
    void ActionExtremeExecute() { LoadLevel(3); }
    void LMDSpinEditChange();
    void ActionRestartExecute();
    void ActionRestartUpdate();
    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z: a move taken back or done again, shown like an entry
    // but without the dead-end warning.
    void ActionUndoExecute();
    void ActionRedoExecute();
    // F4 or Pause, the button beside the clock: the clock stops and the board is covered (see
    // GamePause); the same key, the button or a click on the board goes on.
    void ActionPauseExecute();
    void ActionLevelUpdate(int level);
    void ChronoTimer();
    void ActionUpdateExecute() { updateCheck_->ActionUpdateExecute(); }
    // The start-up check's offer, made once the loading dialog has closed and before the window
    // first shows.
    void UpdateCheckAtStart() { updateCheck_->AtStart(); }

    // Languages: each action sets sHelp and the active language, then recomposes the caption;
    // each is enabled exactly while its language is not the active one.
    void ActDeutschExecute() { ActLanguageExecute(1); }
    void ActEnglishExecute() { ActLanguageExecute(2); }
    void ActSpanishExecute() { ActLanguageExecute(3); }
    void ActFrenchExecute() { ActLanguageExecute(4); }
    void ActItalianExecute() { ActLanguageExecute(5); }
    void ActPortugueseExecute() { ActLanguageExecute(6); }
    void ActLanguageExecute(int language);
    void ActLanguageUpdate(int language);
    // "Vantrel (" + message row 18 + " " + version text + ")".
    void ComposeCaption();
    // The about box, modal; a fresh one each time.
    void ActionAboutExecute();
    // The help viewer on the active language's document, modal; a fresh one each time.
    void ActionHelpExecute();
    // Ctrl+P: the print choices and the system's print dialog, for the board or a set.
    void ActionPrintExecute();
    // Ctrl+comma: the preferences dialog, modal; each choice takes effect as it is made.
    void ActionPreferencesExecute();
    // Ctrl+T: the statistics window on the history of games, modal; a puzzle picked there loads.
    void ActionStatisticsExecute();

    lang::StrList StrList;
    QString sHelp;       // file name of the help document of the current language
    QString workFolder;  // the work folder "&" of the start, where the help documents are
    WindowTranslator* siLang = nullptr;  // this window's translator, linked to the dispatcher

    // Widgets and actions, found by their object names as well.
    AnchoredLabel* lblLevel = nullptr;
    AnchoredLabel* lblNumber = nullptr;
    AnchoredLabel* lblSolved = nullptr;
    AnchoredLabel* lblTotSolved = nullptr;
    AnchoredLabel* lblFilled = nullptr;
    AnchoredLabel* lblTime = nullptr;
    AnchoredLabel* lblMissing = nullptr;
    QCheckBox* cbHints = nullptr;
    QSpinBox* LMDSpinEdit = nullptr;
    std::array<QToolButton*, 10> Number{};
    std::array<QAction*, 4> LevelActions{};     // Easy, Medium, Difficult, Extreme
    std::array<QAction*, 6> LanguageActions{};  // ActDeutsch .. ActPortuguese, in list order
    QAction* ActionRestart = nullptr;
    QAction* ActionChecked = nullptr;
    QAction* ActionAbout = nullptr;
    QAction* ActionHelp = nullptr;
    QAction* ActionUpdate = nullptr;
    QAction* ActionUndo = nullptr;
    QAction* ActionRedo = nullptr;
    QAction* ActionPause = nullptr;
    QAction* ActionExplain = nullptr;
    QAction* ActionPrint = nullptr;
    QTimer* Chrono = nullptr;
    QTimer* Timer = nullptr;
    // Paste, copy, open, type in and the collection of the player's own puzzles.
    OwnPuzzleCommands* ownPuzzles = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Minimising pauses the game; the player goes on by hand.
    void changeEvent(QEvent* event) override;

private:
    void BoardAnalysed(const BoardAnalysis& analysis, bool repaint) override;
    void DeadEndAhead() override;
    void ClockStarted() override;
    void ClockStopped() override;

    void BuildBoardSide();
    void BuildRightColumn();
    void BuildLevelButtons();
    void BuildNumberPad();
    // The candidate panels and markers, and the grid and timer events they answer.
    void WireCandidatePanels();
    // The player's choices on the board: drawing, the highlight's following, Delete.
    void WireBoardChoices();
    void BuildLanguages();
    // The pause button and cover, and the keeping of the game in play.
    void BuildGameCommands();
    // The actions, keys, glyphs and tab order of the command table (commands.h).
    void BuildCommands();
    // Screen-reader names of the controls, and the words of the board.
    void BuildReach();
    // The zoom, once every control stands at its design place; each change is kept.
    void BuildZoom();
    // A flat button that takes no focus by a click; its command gives it its glyph and action.
    QToolButton* SpeedButton(const QString& name, const QRect& geometry);

    // One loading handler for the four levels: puzzle iNum of that level into the board.
    void LoadLevel(int level);
    // Any puzzle into the board: the level label shows `shown`, the number label `number`, and
    // its results and kept game are written under `key` and `number`.
    void LoadPuzzle(const QString& shown, const std::string& key, int number, const TBoard& puzzle);
    void BuildOwnPuzzles();
    // Puzzle `number` of `level` as the number box loads it, continuing a kept game.
    void PlayCataloguePuzzle(int level, int number);
    // lblSolved from the stored state of the current level and number.
    void ShowSolvedState();
    void Completion();
    // What every accepted change of a value brings: the repaint, the end of a solved game, and
    // the kept copy brought up to date.
    void ShowMove();
    // What a screen reader hears of a move taken back or done again: the cell as it is now.
    void AnnounceMove(lang::Msg what, const Move& move);
    void RecountSolved();
    // Asks the grid to repaint only the cells whose digit or colour changed since last asked:
    // the look-ahead's analysis, which leaves the board as it was, repaints nothing, and an
    // entry repaints its one cell.
    void RepaintChangedCells();

    TDtM& dtm_;
    Game game_;
    CandidatePanels* candidates_ = nullptr;
    BoardChoices* boardChoices_ = nullptr;
    // What is written about the player's play and when; the window drives it from its clock tick.
    progress::Progress progress_;
    GamePause* pause_ = nullptr;
    StepExplainer* explainer_ = nullptr;
    WindowZoom* zoom_ = nullptr;
    Announcer* announcer_ = nullptr;  // what a screen reader hears without a focus move
    IdleUpdates updates_;
    BoardGrid* grid_ = nullptr;
    QFont digitFont_{QString()};  // the board's digits, in the window's family
    // Per cell (column * 9 + row): the digit last asked to be shown, plus 10 for a given.
    std::array<int, kCellCount> shownCells_ = [] {
        std::array<int, kCellCount> unknown{};
        unknown.fill(-1);
        return unknown;
    }();
    QString txt;  // the digit a number-pad button passes to key entry
    std::unique_ptr<update::TWebUpdate> ownWebUpdate_;
    UpdateCheck* updateCheck_ = nullptr;
    KeyboardReach* reach_ = nullptr;
    WindowPlace place_;
};

}  // namespace vantrel::ui
