// Headings scale with their grid, so a puzzle alone on a page gets a larger title than one of
// six; the block of heading and grid sits centred in its share of the page.
#include "ui/print/sheet_layout.h"

#include <algorithm>

namespace vantrel::ui {

namespace {

constexpr double kAnswerPadding = 1.2;
// Answers are printed small, whatever room the page leaves.
constexpr double kMaxAnswerSide = 50.0;

// A share of the page holding a heading above a square grid, both centred.
GridSlot PlaceInShare(const QRectF& share, double padding, double fontFactor, double minFont,
                      double maxFont) {
    const QRectF inner = share.adjusted(padding, padding, -padding, -padding);
    GridSlot slot;
    slot.headingFont = std::clamp(std::min(inner.width(), inner.height()) * fontFactor, minFont,
                                  maxFont);
    const double headingHeight = slot.headingFont * 1.8;
    const double side = std::max(0.0, std::min(inner.width(), inner.height() - headingHeight));
    const double top = inner.top() + (inner.height() - headingHeight - side) / 2;
    const double left = inner.left() + (inner.width() - side) / 2;
    slot.heading = QRectF(left, top, side, headingHeight);
    slot.grid = QRectF(left, top + headingHeight, side, side);
    return slot;
}

}  // namespace

QRectF ContentArea(const QSizeF& page, const QMarginsF& printerMargins) {
    const double left = std::max(kPageMarginMm, printerMargins.left());
    const double top = std::max(kPageMarginMm, printerMargins.top());
    const double right = std::max(kPageMarginMm, printerMargins.right());
    const double bottom = std::max(kPageMarginMm, printerMargins.bottom());
    return QRectF(left, top, page.width() - left - right, page.height() - top - bottom);
}

std::vector<GridSlot> PuzzleSlots(const QRectF& content, int perPage) {
    int columns = 1, rows = 1;
    switch (perPage) {
        case 2: rows = 2; break;
        case 4: columns = 2, rows = 2; break;
        case 6: columns = 2, rows = 3; break;
        default: break;
    }
    const double width = content.width() / columns;
    const double height = content.height() / rows;
    std::vector<GridSlot> places;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF share(content.left() + column * width, content.top() + row * height,
                               width, height);
            places.push_back(PlaceInShare(share, perPage == 1 ? 0.0 : 3.0, 0.045, 3.0, 7.0));
        }
    }
    return places;
}

SolutionsPage SolutionSlots(const QRectF& content, int count) {
    SolutionsPage page;
    page.titleFont = 6.0;
    page.title = QRectF(content.left(), content.top(), content.width(), page.titleFont * 2);
    if (count <= 0) return page;
    const QRectF area = content.adjusted(0, page.title.height(), 0, 0);
    const auto answer = [](const QRectF& share) {
        return PlaceInShare(share, kAnswerPadding, 0.07, 1.8, 4.0);
    };
    // The number of columns that gives the largest grids up to the cap; of equals, the most
    // columns, so a short set takes few rows.
    int best = 1;
    double bestSide = -1;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const QRectF share(0, 0, area.width() / columns, area.height() / rows);
        const double side = std::min(kMaxAnswerSide, answer(share).grid.width());
        if (side >= bestSide - 1e-9) best = columns, bestSide = side;
    }
    const int rows = (count + best - 1) / best;
    const double width = std::min(area.width() / best, bestSide + 2 * kAnswerPadding);
    const GridSlot probe = answer(QRectF(0, 0, width, area.height() / rows));
    const double height = std::min(area.height() / rows, probe.heading.height() +
                                                             probe.grid.height() +
                                                             2 * kAnswerPadding);
    const double left = area.left() + (area.width() - best * width) / 2;
    for (int i = 0; i < count; ++i) {
        const QRectF share(left + (i % best) * width, area.top() + (i / best) * height, width,
                           height);
        page.places.push_back(answer(share));
    }
    return page;
}

}  // namespace vantrel::ui
