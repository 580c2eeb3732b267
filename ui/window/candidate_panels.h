// CandidatePanels: the two aids over the board cells. In hints mode (the check of cbHints) the
// grid's selection opens and closes a cell's panel of nine pencil marks, each grey or black;
// with hints mode off a right click pins a marker over an empty cell until the marker timer fires.
// While the game is paused neither opens, closes or changes anything.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "lang/strlist.h"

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
    // The 81 panels with their 729 mark buttons and the 81 markers are children of `window`
    // over the grid's cells, each made hidden when first looked up: a window whose player never
    // opens one pays nothing for them. `panelFamily` gives the font family a panel takes when it
    // is made (the window's translator keeps it for the language). The marker timer is the
    // window's `Timer`. A mark button is named for screen readers from `strings`, the window's
    // message table ("mark 3, on").
    CandidatePanels(QWidget* window, const BoardGrid& grid, const TDtM& dtm, const Game& game,
                    const lang::StrList& strings, QCheckBox* cbHints, QTimer* Timer,
                    std::function<QString()> panelFamily);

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
    // The pause: open panels are put away, so neither the eye nor a screen reader finds a mark
    // under the cover, and come back as they were when the game goes on.
    void PutAway();
    void BringBack();
    // Every made mark button renamed in the active language; after each language switch.
    void NameMarks();
    // The marks as a game is kept: 729 characters, '1' for black, cell by cell row 1 first and
    // digits 1..9 in each. SetMarks takes such a text back; any other text leaves all grey.
    std::string MarksText() const;
    void SetMarks(std::string_view text);

    // The look-ups, which make what they find on first use. Cell c, r is the 0-based column and
    // row, as "pnl" + c + r, "Jvpnl" + c + r and "tb" + c + r + "_" + n name them.
    QWidget* Panel(int c, int r);
    QWidget* Marker(int c, int r);
    QToolButton* Mark(int c, int r, int n);
    // The same by object name; null for a name that is none of the three.
    QWidget* Named(const QString& name);
    // Whether the button's active image is from ilBlack: that is the whole state of a mark.
    bool IsMarked(const QToolButton* button) const;
    // The black digits of cell c, r in order ("147"), without making its panel.
    QString MarkedDigits(int c, int r) const;
    // The same as bits, digit n at bit n - 1, for painting.
    int MarkBits(int c, int r) const;
    bool PanelOpen(int c, int r) const;
    // The keyboard's mark: digit n of the current cell's panel, only while that panel is open.
    // False when it is closed.
    bool ToggleCurrentMark(int n);

signals:
    // A mark turned grey or black by the player.
    void marksChanged();
    // Every mark was set anew: cleared, or taken from a kept game.
    void marksReplaced();

private:
    // Where mark n (0-based) of cell c, r stands in MarksText.
    static std::size_t MarkAt(int c, int r, int n) {
        return static_cast<std::size_t>((r * 9 + c) * 9 + n);
    }
    static int Index(int c, int r) { return c * 9 + r; }
    QWidget* MakePanel(int c, int r);
    QWidget* MakeMarker(int c, int r);
    void ShowPanel(QWidget* panel);
    // Digit n's image and screen-reader name on `mark`.
    void SetMark(QToolButton* mark, int n, bool marked);
    void HideOverlay(QWidget* overlay);
    bool HintsMode() const;
    bool IsGiven(int c, int r) const { return game_.IsGiven(c + 1, r + 1); }

    QWidget* window_;
    const BoardGrid& grid_;
    const TDtM& dtm_;
    const Game& game_;
    const lang::StrList& strings_;
    QCheckBox* cbHints_;
    QTimer* Timer_;
    std::function<QString()> panelFamily_;
    std::array<QIcon, 9> ilGrey;  // image n - 1 shows digit n
    std::array<QIcon, 9> ilBlack;
    QPixmap pin_;                        // drawn with the first marker
    std::array<QWidget*, 81> panels_{};  // null until first looked up
    std::array<QWidget*, 81> markers_{};
    std::array<std::array<QToolButton*, 9>, 81> marks_{};  // digits 1..9 of each made panel
    std::vector<QWidget*> putAway_;                         // the panels open at the pause
};

}  // namespace vantrel::ui
