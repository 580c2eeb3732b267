// The colours the game paints itself (the board, its panels and markers, the pause cover, the
// focus frame), in a light set, the design's own, and a dark one. A widget takes the set of its
// palette, so a change of the application's palette brings the other set with the repaint.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>

namespace vantrel::ui {

struct BoardColours {
    QColor boxLight;   // corner and centre boxes
    QColor boxBlue;    // edge-middle boxes
    QColor selection;  // current cell and range
    QColor given;      // digits of the puzzle
    QColor entered;    // digits the player entered
    QColor gridLine;   // each cell's outline
    QColor border;     // the board's frame without the focus
    QColor focus;      // the frame and the current cell's outline with the focus
    QColor panel;      // candidate panels and markers
    QColor sign;       // the pause sign on the cover
    bool dark = false;

    static const BoardColours& Light();
    static const BoardColours& Dark();
    // The set that goes with a palette: the dark one where its window colour is dark.
    static const BoardColours& For(const QPalette& palette);
};

// The palette of the dark style for every widget and dialog of the game.
QPalette DarkPalette();

// A glyph drawn dark on light (marks, the marker's pin) turned for a dark ground: lightness is
// mirrored, hue and transparency kept. Kept per picture, so repaints cost a lookup.
QPixmap DarkGlyph(const QPixmap& glyph);

}  // namespace vantrel::ui
