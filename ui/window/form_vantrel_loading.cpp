// Loading puzzles (continuing a kept game), the puzzle number, restart, the clock display and its
// pause, and the idle-time updates of the actions. The current level is the text of lblLevel,
// compared exactly.

#include "engine/catalogue.h"
#include "engine/levels.h"
#include "engine/puzzle_text.h"
#include "engine/time_text.h"
#include "ui/dialogs/message_box.h"
#include "ui/window/form_vantrel.h"

namespace vantrel::ui {

namespace {

const QString kClockZero = QString::fromStdString(ClockText({}));

}  // namespace

QString LevelName(int level) {
    const std::string_view name = kLevels[static_cast<std::size_t>(level)].name;
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

void TFormVantrel::LoadLevel(int level) {
    // A number outside 1..2000 has no name, finds nothing and leaves the board empty.
    const std::optional<std::string> text =
        FindPuzzleText(PuzzleResourceName(kLevels[level].prefix, game_.iNum));
    TBoard puzzle{};
    ParsePuzzleText(text.value_or(std::string()), puzzle);
    ownPuzzles->Left();
    LoadPuzzle(LevelName(level), LevelName(level).toStdString(), game_.iNum, puzzle);
    ShowSolvedState();
}

void TFormVantrel::LoadPuzzle(const QString& shown, const std::string& key, int number,
                              const TBoard& puzzle) {
    progress_.Kept().KeepNow();  // the game being left
    Chrono->stop();
    lblLevel->setText(shown);
    lblTime->setText(kClockZero);
    // Leading zeros go: a number of 0 shows as nothing.
    lblNumber->setText(number == 0 ? QString() : QString::number(number));
    RecountSolved();
    candidates_->ClearMarks();
    const std::optional<std::string> marks = progress_.Kept().Load(key, number, puzzle);
    if (marks) candidates_->SetMarks(*marks);
    ChronoTimer();  // a kept game shows the time it had
}

void TFormVantrel::ShowSolvedState() {
    // Every load shows the state of the puzzle now on the board, by level button or by number.
    const auto state =
        dtm_.FDConnectionLevels().FindPuzzle(CurrentLevel().toStdString(), game_.iNum);
    if (!state || !state->solved) {
        lblSolved->setText(QString());
        return;
    }
    // The stored text is read by its fixed positions (hh:nn:ss), whatever stands between them.
    const QString time = QString::fromStdString(state->time);
    lblSolved->setText(StrList[lang::kMsgSolved] + " (" + time.mid(0, 2) + "h " + time.mid(3, 2) +
                       "m " + time.mid(6, 2) + "s)");
}

void TFormVantrel::LMDSpinEditChange() {
    // Tried in this order; the first name that matches lblLevel wins. While an own puzzle is
    // played, the number is one of the level the player came from.
    for (const int level : {2, 0, 3, 1}) {
        if (ownPuzzles->CatalogueLevel() != LevelName(level)) continue;
        game_.iNum = LMDSpinEdit->value();
        LoadLevel(level);
        break;
    }
    candidates_->HideAllPanels();
    cbHints->setChecked(false);
}

void TFormVantrel::ActionRestartExecute() {
    if (!AskYesNo(this, StrList[lang::kMsgQuestionCaption],
                  StrList[lang::kMsgRestartPuzzle] + kRowBreak + StrList[lang::kMsgAreYouSure],
                  QMessageBox::No)) {
        return;
    }
    game_.RestartBoard();
    progress_.Kept().Forget();
    // The first tick after a restart comes a full interval later.
    Chrono->stop();
    lblTime->setText(kClockZero);
    Chrono->start();
}

void TFormVantrel::ActionRestartUpdate() {
    ActionRestart->setEnabled(game_.Usermovecount() > 0);
}

void TFormVantrel::ActionLevelUpdate(int level) {
    LevelActions[level]->setEnabled(CurrentLevel() != LevelName(level));
}

void TFormVantrel::ChronoTimer() {
    lblTime->setText(QString::fromStdString(ClockText(game_.clock().DisplayElapsed())));
    // The tick that shows the clock also keeps it: no wake-up of its own.
    progress_.Kept().WriteIfDue();
}

void TFormVantrel::BoardAnalysed(const BoardAnalysis& analysis, bool repaint) {
    if (repaint) RepaintChangedCells();
    lblFilled->setText(StrList[lang::kMsgFilled] + " " + QString::number(analysis.filledCount));
    lblMissing->setText(StrList[lang::kMsgMissing] + " " +
                        QString::number(kCellCount - analysis.filledCount));
    for (int digit = 1; digit <= 9; ++digit) {
        const QString hint =
            StrList[lang::kMsgSum] + " " + QString::number(analysis.digitCount[digit]);
        if (Number[digit]->toolTip() != hint) Number[digit]->setToolTip(hint);
    }
}

void TFormVantrel::ClockStarted() {
    pause_->NewGameStarted();
    Chrono->start();
}

void TFormVantrel::ActionPauseExecute() {
    pause_->Toggle();
    if (game_.paused()) {
        // No tick while paused: the display stands as the clock does, and the game is kept
        // as it stands.
        Chrono->stop();
        progress_.Kept().KeepNow();
    } else {
        if (game_.clock().running()) Chrono->start();
        grid_->setFocus();
    }
}

void TFormVantrel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !game_.paused()) {
        ActionPauseExecute();
    }
}

void TFormVantrel::ClockStopped() {
    Chrono->stop();
    lblTime->setText(kClockZero);
}

}  // namespace vantrel::ui
