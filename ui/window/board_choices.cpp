// The shades are translucent, so the two box colours still tell the boxes apart under them; they
// are painted inside the cell's outline, before the digit, and the focus frames come after every
// cell: nothing the described board shows is covered. Marks stay inside the part of the cell a
// panel covers, so an opened panel hides them whole.
#include "ui/window/board_choices.h"

#include <QPainter>

#include "ui/window/board_grid.h"
#include "ui/window/candidate_panels.h"

namespace vantrel::ui {

namespace {

const QColor kHouseShade(0, 0, 0, 20);
const QColor kSameDigitShade(236, 138, 31, 110);
constexpr int kMarkPitch = 16;    // a panel's 3 x 3 pattern, a little tighter
constexpr int kMarkInset = 5;     // from the cell's corner to the pattern's
constexpr int kMarkPixelSize = 12;

}  // namespace

BoardChoices::BoardChoices(QObject* parent, const progress::Preferences& choices, BoardGrid& grid,
                           const Game& game, const CandidatePanels& panels)
    : QObject(parent), choices_(choices), grid_(grid), game_(game), panels_(panels) {
    shown_.fill(Shade::None);
}

BoardChoices::Shade BoardChoices::ShadeOf(int c, int r) const {
    return ShadeWhen(choices_.On(progress::kHighlight), c, r);
}

BoardChoices::Shade BoardChoices::ShadeWhen(bool highlight, int c, int r) const {
    if (!highlight) return Shade::None;
    const int col = grid_.Col();
    const int row = grid_.Row();
    if (c == col && r == row) return Shade::None;
    const TBoard& board = game_.board();
    const int digit = board[col + 1][row + 1].Value;
    if (digit > 0 && board[c + 1][r + 1].Value == digit) return Shade::SameDigit;
    if (c == col || r == row || (c / 3 == col / 3 && r / 3 == row / 3)) return Shade::House;
    return Shade::None;
}

void BoardChoices::PaintShade(QPainter& canvas, int c, int r, const QRect& rect) const {
    const Shade shade = ShadeOf(c, r);
    if (shade == Shade::None) return;
    canvas.fillRect(rect.adjusted(1, 1, -1, -1),
                    shade == Shade::SameDigit ? kSameDigitShade : kHouseShade);
}

void BoardChoices::PaintMarks(QPainter& canvas, int c, int r, const QRect& rect,
                              const QFont& family) {
    if (!choices_.On(progress::kMarksInCells)) return;
    if (game_.board()[c + 1][r + 1].Value > 0 || panels_.PanelOpen(c, r)) return;
    const int marks = panels_.MarkBits(c, r);
    if (marks == 0) return;
    const qreal ratio = canvas.device()->devicePixelRatioF();
    if (markFamily_ != family.family() || markDigits_[0].devicePixelRatioF() != ratio) {
        DrawMarkDigits(family, ratio);
    }
    for (int n = 0; n < 9; ++n) {
        if ((marks & (1 << n)) == 0) continue;
        canvas.drawPixmap(rect.left() + kMarkInset + (n % 3) * kMarkPitch,
                          rect.top() + kMarkInset + (n / 3) * kMarkPitch, markDigits_[n]);
    }
}

void BoardChoices::DrawMarkDigits(const QFont& family, qreal pixelRatio) {
    markFamily_ = family.family();
    QFont font(markFamily_);
    font.setPixelSize(kMarkPixelSize);
    for (int n = 0; n < 9; ++n) {
        QPixmap digit(QSize(kMarkPitch, kMarkPitch) * pixelRatio);
        digit.setDevicePixelRatio(pixelRatio);
        digit.fill(Qt::transparent);
        QPainter painter(&digit);
        painter.setFont(font);
        painter.setPen(MarkColor());
        painter.drawText(QRect(0, 0, kMarkPitch, kMarkPitch), Qt::AlignCenter,
                         QString(QChar('1' + n)));
        markDigits_[n] = digit;
    }
}

void BoardChoices::Follow() {
    const bool highlight = choices_.On(progress::kHighlight);
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            const Shade shade = ShadeWhen(highlight, c, r);
            Shade& shown = shown_[Index(c, r)];
            if (shown == shade) continue;
            shown = shade;
            Repaint(c, r);
        }
    }
}

void BoardChoices::Apply() {
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) shown_[Index(c, r)] = ShadeOf(c, r);
    }
    grid_.update();
}

void BoardChoices::MarksReplaced() {
    if (choices_.On(progress::kMarksInCells)) grid_.update();
}

bool BoardChoices::DeleteClears() const {
    return choices_.On(progress::kDeleteClears);
}

void BoardChoices::Repaint(int c, int r) {
    // Only the picture changed: a screen reader reads the cell as before.
    grid_.update(grid_.ShownRect(c, r));
}

}  // namespace vantrel::ui
