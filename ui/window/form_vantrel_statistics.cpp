// The statistics command: the game in play is kept first, so the window counts it among the
// unfinished; the history is read once and serves both the window and its CSV export.
#include <QDate>

#include "ui/dialogs/message_box.h"
#include "ui/stats/statistics_support.h"
#include "ui/window/form_vantrel.h"

namespace vantrel::ui {

void TFormVantrel::ActionStatisticsExecute() {
    progress_.Results().RetryPending();
    progress_.Kept().KeepNow();
    storage::PlayHistory history;
    // A failed history read shows its message as a warning and opens no statistics window.
    try {
        history = progress_.ReadHistory();
    } catch (const std::exception& error) {
        ShowMessage(this, StrList[lang::kMsgVantrel], QString::fromStdString(error.what()),
                    QMessageBox::Warning);
        return;
    }
    // Today's date goes to progress::Days as a std::chrono year/month/day built from the QDate
    // fields.
    const QDate today = QDate::currentDate();
    StatisticsView view = MakeStatisticsView(
        history, StrList, dtm_.siLangDispatcher.active(),
        progress::Days(std::chrono::year(today.year()) /
                       std::chrono::month(static_cast<unsigned>(today.month())) /
                       std::chrono::day(static_cast<unsigned>(today.day()))));
    view.play = [this](int level, int number) { PlayCataloguePuzzle(level, number); };
    view.exportCsv = [this, &history](QWidget* parent) {
        const QString failure = ExportHistoryCsv(parent, history, StrList);
        // An empty failure text means the export succeeded; any other text is shown over the
        // export's own parent window.
        if (!failure.isEmpty()) {
            ShowMessage(parent, StrList[lang::kMsgVantrel], failure, QMessageBox::Warning);
        }
    };
    QString problem;
    // When the window cannot be shown, its reason comes back through problem.
    if (!ShowStatisticsWindow(this, view, &problem)) {
        ShowMessage(this, StrList[lang::kMsgVantrel], problem, QMessageBox::Warning);
    }
}

void TFormVantrel::PlayCataloguePuzzle(int level, int number) {
    // Signals are blocked so the spin box's change handler does not load a puzzle too; this path
    // loads the given level directly.
    LMDSpinEdit->blockSignals(true);
    LMDSpinEdit->setValue(number);
    LMDSpinEdit->blockSignals(false);
    // LoadLevel reads game_.iNum, so it is set first.
    game_.iNum = number;
    LoadLevel(level);
    candidates_->HideAllPanels();
    cbHints->setChecked(false);
    grid_->setFocus();
}

}  // namespace vantrel::ui
