// Printing into PDF files through QPrinter, without a dialog, then reading the files back with
// poppler's tools: the headings, every digit in the cell the puzzle has it in, givens black and
// entries lighter, and nothing near the edges of A4 and Letter pages.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/catalogue.h"
#include "engine/levels.h"
#include "engine/puzzle_text.h"
#include "lang/strlist.h"
#include "pdf_pages.h"
#include "ui/print/sheet_layout.h"
#include "ui/print/sheet_painter.h"

namespace vantrel::ui {
namespace {

using testing::PdfPageImage;
using testing::PdfPageTexts;
using testing::PdfWord;
using testing::PdfWords;

// 72 points to the inch and 25.4 mm to the inch, so 1 mm ≈ 2.835 points, the unit of pdftotext's
// boxes.
constexpr double kPointsPerMm = 72.0 / 25.4;
// Raster resolution for page pictures: 100 / 25.4 ≈ 3.94 pixels per millimetre.
constexpr int kDpi = 100;

// Built once on first use and shared by every test.
const lang::StrList& English() {
    static const lang::StrList texts(lang::StrList::MessageRows(lang::kEnglish));
    return texts;
}

// A printed file and where its grids lie, in millimetres, as the painter placed them.
struct PrintedFile {
    // Where the PDF was written.
    QString path;
    // The full page size in millimetres.
    QSizeF page;
    // The grid places of one page of puzzles. Every page uses the same places, so place i %
    // perPage holds the i-th puzzle.
    std::vector<GridSlot> places;
    // The places on the answer page, one for each puzzle of the job.
    SolutionsPage solutions;
};

// Prints the job to a PDF with no dialog, then works out the grid places from the printer's own
// page. It turns the full and paintable rectangles into margins (left, top, right = full.right −
// paint.right, bottom likewise) and passes them to the layout functions, so the places follow each
// paper size the way the comment on PrintedFile describes.
PrintedFile PrintToPdf(const PrintJob& job, QPageSize::PageSizeId size, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(size));
    printer.setPageOrientation(QPageLayout::Portrait);
    EXPECT_TRUE(PaintJob(printer, job));
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    const QRectF content = ContentArea(
        full.size(), QMarginsF(paint.left(), paint.top(), full.right() - paint.right(),
                               full.bottom() - paint.bottom()));
    return {path, full.size(), PuzzleSlots(content, job.perPage),
            SolutionSlots(content, static_cast<int>(job.puzzles.size()))};
}

// Scales both the corner and the size, so 10 mm becomes about 28.35 points.
QRectF Points(const QRectF& mm) {
    return {mm.topLeft() * kPointsPerMm, mm.size() * kPointsPerMm};
}

// The digit each cell of the grid shows, from the words whose middle lies in it; -1 where a
// cell holds anything but one digit.
Digits ReadGrid(const std::vector<PdfWord>& words, const QRectF& gridMm) {
    // Moves the grid into points to match the word boxes. Cells are square, a ninth of the grid's
    // width each way.
    const QRectF grid = Points(gridMm);
    const double cell = grid.width() / 9;
    Digits digits{};
    for (const PdfWord& word : words) {
        const QPointF middle = word.box.center();
        if (!grid.contains(middle)) continue;
        // A middle 1.5 cells from the grid's left edge truncates to 1, so it lands in column 2.
        // Columns and rows count from 1, like the puzzle grids.
        const int x = static_cast<int>((middle.x() - grid.left()) / cell) + 1;
        const int y = static_cast<int>((middle.y() - grid.top()) / cell) + 1;
        const bool digit = word.text.size() == 1 && word.text[0] >= '1' && word.text[0] <= '9';
        // A second word in an already filled cell, or any text that is not a single digit from 1
        // to 9, marks the cell −1, so doubled or stray text fails the comparison.
        digits[x][y] = (digit && digits[x][y] == 0) ? word.text.toInt() : -1;
    }
    return digits;
}

// Checks all 81 cells and labels each mismatch with `what`, the column and the row.
void ExpectGrid(const Digits& seen, const Digits& expected, const std::string& what) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            EXPECT_EQ(seen[x][y], expected[x][y]) << what << " column " << x << " row " << y;
        }
    }
}

