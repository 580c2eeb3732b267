// Where things go on a printed page, in millimetres from the page's top-left corner: the area
// kept clear of the edges, the places of one, two, four or six puzzles, and the answer page's
// small grids. Pure geometry, so the page sizes can be checked without printing.
#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace vantrel::ui {

// One puzzle's place: its heading line and the square of its grid.
struct GridSlot {
    QRectF heading;
    QRectF grid;
    double headingFont = 0;  // the heading's letter height, mm
};

// Margin kept on every side, so no printer cuts a line: more where the printer needs more.
inline constexpr double kPageMarginMm = 12.0;

// The part of a page of `page` size whose printable part leaves `printerMargins` on each side.
QRectF ContentArea(const QSizeF& page, const QMarginsF& printerMargins);

// The places of `perPage` puzzles (1, 2, 4 or 6; others count as 1) in portrait.
std::vector<GridSlot> PuzzleSlots(const QRectF& content, int perPage);

// The answer page: its title line and `count` small grids in reading order, as large as one
// page allows.
struct SolutionsPage {
    QRectF title;
    double titleFont = 0;
    std::vector<GridSlot> places;
};
SolutionsPage SolutionSlots(const QRectF& content, int count);

}  // namespace vantrel::ui
