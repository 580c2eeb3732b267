// The main window's commands and what a screen reader hears of it: the command table installed
// with the window's controls, and the words the board and the controls are read with.
#include "lang/languages.h"
#include "ui/window/cell_speech.h"
#include "ui/window/commands.h"
#include "ui/window/fitting_check_box.h"
#include "ui/window/form_vantrel.h"
#include "ui/window/keyboard_reach.h"
#include "ui/window/step_explainer.h"

namespace vantrel::ui {

void TFormVantrel::BuildCommands() {
    reach_ = new KeyboardReach(this, grid_, StrList);
    InstallCommands(*this, dtm_, updates_, *reach_);
    const auto action = [this](const QString& name) { return findChild<QAction*>(name); };
    ActionChecked = action("ActionChecked");
    ActionAbout = action("ActionAbout");
    ActionHelp = action("ActionHelp");
    ActionRestart = action("ActionRestart");
    ActionUpdate = action("ActionUpdate");
    ActionPrint = action("ActionPrint");
    ActionUndo = action("ActionUndo");
    ActionRedo = action("ActionRedo");
    ActionPause = action("ActionPause");
    ActionExplain = action("ActionExplain");
    announcer_ = new Announcer(this);
    explainer_ = new StepExplainer(
        grid_, game_, StrList,
        [this](int column, int row, int digit) {
            grid_->SetCurrent(column, row);
            AdvStringGridKeyPress(QChar('0' + digit));
        },
        *announcer_, this);
    explainer_->SetCommand(ActionExplain, findChild<QToolButton*>("sbExplain"));
    connect(explainer_, &StepExplainer::stepExplained, this, [this] {
        game_.CountExplainedStep();
        progress_.Kept().Changed();
    });
    const char* levels[4] = {"ActionEasy", "ActionMedium", "ActionDifficult", "ActionExtreme"};
    for (int level = 0; level < 4; ++level) LevelActions[level] = action(levels[level]);
    // The pause's glyph, hint and name follow the game's state, so they are set there.
    pause_ = new GamePause(grid_, *candidates_, game_, ActionPause,
                           findChild<QToolButton*>("sbPause"), StrList, *announcer_);
    connect(pause_, &GamePause::resumeAsked, this, &TFormVantrel::ActionPauseExecute);
    for (const lang::Language& language : lang::Languages()) {
        LanguageActions[static_cast<std::size_t>(language.index - 1)] = action(language.action);
    }

    // The hints box stands for its action: checked both ways, with the action's caption and hint.
    auto* hints = static_cast<FittingCheckBox*>(cbHints);
    ActionChecked->setText("Hints");
    connect(ActionChecked, &QAction::changed, cbHints, [this, hints] {
        hints->setText(ActionChecked->text());
        cbHints->setToolTip(ActionChecked->toolTip());
    });
    connect(cbHints, &QCheckBox::toggled, ActionChecked, &QAction::setChecked);
    connect(ActionChecked, &QAction::toggled, cbHints, &QCheckBox::setChecked);
}

void TFormVantrel::BuildReach() {
    grid_->onCellName = [this](int c, int r) { return CellName(StrList, game_, c, r); };
    grid_->onCellDescription = [this](int c, int r) {
        return CellDescription(StrList, game_, candidates_->MarkedDigits(c, r));
    };
    // Marks are changed on the current cell from the keyboard.
    connect(candidates_, &CandidatePanels::marksChanged, this,
            [this] { grid_->CellDescriptionChanged(grid_->Col(), grid_->Row()); });
    reach_->NameControls();
    connect(&dtm_.siLangDispatcher, &lang::Dispatcher::languageChanged, reach_,
            &KeyboardReach::NameControls);
}

}  // namespace vantrel::ui