// The ink inside a cell, away from its lines: how many pixels are not white, and the darkest.
struct Ink {
    // Pixels with lightness of 230 or less.
    int pixels = 0;
    // Starts as white. The first counted pixel is always darker, so it replaces this.
    QColor darkest{255, 255, 255};
};

// Turns the cell from millimetres into pixels at kDpi, then insets it by 20% of the cell on each
// side so only the middle 60% is read and the grid lines stay out. For example, a 10 mm cell is
// about 39.4 px, and the inset is about 7.9 px per side.
Ink InkOfCell(const QImage& page, const QRectF& gridMm, int x, int y) {
    const double cellMm = gridMm.width() / 9;
    const QRectF cell(gridMm.left() + (x - 1) * cellMm, gridMm.top() + (y - 1) * cellMm, cellMm,
                      cellMm);
    const double px = kDpi / 25.4;
    const QRect area = QRectF(cell.topLeft() * px, cell.size() * px)
                           .adjusted(cellMm * px * 0.2, cellMm * px * 0.2, -cellMm * px * 0.2,
                                     -cellMm * px * 0.2)
                           .toRect();
    Ink ink;
    for (int py = area.top(); py <= area.bottom(); ++py) {
        for (int pxl = area.left(); pxl <= area.right(); ++pxl) {
            const QColor c = page.pixelColor(pxl, py);
            // Anything lighter than 230 counts as paper, so faint near-white edge pixels are not
            // counted as ink.
            if (c.lightness() > 230) continue;
            ++ink.pixels;
            if (c.lightness() < ink.darkest.lightness()) ink.darkest = c;
        }
    }
    return ink;
}

// No ink within `band` millimetres of any edge.
int InkNearEdges(const QImage& page, double band) {
    // Turns the band from millimetres into whole pixels, truncated. For example, 8 mm × 100 / 25.4
    // ≈ 31.5 gives 31 px.
    const int edge = static_cast<int>(band * kDpi / 25.4);
    int pixels = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const bool nearEdge = x < edge || y < edge || x >= page.width() - edge ||
                                  y >= page.height() - edge;
            // Uses the same lightness threshold of 230 as InkOfCell, counted over a frame `edge`
            // pixels wide on all four sides.
            if (nearEdge && QColor(page.pixel(x, y)).lightness() < 230) ++pixels;
        }
    }
    return pixels;
}

// The catalogue's givens for a level and number, read from its puzzle resource with the same
// parser the print job uses, cell by cell, with 0 for empty cells.
Digits CatalogueGivens(int level, int number) {
    TBoard board{};
    ParsePuzzleText(*FindPuzzleText(PuzzleResourceName(kLevels[level].prefix, number)), board);
    Digits digits{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) digits[x][y] = board[x][y].Value;
    }
    return digits;
}

struct PageCase {
    QPageSize::PageSizeId size;
    const char* name;
};
// The two paper sizes every multi-size test repeats on.
constexpr PageCase kPages[] = {{QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}};

// Easy 1 with three of the player's digits: 8 and 2 in row 1, 9 in row 2.
CurrentPuzzle Easy1WithEntries() {
    CurrentPuzzle current;
    current.level = 0;
    current.levelLabel = "Easy";
    current.number = 1;
    ParsePuzzleText(*FindPuzzleText("easy0001"), current.origboard);
    current.board = current.origboard;
    current.board[2][1].Value = 8;
    current.board[3][1].Value = 2;
    current.board[1][2].Value = 9;
    return current;
}

