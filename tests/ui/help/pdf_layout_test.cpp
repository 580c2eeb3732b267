// Page placement of the help viewer's display modes.
#include "ui/help/pdf_layout.h"

#include <gtest/gtest.h>

namespace vantrel::ui {
namespace {

// Checks LayoutPages and MostVisiblePage on plain page sizes, with no viewer involved. The layout
// tests cover which pages each display mode lays out around the current page, their zoomed widths
// and A4-proportioned heights, the margins, side-by-side or stacked placement, a lone last page
// centred in double mode, and an empty document. The last test checks which page fills most of a
// scrolled view. kA4 is a portrait page size, and kSix is a six-page document made of it.
const QSizeF kA4(595, 842);
const std::vector<QSizeF> kSix(6, kA4);

struct LayoutCase {
    PdfDisplayMode mode;
    int zoom, current;
    std::vector<int> shown;  // pages laid out
    // At zoom 1 a single page is 600 less a margin on each side, so 590. Zoom 3 gives 1770, and a
    // double pair gives 293 each.
    int pageWidth;           // each page's width at viewport width 600
};

TEST(PdfLayout, EachModeShowsItsPagesAtTheZoomedWidth) {
    const LayoutCase cases[] = {
        {PdfDisplayMode::Single, 1, 2, {2}, 590},
        {PdfDisplayMode::Single, 3, 5, {5}, 1770},
        {PdfDisplayMode::Double, 1, 2, {2, 3}, 293},
        {PdfDisplayMode::Double, 1, 3, {2, 3}, 293},  // a pair starts at an even index
        {PdfDisplayMode::Double, 2, 5, {4, 5}, 585},
        {PdfDisplayMode::Continuous, 1, 4, {0, 1, 2, 3, 4, 5}, 590},
        {PdfDisplayMode::Continuous, 2, 0, {0, 1, 2, 3, 4, 5}, 1180},
    };
    for (const LayoutCase& c : cases) {
        const PdfLayout layout = LayoutPages(kSix, c.mode, c.zoom, 600, c.current);
        std::vector<int> shown;
        for (const PdfPagePlace& place : layout.pages) {
            shown.push_back(place.page);
            EXPECT_EQ(place.rect.width(), c.pageWidth) << int(c.mode) << " zoom " << c.zoom;
            // The height keeps the A4 ratio, so 590 × 842 / 595 ≈ 834.9.
            EXPECT_NEAR(place.rect.height(), c.pageWidth * 842.0 / 595, 1.0);
            EXPECT_GE(place.rect.left(), kPdfPageMargin);
            // The +1 is needed because QRect::right() is left + width − 1.
            EXPECT_LE(place.rect.right() + 1 + kPdfPageMargin, layout.content.width());
            EXPECT_LE(place.rect.bottom() + 1 + kPdfPageMargin, layout.content.height());
        }
        EXPECT_EQ(shown, c.shown) << int(c.mode) << " page " << c.current;
        for (size_t i = 1; i < layout.pages.size(); ++i) {
            const QRect& before = layout.pages[i - 1].rect;
            const QRect& rect = layout.pages[i].rect;
            if (c.mode == PdfDisplayMode::Double) {  // side by side, tops aligned
                EXPECT_EQ(rect.top(), before.top());
                EXPECT_EQ(rect.left(), before.right() + 1 + kPdfPageMargin);
            } else {  // stacked, left edges aligned
                EXPECT_EQ(rect.left(), before.left());
                EXPECT_EQ(rect.top(), before.bottom() + 1 + kPdfPageMargin);
            }
        }
    }
}

TEST(PdfLayout, NarrowPagesAreCentredAndAnOddLastPageStandsAlone) {
    const PdfLayout pair =
        LayoutPages(std::vector<QSizeF>(5, kA4), PdfDisplayMode::Double, 1, 600, 4);
    // With five pages, page 4 has no partner in double mode and is laid out alone, centred at x
    // 300.
    ASSERT_EQ(pair.pages.size(), 1u);
    EXPECT_EQ(pair.pages[0].page, 4);
    EXPECT_NEAR(pair.pages[0].rect.center().x(), 300, 1);
    // An empty page list gives no places at all.
    EXPECT_TRUE(LayoutPages({}, PdfDisplayMode::Continuous, 1, 600, 0).pages.empty());
}

TEST(PdfLayout, MostVisiblePageIsTheOneFillingMostOfTheView) {
    const PdfLayout layout = LayoutPages(kSix, PdfDisplayMode::Continuous, 1, 600, 0);
    const QRect second = layout.pages[1].rect;
    EXPECT_EQ(MostVisiblePage(layout, 0, 500), 0);
    // With a view 500 high starting 100 above page 1, page 1 fills 400 of it.
    EXPECT_EQ(MostVisiblePage(layout, second.top() - 100, 500), 1);
    // Starting 100 above page 1's bottom, page 1 shows only 100 rows, and page 2, beginning one
    // margin lower, fills the rest.
    EXPECT_EQ(MostVisiblePage(layout, second.bottom() - 100, 500), 2);
    // A view that starts past the content shows no page, and the result is -1.
    EXPECT_EQ(MostVisiblePage(layout, layout.content.height() + 10, 500), -1);
}

}  // namespace
}  // namespace vantrel::ui
