// Page placement for the help viewer's display modes.
#include "ui/help/pdf_layout.h"

#include <algorithm>
#include <cmath>

namespace vantrel::ui {

namespace {

// Rounds to whole logical pixels and never returns less than 1 by 1. For example, an A4 page of
// 595 by 842 points at scale 1.2 becomes 714 by 1010.
QSize Scaled(const QSizeF& points, double scale) {
    return QSize(std::max(1, int(std::lround(points.width() * scale))),
                 std::max(1, int(std::lround(points.height() * scale))));
}

// Places pages left to right in one row starting at `top`, centred when narrower than the
// viewport. Returns the row's height.
int PlaceRow(PdfLayout& layout, const std::vector<QSizeF>& sizes, int first, int count,
             double scale, int viewportWidth, int top) {
    int rowWidth = 0, rowHeight = 0;
    for (int i = first; i < first + count; ++i) {
        const QSize s = Scaled(sizes[i], scale);
        rowWidth += s.width() + (i > first ? kPdfPageMargin : 0);
        rowHeight = std::max(rowHeight, s.height());
    }
    // The row is centred, but it never starts closer than one margin to the left edge. A row wider
    // than the viewport therefore pushes the content width past it, and a horizontal scroll range
    // appears.
    int x = std::max(kPdfPageMargin, (viewportWidth - rowWidth) / 2);
    for (int i = first; i < first + count; ++i) {
        const QSize s = Scaled(sizes[i], scale);
        layout.pages.push_back({i, QRect(QPoint(x, top), s)});
        x += s.width() + kPdfPageMargin;
    }
    layout.content.setWidth(std::max(layout.content.width(), x));  // x: right edge + margin
    return rowHeight;
}

}  // namespace

PdfLayout LayoutPages(const std::vector<QSizeF>& pageSizes, PdfDisplayMode mode, int zoom,
                      int viewportWidth, int current) {
    PdfLayout layout;
    const int count = int(pageSizes.size());
    if (count == 0 || viewportWidth <= 0) return layout;
    // Starting at 1 keeps the division below finite even when every page reports zero width.
    double widest = 1.0;
    for (const QSizeF& s : pageSizes) widest = std::max(widest, s.width());
    const int across = mode == PdfDisplayMode::Double ? 2 : 1;
    // The room left after a margin on each side of every page, shared by `across` pages of the
    // widest width. For example, a viewport 800 wide in single mode with a widest page of 595
    // gives 790 / 595 ≈ 1.33 at zoom 1. In double mode it gives 785 / 1190 ≈ 0.66. Zoom is clamped
    // to 1..3.
    const int room = std::max(1, viewportWidth - (across + 1) * kPdfPageMargin);
    const double scale = room / (across * widest) * std::clamp(zoom, 1, 3);
    // An out-of-range page number still lays out the nearest real page.
    current = std::clamp(current, 0, count - 1);
    layout.content.setWidth(viewportWidth);

    int bottom = kPdfPageMargin;
    switch (mode) {
        case PdfDisplayMode::Single:
            bottom += PlaceRow(layout, pageSizes, current, 1, scale, viewportWidth, bottom);
            break;
        case PdfDisplayMode::Double: {
            const int first = PairStart(current);
            // With an odd page count, the last pair holds a single page.
            bottom += PlaceRow(layout, pageSizes, first, std::min(2, count - first), scale,
                               viewportWidth, bottom);
            break;
        }
        case PdfDisplayMode::Continuous:
            for (int page = 0; page < count; ++page) {
                bottom += PlaceRow(layout, pageSizes, page, 1, scale, viewportWidth, bottom);
                // A margin goes between pages but not after the last one. The bottom margin is
                // added once below.
                if (page + 1 < count) bottom += kPdfPageMargin;
            }
            break;
    }
    layout.content.setHeight(bottom + kPdfPageMargin);
    return layout;
}

int MostVisiblePage(const PdfLayout& layout, int top, int height) {
    int best = -1, bestSeen = 0;
    // Only the band's bottom edge is used; its width is irrelevant. QRect bottoms are inclusive,
    // hence the + 1. For example, a page spanning 5..1014 and a band starting at 900 with height
    // 400 overlap by 1014 − 900 + 1 = 115 rows.
    const QRect band(0, top, 1, height);
    for (const PdfPagePlace& place : layout.pages) {
        const int seen =
            std::min(place.rect.bottom(), band.bottom()) - std::max(place.rect.top(), top) + 1;
        // The comparison is strict, so on a tie the earlier page wins. A page that does not
        // overlap the band gives seen ≤ 0 and is never chosen.
        if (seen > bestSeen) {
            best = place.page;
            bestSeen = seen;
        }
    }
    return best;
}

}  // namespace vantrel::ui