// Each paper size writes to the same file name, so the later print replaces the earlier one.
TEST(PrintPdf, CurrentPuzzleWithEntriesShowsEveryDigitInItsCellAndEntriesLighter) {
    QTemporaryDir folder;
    const CurrentPuzzle current = Easy1WithEntries();
    for (const PageCase& page : kPages) {
        const PrintJob job = CurrentPuzzleJob(current, true, English());
        const PrintedFile file = PrintToPdf(job, page.size, folder.filePath("current.pdf"));
        const QStringList texts = PdfPageTexts(file.path);
        ASSERT_EQ(texts.size(), 1) << page.name;
        EXPECT_TRUE(texts[0].contains("Easy, no. 1")) << page.name;

        Digits expected = CatalogueGivens(0, 1);
        // The comma operator sets the three entered digits on top of the givens.
        expected[2][1] = 8, expected[3][1] = 2, expected[1][2] = 9;
        ExpectGrid(ReadGrid(PdfWords(file.path, 1), file.places[0].grid), expected, page.name);

        const QImage image = PdfPageImage(file.path, 1, kDpi);
        const QRectF grid = file.places[0].grid;
        const Ink given = InkOfCell(image, grid, 1, 1);   // the given 6
        const Ink entry = InkOfCell(image, grid, 2, 1);   // the entered 8
        const Ink empty = InkOfCell(image, grid, 6, 1);   // nothing yet
        EXPECT_GT(given.pixels, 20) << page.name;
        EXPECT_GT(entry.pixels, 20) << page.name;
        EXPECT_EQ(empty.pixels, 0) << page.name;
        // A given must be near black. The entry must be at least 40 lighter than it and show more
        // blue than red by over 60, so it is told apart by colour as well as by shade.
        EXPECT_LT(given.darkest.lightness(), 40) << page.name;
        EXPECT_GT(entry.darkest.lightness(), given.darkest.lightness() + 40) << page.name;
        EXPECT_GT(entry.darkest.blue() - entry.darkest.red(), 60) << page.name;
        // The band is the page margin less 2 mm, so any ink closer to an edge than that fails.
        EXPECT_EQ(InkNearEdges(image, kPageMarginMm - 2), 0) << page.name;
    }
}

// Without entries, the text shows only the givens, and the cell holding the entered 8 stays free
// of ink.
TEST(PrintPdf, GivensOnlyLeavesTheEntriesOut) {
    QTemporaryDir folder;
    const PrintJob job = CurrentPuzzleJob(Easy1WithEntries(), false, English());
    const PrintedFile file = PrintToPdf(job, QPageSize::A4, folder.filePath("givens.pdf"));
    ExpectGrid(ReadGrid(PdfWords(file.path, 1), file.places[0].grid), CatalogueGivens(0, 1),
               "givens only");
    EXPECT_EQ(InkOfCell(PdfPageImage(file.path, 1, kDpi), file.places[0].grid, 2, 1).pixels, 0);
}

