// CandidatePanels: the two aids over the board cells. In hints mode (the check of cbHints) the
// grid's selection opens and closes a cell's panel of nine pencil marks, each grey or black;
// with hints mode off a right click pins a marker over an empty cell until the marker timer fires.
#pragma once

#include <QIcon>
#include <QObject>
#include <array>
#include <vector>

#include "engine/game.h"

class QCheckBox;
class QTimer;
class QToolButton;
class QWidget;

namespace vantrel::ui {

class BoardGrid;
class TDtM;

class CandidatePanels : public QObject {
    Q_OBJECT
public:
    // Builds the 81 panels with their 729 mark buttons and the 81 markers, all hidden, as
    // children of `window` over the grid's cells. The marker timer is the window's `Timer`.
    CandidatePanels(QWidget* window, const BoardGrid& grid, const TDtM& dtm, const Game& game,
                    QCheckBox* cbHints, QTimer* Timer);

    // The grid's select-cell event: acts on the current cell, the one being left.
    void AdvStringGridSelectCell();
    // The grid's right-click event: the clicked cell is current already.
    void AdvStringGridRightClickCell();
    // A mark button's click: grey becomes black and black grey.
    void tb00_1Click(QToolButton* Sender);
    // The marker timer's tick: every pin goes, and the hints box comes back unchecked.
    void TimerTimer();

    void HidePanel(int c, int r);
    void HideAllPanels();
    void HideAllMarkers();
    // Every mark back to grey; open panels stay open.
    void ClearMarks();

    // Cell c, r (0-based column, row), as "pnl" + c + r and "Jvpnl" + c + r name them.
    QWidget* Panel(int c, int r) const { return panels_[Index(c, r)]; }
    QWidget* Marker(int c, int r) const { return markers_[Index(c, r)]; }
    // Whether the button's active image is from ilBlack: that is the whole state of a mark.
    bool IsMarked(const QToolButton* button) const;

private:
    static int Index(int c, int r) { return c * 9 + r; }
    void Build(QWidget* window, const TDtM& dtm);
    void ShowPanel(QWidget* panel);
    void HideOverlay(QWidget* overlay);
    bool HintsMode() const;
    bool IsGiven(int c, int r) const { return game_.origboard[c + 1][r + 1].Value >= 1; }

    const BoardGrid& grid_;
    const Game& game_;
    QCheckBox* cbHints_;
    QTimer* Timer_;
    std::array<QIcon, 9> ilGrey;  // image n - 1 shows digit n
    std::array<QIcon, 9> ilBlack;
    std::array<QWidget*, 81> panels_{};
    std::array<QWidget*, 81> markers_{};
    std::vector<QToolButton*> marks_;  // panel by panel, digits 1..9 in each
};

}  // namespace vantrel::ui
