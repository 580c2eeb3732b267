// The main window without a mouse and with a screen reader: the tab order and keys of its
// controls, and the words the board and the controls are read with.
#include "lang/languages.h"
#include "ui/window/cell_speech.h"
#include "ui/window/form_vantrel.h"
#include "ui/window/keyboard_reach.h"

namespace vantrel::ui {

void TFormVantrel::BuildReach() {
    reach_ = new KeyboardReach(this, grid_, candidates_, StrList);
    const auto button = [this](const char* name) { return findChild<QToolButton*>(name); };
    // Both keys, shown as "F4, Pause"; the action has them already.
    reach_->Add(button("sbPause"), ActionPause, QKeySequence(Qt::Key_F4, Qt::Key_Pause));
    // Alt and a letter of the language's own name, the same whatever language is active.
    constexpr Qt::Key kLanguageKeys[6] = {Qt::Key_D, Qt::Key_E, Qt::Key_S,
                                          Qt::Key_F, Qt::Key_I, Qt::Key_P};
    for (const lang::Language& language : lang::Languages()) {
        reach_->Add(button(language.button), LanguageActions[language.index - 1],
                    QKeySequence(Qt::ALT | kLanguageKeys[language.index - 1]));
    }
    reach_->Add(cbHints, ActionChecked, ActionChecked->shortcut());
    reach_->Add(button("sbAbout"), ActionAbout, QKeySequence(Qt::ALT | Qt::Key_A));
    reach_->Add(button("sbHowTo"), ActionHelp, ActionHelp->shortcut());
    reach_->Add(button("sbRestart"), ActionRestart, ActionRestart->shortcut());
    reach_->Add(button("sbUpdate"), ActionUpdate, QKeySequence(Qt::ALT | Qt::Key_U));
    reach_->Add(button("sbPrint"), ActionPrint, ActionPrint->shortcut());

    auto* toNumber = Action("ActionPuzzleNumber", QString(), QKeySequence(Qt::ALT | Qt::Key_N));
    connect(toNumber, &QAction::triggered, this, [this] {
        LMDSpinEdit->setFocus(Qt::ShortcutFocusReason);
        LMDSpinEdit->selectAll();
    });
    reach_->Add(LMDSpinEdit, toNumber, toNumber->shortcut());
    const char* levels[4] = {"sbEasy", "sbMedium", "sbDifficult", "sbEvil"};
    for (int level = 0; level < 4; ++level) {
        reach_->Add(button(levels[level]), LevelActions[level],
                    QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + level)));
    }
    // The pad's digits are typed on the board; a pad button read aloud says its digit, and its
    // hint (the count on the board) is its description.
    for (int digit = 1; digit <= 9; ++digit) {
        reach_->Add(Number[digit], nullptr, {}, QString::number(digit));
    }
    reach_->Add(Number[0], nullptr, {});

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
