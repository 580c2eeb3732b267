// Drawing the board and turning a typed character or a number-pad click into a move, up to the
// completion of the puzzle.
#include <QPainter>

#include "engine/clock.h"
#include "form_vantrel.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace vantrel::ui {

namespace {

const QColor kBoxLight(245, 245, 245);
const QColor kBoxBlue(217, 220, 247);
const QColor kSelection(166, 202, 240);
const QColor kGivenDigit(128, 0, 0);
const QColor kEnteredDigit(0, 0, 255);

void Beep() {
    if (Application* app = App()) {
        app->Beep();
    } else {
        QApplication::beep();
    }
}

}  // namespace

void TFormVantrel::AdvStringGridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect,
                                         bool selected) {
    // Edge-middle boxes are blue; corners and centre are light: the boxes differ by colour only.
    const bool edgeMiddle = ((ACol / 3 == 1) != (ARow / 3 == 1));
    canvas.setBrush(selected ? kSelection : (edgeMiddle ? kBoxBlue : kBoxLight));
    canvas.drawRect(Rect.adjusted(0, 0, -1, -1));
    const int value = game_.board[ACol + 1][ARow + 1].Value;
    if (value <= 0) return;
    QFont font(this->font().family());
    font.setPixelSize(27);  // 20 points at 96 dots per inch
    font.setBold(true);
    canvas.setFont(font);
    canvas.setPen(IsGiven(ACol + 1, ARow + 1) ? kGivenDigit : kEnteredDigit);
    canvas.drawText(QRect(Rect.left() + 20, Rect.top() + 9, Rect.width(), Rect.height()),
                    Qt::AlignLeft | Qt::AlignTop, QString::number(value));
}

void TFormVantrel::AdvStringGridKeyPress(QChar Key) {
    const int c = grid_->Col();
    const int r = grid_->Row();
    const int C = c + 1;
    const int R = r + 1;
    results_.RetryPending();
    if (IsGiven(C, R)) {
        // A given takes no input; touching it also ends hints mode for its panel.
        cbHints->setChecked(false);
        if (auto* panel = findChild<QWidget*>(QString("pnl%1%2").arg(c).arg(r))) {
            panel->hide();
            panel->lower();
        }
        return;
    }
    int v = -1;
    if (Key == ' ') {
        v = 0;
    } else if (Key >= '0' && Key <= '9') {
        v = Key.digitValue();
    }
    if (v < 0) {
        Beep();
    } else if (v == 0 || game_.board[C][R].possibles[v]) {
        if (!game_.MoveIsSafe(C, R, v)) {
            ShowMessage(this, StrList[lang::kMsgWarningCaption], StrList[lang::kMsgDeadEnd],
                        QMessageBox::Warning);
        }
        game_.board[C][R].Value = v;
        ++game_.Usermovecount;
        game_.AnalyseBoard(false);
        grid_->update(BoardGrid::CellRect(c, r));
        if (game_.mode == TMode::CreateCase) game_.origboard[C][R].Value = v;
        if (game_.solved) Completion();
    }
    RecountSolved();
}

void TFormVantrel::Completion() {
    game_.StopClock();
    // The time of day of the elapsed time: whole days are dropped, as the stored text holds them.
    const QString shown = QString::fromStdString(
        ClockText(std::chrono::milliseconds(game_.elapsedtime() % (86400u * 1000u))));
    // Recorded before the box opens: a crash while it is open must not lose the solve.
    const bool saved = results_.Record({CurrentLevel(), game_.iNum,
                                        std::chrono::milliseconds(game_.elapsedtime())});
    ShowMessage(this, StrList[lang::kMsgVantrel],
                StrList[lang::kMsgCongratulations] + kRowBreak + StrList[lang::kMsgSolvedIn] +
                    kRowBreak + shown,
                QMessageBox::Information);
    if (!saved) {
        ShowMessage(this, StrList[lang::kMsgVantrel], NotSavedYetText(results_),
                    QMessageBox::Warning);
    }
    lblSolved->setText(StrList[lang::kMsgSolved] + " (" + shown + ")");
}

void TFormVantrel::RecountSolved() {
    lblTotSolved->setText(StrList[lang::kMsgTotalSolved] + " " +
                          QString::number(dtm_.FDConnectionLevels().CountSolved()));
}

void TFormVantrel::Number_1Click(QToolButton* Sender) {
    if (IsGiven(grid_->Col() + 1, grid_->Row() + 1)) return;
    // The pad acts exactly like the typed key: a refused digit never reaches the cell.
    PressNumberKey(Sender);
}

void TFormVantrel::PressNumberKey(QToolButton* Sender) {
    txt = Sender->objectName().section('_', 1, 1);
    if (!txt.isEmpty()) AdvStringGridKeyPress(txt.at(0));
}

}  // namespace vantrel::ui
