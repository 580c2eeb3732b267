// Where the pages of a document go in the help viewer's page area: one page, a pair side by
// side, or all pages top to bottom, at a zoom factor where 1 fits the page width to the viewer.
// Pure geometry, so the display modes can be checked without rendering anything.
#pragma once

#include <QRect>
#include <QSizeF>
#include <vector>

namespace vantrel::ui {

enum class PdfDisplayMode { Single = 0, Double = 1, Continuous = 2 };

struct PdfPagePlace {
    int page;    // 0-based
    QRect rect;  // in content coordinates, logical pixels
};

struct PdfLayout {
    std::vector<PdfPagePlace> pages;  // the pages shown, in order
    QSize content;                    // the size the scroll area scrolls over
};

inline constexpr int kPdfPageMargin = 5;

// `pageSizes` in points; `current` picks the page (single) or pair (double) shown.
PdfLayout LayoutPages(const std::vector<QSizeF>& pageSizes, PdfDisplayMode mode, int zoom,
                      int viewportWidth, int current);

// The first page of the pair that shows `page` in double mode.
inline int PairStart(int page) {
    return page - page % 2;
}

// The page that fills most of the band [top, top + height); -1 when none is in it.
int MostVisiblePage(const PdfLayout& layout, int top, int height);

}  // namespace vantrel::ui
