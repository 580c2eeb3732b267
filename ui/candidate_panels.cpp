// A shown overlay is visible and in front of the grid; a hidden one is invisible and behind it.
// Panels and markers leave a margin of about 5 pixels of their cell, where a click still reaches
// the grid. The program never fills, checks or changes the marks on its own.
#include "candidate_panels.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "ui/board_grid.h"
#include "ui/dtm.h"

namespace vantrel::ui {

namespace {

constexpr int kPanelLeft[9] = {23, 80, 138, 196, 254, 312, 370, 428, 486};
constexpr int kPanelTop[9] = {37, 94, 152, 210, 268, 326, 384, 442, 500};
constexpr int kImageSize = 16;

// A mark: only its image, centred, with no frame, no hover and no pressed look.
class MarkButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPoint corner((width() - kImageSize) / 2, (height() - kImageSize) / 2);
        painter.drawPixmap(corner, icon().pixmap(QSize(kImageSize, kImageSize)));
    }
};

QFrame* WhitePanel(QWidget* window, const QString& name, int c, int r) {
    auto* panel = new QFrame(window);
    panel->setObjectName(name);
    panel->setGeometry(kPanelLeft[c], kPanelTop[r], 48, 48);
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    panel->hide();
    return panel;
}

}  // namespace

CandidatePanels::CandidatePanels(QWidget* window, const BoardGrid& grid, const TDtM& dtm,
                                 const Game& game, QCheckBox* cbHints, QTimer* Timer)
    : QObject(window), grid_(grid), game_(game), cbHints_(cbHints), Timer_(Timer) {
    // Pins go 13 seconds after the first one, not up to 5 % later as a coarse timer may.
    Timer_->setTimerType(Qt::PreciseTimer);
    for (int n = 1; n <= 9; ++n) {
        const QSize size(kImageSize, kImageSize);
        ilGrey[n - 1] = QIcon(RenderSvg(QString(":/glyphs/mark-grey-%1.svg").arg(n), size));
        ilBlack[n - 1] = QIcon(RenderSvg(QString(":/glyphs/mark-black-%1.svg").arg(n), size));
    }
    Build(window, dtm);
}

void CandidatePanels::Build(QWidget* window, const TDtM& dtm) {
    const QPixmap pin = RenderSvg(":/glyphs/pin.svg", QSize(40, 40));
    marks_.reserve(729);
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            const QString cell = QString("%1%2").arg(c).arg(r);
            QFrame* panel = WhitePanel(window, "pnl" + cell, c, r);
            for (int n = 1; n <= 9; ++n) {
                auto* mark = new MarkButton(panel);
                mark->setObjectName(QString("tb%1_%2").arg(cell).arg(n));
                mark->setGeometry(((n - 1) % 3) * 17, ((n - 1) / 3) * 17, 14, 14);
                mark->setFocusPolicy(Qt::NoFocus);
                mark->setIcon(ilGrey[n - 1]);
                mark->setCursor(dtm.Cursor(1));
                connect(mark, &QToolButton::clicked, this, [this, mark] { tb00_1Click(mark); });
                marks_.push_back(mark);
            }
            panels_[Index(c, r)] = panel;

            // Clicks on a marker are left to the window, which does nothing with them.
            QFrame* marker = WhitePanel(window, "Jvpnl" + cell, c, r);
            marker->setCursor(Qt::BlankCursor);
            auto* picture = new QLabel(marker);
            picture->setGeometry(4, 4, 40, 40);
            picture->setPixmap(pin);
            picture->setAlignment(Qt::AlignCenter);
            markers_[Index(c, r)] = marker;
        }
    }
}

bool CandidatePanels::HintsMode() const {
    return cbHints_->isChecked();
}

void CandidatePanels::ShowPanel(QWidget* panel) {
    panel->show();
    panel->raise();
}

void CandidatePanels::HideOverlay(QWidget* overlay) {
    overlay->hide();
    overlay->lower();
}

void CandidatePanels::AdvStringGridSelectCell() {
    // The grid asks before it moves: the current cell is the one being left, or the clicked
    // cell itself when it was current already.
    const int c = grid_.Col();
    const int r = grid_.Row();
    QWidget* panel = Panel(c, r);
    if (!HintsMode() || IsGiven(c, r) || !panel->isHidden()) {
        HideOverlay(panel);
    } else {
        ShowPanel(panel);
    }
}

void CandidatePanels::AdvStringGridRightClickCell() {
    const int c = grid_.Col();
    const int r = grid_.Row();
    if (HintsMode() || IsGiven(c, r) || game_.board[c + 1][r + 1].Value > 0) return;
    cbHints_->hide();
    HideOverlay(Panel(c, r));
    ShowPanel(Marker(c, r));
    // A running timer is not restarted: every pin of a series goes with the first one's tick.
    if (!Timer_->isActive()) Timer_->start();
}

void CandidatePanels::tb00_1Click(QToolButton* Sender) {
    const int image = Sender->objectName().section('_', 1, 1).toInt() - 1;
    if (image < 0 || image > 8) return;
    Sender->setIcon(IsMarked(Sender) ? ilGrey[image] : ilBlack[image]);
}

bool CandidatePanels::IsMarked(const QToolButton* button) const {
    const int image = button->objectName().section('_', 1, 1).toInt() - 1;
    return image >= 0 && image <= 8 && button->icon().cacheKey() == ilBlack[image].cacheKey();
}

void CandidatePanels::TimerTimer() {
    Timer_->stop();
    HideAllMarkers();
    cbHints_->show();
    cbHints_->setChecked(false);
}

void CandidatePanels::HidePanel(int c, int r) {
    HideOverlay(Panel(c, r));
}

void CandidatePanels::HideAllPanels() {
    for (QWidget* panel : panels_) HideOverlay(panel);
}

void CandidatePanels::HideAllMarkers() {
    for (QWidget* marker : markers_) HideOverlay(marker);
}

void CandidatePanels::ClearMarks() {
    for (std::size_t i = 0; i < marks_.size(); ++i) marks_[i]->setIcon(ilGrey[i % 9]);
}

}  // namespace vantrel::ui
