// The page layout on A4 and Letter: every grid square, inside the margins, apart from the
// others, its heading just above it; the answer page fits up to 100 grids in reading order.
#include "ui/print/sheet_layout.h"

#include <gtest/gtest.h>

namespace vantrel::ui {
namespace {

const struct {
    const char* name;
    QSizeF page;
} kPages[] = {{"A4", {210, 297}}, {"Letter", {215.9, 279.4}}};

void ExpectPlacedApart(const std::vector<GridSlot>& places, const QRectF& content,
                       const std::string& what) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const GridSlot& slot = places[i];
        EXPECT_NEAR(slot.grid.width(), slot.grid.height(), 1e-9) << what << " " << i;
        EXPECT_TRUE(content.contains(slot.grid)) << what << " " << i;
        EXPECT_TRUE(content.contains(slot.heading)) << what << " " << i;
        EXPECT_NEAR(slot.heading.bottom(), slot.grid.top(), 1e-9) << what << " " << i;
        EXPECT_GT(slot.headingFont, 0) << what << " " << i;
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            EXPECT_FALSE(slot.grid.united(slot.heading).intersects(
                places[j].grid.united(places[j].heading)))
                << what << " " << i << " and " << j;
        }
    }
}

TEST(SheetLayout, ContentKeepsTheLargerOfOurMarginAndThePrinters) {
    const QRectF content = ContentArea({210, 297}, QMarginsF(5, 20, 5, 3));
    EXPECT_EQ(content, QRectF(kPageMarginMm, 20, 210 - 2 * kPageMarginMm, 297 - 20 - 12));
}

TEST(SheetLayout, PuzzlesPerPageFitBothPaperSizes) {
    for (const auto& page : kPages) {
        const QRectF content = ContentArea(page.page, {});
        for (const int perPage : {1, 2, 4, 6}) {
            const std::vector<GridSlot> places = PuzzleSlots(content, perPage);
            const std::string what = std::string(page.name) + " " + std::to_string(perPage);
            ASSERT_EQ(static_cast<int>(places.size()), perPage) << what;
            ExpectPlacedApart(places, content, what);
            // Six to a page still gives cells of 8 mm.
            EXPECT_GE(places[0].grid.width() / 9, 8.0) << what;
            // Reading order: left to right, then down.
            for (std::size_t i = 1; i < places.size(); ++i) {
                const bool after = places[i].grid.top() > places[i - 1].grid.top() + 1 ||
                                   places[i].grid.left() > places[i - 1].grid.left();
                EXPECT_TRUE(after) << what << " " << i;
            }
        }
        EXPECT_EQ(PuzzleSlots(content, 3).size(), 1u);  // an unknown count prints one a page
        EXPECT_GT(PuzzleSlots(content, 1)[0].headingFont, PuzzleSlots(content, 6)[0].headingFont);
    }
}

TEST(SheetLayout, AnswersFitOnePageInReadingOrder) {
    for (const auto& page : kPages) {
        const QRectF content = ContentArea(page.page, {});
        for (const int count : {1, 2, 6, 7, 50, 100}) {
            const SolutionsPage answers = SolutionSlots(content, count);
            const std::string what = std::string(page.name) + " " + std::to_string(count);
            ASSERT_EQ(static_cast<int>(answers.places.size()), count) << what;
            EXPECT_TRUE(content.contains(answers.title)) << what;
            ExpectPlacedApart(answers.places, content, what);
            for (const GridSlot& slot : answers.places) {
                EXPECT_GE(slot.grid.top(), answers.title.bottom()) << what;
                EXPECT_GE(slot.grid.width(), 15.0) << what;  // 100 answers: cells over 1.6 mm
                EXPECT_LE(slot.grid.width(), 50.0) << what;  // small, even for one answer
            }
        }
        EXPECT_EQ(SolutionSlots(content, 6).places[2].grid.top(),
                  SolutionSlots(content, 6).places[0].grid.top());  // six answers: two rows
        EXPECT_TRUE(SolutionSlots(content, 0).places.empty());
    }
}

}  // namespace
}  // namespace vantrel::ui
