// BoardChoices: what the player's choices change on the board. With marks in cells, a closed
// panel's black marks show as small digits in its cell; with the highlight, the current cell's
// row, column and box are lightly shaded and every cell holding its digit marked; with Delete
// clearing, Delete and Backspace clear like 0. Each is off by default; with all off the board
// is drawn and played exactly as described. Only cells whose look changed are repainted.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QObject>
#include <QPixmap>
#include <array>

#include "engine/game.h"
#include "progress/preferences.h"

class QPainter;
class QRect;

namespace vantrel::ui {

class BoardGrid;
class CandidatePanels;

class BoardChoices : public QObject {
    Q_OBJECT
public:
    // How a cell is highlighted; the current cell keeps the selection's colour.
    enum class Shade { None, House, SameDigit };

    BoardChoices(QObject* parent, const progress::Preferences& choices, BoardGrid& grid,
                 const Game& game, const CandidatePanels& panels);

    Shade ShadeOf(int c, int r) const;
    // Under the digit: the highlight's shade inside the cell's outline. Nothing while off.
    void PaintShade(QPainter& canvas, int c, int r, const QRect& rect) const;
    // Over an empty cell whose panel is closed: its black marks in a 3 x 3 pattern, the family
    // of `family`. Nothing while off.
    void PaintMarks(QPainter& canvas, int c, int r, const QRect& rect, const QFont& family);
    // The current cell moved or a value changed: the cells whose shade changed are repainted.
    void Follow();
    // A choice changed: the board is repainted and follows it from now on.
    void Apply();
    // Every mark was set anew: the board is repainted when it shows marks.
    void MarksReplaced();
    // True when Delete and Backspace are to clear the current cell.
    bool DeleteClears() const;

    static QColor MarkColor() { return QColor(96, 96, 96); }

private:
    // Cell index c * 9 + r, as the window keeps its shown cells.
    static std::size_t Index(int c, int r) { return static_cast<std::size_t>(c * 9 + r); }
    Shade ShadeWhen(bool highlight, int c, int r) const;
    void Repaint(int c, int r);

    const progress::Preferences& choices_;
    BoardGrid& grid_;
    const Game& game_;
    const CandidatePanels& panels_;
    std::array<Shade, kCellCount> shown_{};  // the shades last asked to be painted
    // The nine mark digits, drawn once per family and pixel ratio: a board full of marks
    // repaints by copying them.
    void DrawMarkDigits(const QFont& family, qreal pixelRatio);
    std::array<QPixmap, 9> markDigits_{};
    QString markFamily_;
};

}  // namespace vantrel::ui