// Medium 37 to 42, four to a page, with the answer page: three pages.
TEST(PrintPdf, SetOfSixAtFourToAPageWithSolutions) {
    QTemporaryDir folder;
    // Medium (level 1) from 37, six puzzles, four to a page, with solutions: two pages of puzzles
    // (4 + 2) and one answer page.
    const PrintChoice choice{true, false, 1, 37, 6, 4, true};
    PrintJob job;
    QString refusal;
    ASSERT_TRUE(BuildSetJob(choice, English(), job, refusal));
    ASSERT_EQ(PageCount(job), 3);
    for (const PageCase& page : kPages) {
        const PrintedFile file = PrintToPdf(job, page.size, folder.filePath("set.pdf"));
        const QStringList texts = PdfPageTexts(file.path);
        ASSERT_EQ(texts.size(), 3) << page.name;
        for (int number = 37; number <= 42; ++number) {
            const QString heading = QString("Medium, no. %1").arg(number);
            // (number − 37) / 4 puts 37 to 40 on the first page and 41 to 42 on the second. The
            // answer page repeats every heading.
            EXPECT_TRUE(texts[(number - 37) / 4].contains(heading)) << page.name << " " << number;
            EXPECT_TRUE(texts[2].contains(heading)) << page.name << " answer " << number;
        }
        EXPECT_TRUE(texts[2].contains("Solutions")) << page.name;

        for (int i = 0; i < 6; ++i) {
            const std::string what = std::string(page.name) + " Medium " + std::to_string(37 + i);
            // Puzzle i sits in place i % 4 on page 1 + i / 4. For example, i = 5 (Medium 42) is
            // place 1 on page 2. Its answer is place i on page 3.
            const GridSlot& slot = file.places[static_cast<std::size_t>(i % 4)];
            ExpectGrid(ReadGrid(PdfWords(file.path, 1 + i / 4), slot.grid),
                       CatalogueGivens(1, 37 + i), what);
            ASSERT_TRUE(job.puzzles[static_cast<std::size_t>(i)].solved) << what;
            ExpectGrid(ReadGrid(PdfWords(file.path, 3), file.solutions.places[i].grid),
                       job.puzzles[static_cast<std::size_t>(i)].solution, what + " answer");
        }
        for (int p = 1; p <= 3; ++p) {
            const QImage image = PdfPageImage(file.path, p, kDpi);
            EXPECT_EQ(InkNearEdges(image, kPageMarginMm - 2), 0) << page.name << " page " << p;
        }
        // Medium 41 (second page, first place): a given black, an empty cell clear.
        const Digits givens = CatalogueGivens(1, 41);
        const QImage second = PdfPageImage(file.path, 2, kDpi);
        for (int x = 1; x <= 9; ++x) {
            const Ink ink = InkOfCell(second, file.places[0].grid, x, 5);
            if (givens[x][5] != 0) {
                EXPECT_LT(ink.darkest.lightness(), 40) << page.name << " column " << x;
            } else {
                EXPECT_EQ(ink.pixels, 0) << page.name << " column " << x;
            }
        }
    }
}

// Six to a page on Letter, the smaller of the two: digits at least 3 mm high, and a full page of
// 100 answers still inside the margins.
TEST(PrintPdf, SixToAPageStaysLegibleAndAHundredAnswersFitOnePage) {
    QTemporaryDir folder;
    PrintJob job;
    QString refusal;
    // Extreme (level 3) 1901 to 2000, six to a page, with solutions: 100 / 6 rounds up to 17
    // pages, the last holding 100 − 96 = 4 puzzles, plus one answer page, 18 in all.
    ASSERT_TRUE(BuildSetJob({true, false, 3, 1901, 100, 6, true}, English(), job, refusal));
    const PrintedFile file = PrintToPdf(job, QPageSize::Letter, folder.filePath("six.pdf"));
    const QStringList texts = PdfPageTexts(file.path);
    ASSERT_EQ(texts.size(), 18);  // 17 pages of six (the last with four), the answers
    // texts[16] is page 17, which holds 1997 to 2000.
    EXPECT_TRUE(texts[16].contains("Extreme, no. 2000"));
    int digits = 0;
    for (const PdfWord& word : PdfWords(file.path, 1)) {
        if (word.text.size() != 1 || !word.text[0].isDigit()) continue;
        ++digits;
        // Dividing the box height in points by kPointsPerMm gives millimetres. Only single-digit
        // words count, so headings such as "1901" are skipped.
        EXPECT_GE(word.box.height() / kPointsPerMm, 3.0) << word.text.toStdString();
    }
    // Six grids on the page must give more than 96 digits, over 16 a grid on average.
    EXPECT_GT(digits, 6 * 16);
    // Place 99 is the last answer on the single answer page. Checking it shows that a full page of
    // 100 answers lays out correctly.
    ExpectGrid(ReadGrid(PdfWords(file.path, 18), file.solutions.places[99].grid),
               job.puzzles[99].solution, "answer of Extreme 2000");
    EXPECT_EQ(InkNearEdges(PdfPageImage(file.path, 18, kDpi), kPageMarginMm - 2), 0);
}

}  // namespace
}  // namespace vantrel::ui
