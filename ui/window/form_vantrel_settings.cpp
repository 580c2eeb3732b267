// The window's lifecycle: the settings row restored when the window is shown and stored when it
// closes. The file work of the exit belongs to the program's shutdown, after the window.
#include <QCloseEvent>
#include <QShowEvent>

#include "ui/version_record.h"
#include "ui/window/form_vantrel.h"
#include "ui/window/window_zoom.h"

namespace vantrel::ui {

void TFormVantrel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TFormVantrel::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TFormVantrel::FormShow() {
    storage::GameDb& db = dtm_.FDConnectionLevels();
    const int solved = db.CountSolved();
    // With no settings row everything reads as zero or empty and no puzzle is loaded, but the
    // game holds number 1, as the number box shows, for the first level button.
    const std::optional<storage::Settings> row = db.ReadSettings();
    const storage::Settings settings = row.value_or(storage::Settings{});
    progress_.Choices().Load();
    // The window's size first: its place is checked against the screen at that size. A zoom
    // this screen cannot hold opens at what fits and stays stored for a larger one.
    {
        const QSignalBlocker stored(zoom_);
        zoom_->Set(progress_.Choices().Value(progress::kZoom));
    }
    place_.Restore(*this, QPoint(settings.left, settings.top));
    boardChoices_->Apply();
    game_.iNum = row ? settings.index : 1;
    dtm_.siLangDispatcher.setActive(settings.lang);
    ComposeCaption();
    lblLevel->setText(QString::fromStdString(settings.level));
    sHelp = QString::fromStdString(settings.help);
    lblTotSolved->setText(StrList[lang::kMsgTotalSolved] + " " + QString::number(solved));
    lblNumber->setText(QString::number(game_.iNum));
    candidates_->HideAllPanels();
    candidates_->HideAllMarkers();
    const QSignalBlocker quiet(LMDSpinEdit);  // the change handler runs once, below
    LMDSpinEdit->setValue(game_.iNum);
    LMDSpinEditChange();
}

void TFormVantrel::FormClose() {
    // No box from a closing window: a termination request must not wait on the player. A game
    // that cannot be kept now keeps its last written copy; unsaved solves the exit reports.
    progress_.Kept().OnFailure({});
    progress_.Leave();
    storage::Settings settings;
    const QPoint place = place_.ToStore(*this);
    settings.left = place.x();
    settings.top = place.y();
    settings.index = game_.iNum;
    settings.lang = dtm_.siLangDispatcher.active();
    settings.level = ownPuzzles->CatalogueLevel().toStdString();  // the next start loads it
    settings.help = sHelp.toStdString();
    // A failed store rolls back silently; the window closes all the same.
    dtm_.FDConnectionLevels().StoreSettings(settings);
}

}  // namespace vantrel::ui
