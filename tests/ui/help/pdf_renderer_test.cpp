// The help viewer's renderer: a large page drawn in bands matches the whole page, and the page
// cache keeps to its budget.
#include "ui/help/pdf_renderer.h"

#include <gtest/gtest.h>

#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QTemporaryDir>

#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// Without the PDF module beside the program the help reads like a missing document, and says
// why; with it, the same file opens.
TEST(PdfRenderer, AMissingModuleIsAnUnreadableDocument) {
    const QString path = QString(VANTREL_HELP_PDF_DIR) + "/English.pdf";
    QTemporaryDir empty;
    const QStringList shipped = PdfDocument::ModuleFolders();
    PdfDocument::ModuleFolders() = {empty.path()};
    PdfRenderer without;
    EXPECT_FALSE(without.Open(path));
    EXPECT_TRUE(PdfDocument::ModuleProblem().contains(PdfDocument::ModuleFileName()))
        << PdfDocument::ModuleProblem().toStdString();
    PdfDocument::ModuleFolders() = shipped;
    PdfRenderer with;
    EXPECT_TRUE(with.Open(path));
    EXPECT_EQ(with.pageCount(), 10);
}

TEST(PdfRenderer, BandsOfALargePageMatchTheWholePage) {
    const QString path = QString(VANTREL_HELP_PDF_DIR) + "/English.pdf";
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    const QSize size(1200, 1698);  // over 4 MB: rendered in bands
    ASSERT_GT(BandCount(size), 2);
    const QImage whole = document.render(0, size).convertToFormat(QImage::Format_ARGB32);

    PdfRenderer renderer;
    ASSERT_TRUE(renderer.Open(path));
    std::vector<PdfTile> tiles;
    for (int band = 0; band < BandCount(size); ++band) tiles.push_back({0, size, band, false});
    renderer.SetWanted(PdfRenderer::kVisible, tiles);
    for (int i = 0; i < 500 && renderer.Busy(PdfRenderer::kVisible); ++i) {
        testing::SpinEventLoop(10);
    }
    int differing = 0;
    for (const PdfTile& tile : tiles) {
        const QImage* band = renderer.Find(tile);
        ASSERT_NE(band, nullptr);
        const QRect rect = tile.Rect();
        ASSERT_EQ(band->size(), rect.size());
        const QImage part = band->convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rect.height(); y += 3) {
            for (int x = 0; x < rect.width(); x += 3) {
                if (qAbs(qGray(part.pixel(x, y)) - qGray(whole.pixel(x, rect.top() + y))) > 40) {
                    ++differing;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(PdfRenderer, CacheStaysWithinItsBudgetAndKeepsVisibleTiles) {
    PdfRenderer renderer(8ll << 20, 1ll << 20);
    ASSERT_TRUE(renderer.Open(QString(VANTREL_HELP_PDF_DIR) + "/English.pdf"));
    const QSize size(1000, 1415);  // 5.6 MB a page, in 512-pixel bands of 2 MB
    for (int page = 0; page < renderer.pageCount(); ++page) {
        const PdfTile visible{page, size, 1, false};
        renderer.SetWanted(PdfRenderer::kVisible, {visible});
        for (int i = 0; i < 500 && renderer.Busy(PdfRenderer::kVisible); ++i) {
            testing::SpinEventLoop(10);
        }
        EXPECT_NE(renderer.Find(visible), nullptr) << page;
        EXPECT_LE(renderer.CachedBytes(), 8ll << 20) << page;
    }
    EXPECT_FALSE(renderer.Open("/nonexistent/English.pdf"));
    EXPECT_EQ(renderer.pageCount(), 10);  // a failed opening keeps the document
}

}  // namespace
}  // namespace vantrel::ui
