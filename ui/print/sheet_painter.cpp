// The layout is in millimetres; painting maps it to device pixels itself instead of scaling the
// painter, so fonts are measured at the size they print and the digits centre on their ink.
#include "ui/print/sheet_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <algorithm>

#include "ui/print/sheet_layout.h"

namespace vantrel::ui {

namespace {

// Millimetres on the page to the painter's device pixels.
class PageMap {
public:
    // Pixels per millimetre come from the horizontal DPI and serve both axes; at 1200 dpi that is
    // 1200 / 25.4 ≈ 47.24 px/mm. Layout positions are measured from the page corner, but the
    // painter's origin is the printable area's top-left, so that corner is kept to subtract.
    PageMap(const QPagedPaintDevice& device, const QPageLayout& layout)
        : scale_(device.logicalDpiX() / 25.4),
          origin_(layout.paintRect(QPageLayout::Millimeter).topLeft()) {}
    double Length(double mm) const { return mm * scale_; }
    QPointF Point(double x, double y) const {
        return {(x - origin_.x()) * scale_, (y - origin_.y()) * scale_};
    }
    // Only the top-left corner goes through the origin shift; width and height are only scaled.
    QRectF Rect(const QRectF& mm) const {
        return {Point(mm.left(), mm.top()), QSizeF(mm.width() * scale_, mm.height() * scale_)};
    }

private:
    double scale_;
    QPointF origin_;
};

// The pixel size is rounded and never below 1, so a tiny heading on a low-resolution device still
// gives a valid font. Hinting is off so glyphs keep the shapes they were measured with.
QFont FontOfHeight(const QString& family, double pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// One digit centred on its ink in `cell`.
void DrawDigit(QPainter& painter, const QRectF& cell, int digit) {
    const QString text = QString::number(digit);
    // The ink box is taken relative to the baseline origin and measured on the painter's own
    // device. Subtracting its centre from the cell centre puts the ink in the middle: an ink
    // centre at (5, -12) in a cell centred on (100, 100) puts the baseline at (95, 112).
    const QRectF ink = QFontMetricsF(painter.font(), painter.device()).tightBoundingRect(text);
    painter.drawText(QPointF(cell.center().x() - ink.center().x(),
                             cell.center().y() - ink.center().y()),
                     text);
}

void DrawLines(QPainter& painter, const QRectF& grid, double thin, double thick) {
    const double cell = grid.width() / 9;
    painter.setBrush(Qt::NoBrush);
    // Thin lines skip every third position, which the thick pass draws. Their flat caps keep them
    // from running past the grid edge.
    for (int k = 1; k < 9; ++k) {
        if (k % 3 == 0) continue;
        painter.setPen(QPen(Qt::black, thin, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(grid.left() + k * cell, grid.top()),
                         QPointF(grid.left() + k * cell, grid.bottom()));
        painter.drawLine(QPointF(grid.left(), grid.top() + k * cell),
                         QPointF(grid.right(), grid.top() + k * cell));
    }
    // The thick lines are drawn after the thin ones so they cover the crossings. Square caps and
    // mitre joins close the corners of the outer square.
    painter.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int k = 3; k < 9; k += 3) {
        painter.drawLine(QPointF(grid.left() + k * cell, grid.top()),
                         QPointF(grid.left() + k * cell, grid.bottom()));
        painter.drawLine(QPointF(grid.left(), grid.top() + k * cell),
                         QPointF(grid.right(), grid.top() + k * cell));
    }
    painter.drawRect(grid);
}

// A grid with its heading; `lighter` digits in the entry colour.
void DrawGrid(QPainter& painter, const PageMap& map, const GridSlot& slot, const QString& heading,
              const Digits& dark, const Digits* lighter, const QString& family) {
    const QRectF grid = map.Rect(slot.grid);
    const double side = grid.width();
    painter.setPen(Qt::black);
    painter.setFont(FontOfHeight(family, map.Length(slot.headingFont) * 1.3, false));
    painter.drawText(map.Rect(slot.heading), Qt::AlignHCenter | Qt::AlignVCenter, heading);

    const double cell = side / 9;
    const QFont given = FontOfHeight(family, cell * 0.68, true);
    const QFont entry = FontOfHeight(family, cell * 0.68, false);
    // `x` is the column and `y` the row, both 1..9 as the digit tables are indexed.
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const QRectF box(grid.left() + (x - 1) * cell, grid.top() + (y - 1) * cell, cell,
                             cell);
            // A given takes the cell even when an entry exists there, and values below 1 print
            // nothing.
            if (dark[x][y] >= 1) {
                painter.setPen(kPrintedGiven);
                painter.setFont(given);
                DrawDigit(painter, box, dark[x][y]);
            } else if (lighter != nullptr && (*lighter)[x][y] >= 1) {
                painter.setPen(kPrintedEntry);
                painter.setFont(entry);
                DrawDigit(painter, box, (*lighter)[x][y]);
            }
        }
    }
    // The thin width never falls below 0.12 mm. A 40 mm answer grid would give 0.1 mm, so it gets
    // 0.12 mm, while a 180 mm grid gets 0.45 mm. Thick lines are 0.9% of the side.
    DrawLines(painter, grid, std::max(side * 0.0025, map.Length(0.12)), side * 0.009);
}

void DrawSolutions(QPainter& painter, const PageMap& map, const QRectF& content,
                   const PrintJob& job) {
    // Every solution is placed on this one page, and `places` has one slot per puzzle, so the
    // index into `job.puzzles` stays in range.
    const SolutionsPage page = SolutionSlots(content, static_cast<int>(job.puzzles.size()));
    painter.setPen(Qt::black);
    painter.setFont(FontOfHeight(job.fontFamily, map.Length(page.titleFont) * 1.3, true));
    painter.drawText(map.Rect(page.title), Qt::AlignLeft | Qt::AlignTop, job.solutionsHeading);
    for (std::size_t i = 0; i < page.places.size(); ++i) {
        const PrintedPuzzle& puzzle = job.puzzles[i];
        // An unknown answer leaves the grid empty rather than guessing one of several.
        const Digits none{};
        DrawGrid(painter, map, page.places[i], puzzle.heading, puzzle.givens,
                 puzzle.solved ? &puzzle.solution : &none, job.fontFamily);
    }
}

}  // namespace

int PageCount(const PrintJob& job) {
    const int count = static_cast<int>(job.puzzles.size());
    // A throwaway 100×100 area serves only to learn the slot count, so a `perPage` outside 1, 2, 4
    // and 6 counts as 1. For example, 7 puzzles at 6 a page give 2 pages, plus 1 answer page, 3 in
    // all. Zero puzzles give 0.
    const int perPage = static_cast<int>(PuzzleSlots(QRectF(0, 0, 100, 100), job.perPage).size());
    const int pages = (count + perPage - 1) / perPage;
    return pages + (job.solutionsPage && count > 0 ? 1 : 0);
}

bool PaintJob(QPagedPaintDevice& device, const PrintJob& job) {
    const QPageLayout layout = device.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    const QMarginsF printerMargins(printable.left(), printable.top(),
                                   full.right() - printable.right(),
                                   full.bottom() - printable.bottom());
    const QRectF content = ContentArea(full.size(), printerMargins);
    const PageMap map(device, layout);

    QPainter painter;
    // When the device will not open, false is returned before anything is drawn, which is the
    // outcome the module reports as NotOpened.
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<GridSlot> places = PuzzleSlots(content, job.perPage);
    const std::size_t perPage = places.size();
    for (std::size_t i = 0; i < job.puzzles.size(); ++i) {
        // A new page starts before each `perPage`-th puzzle but never before the first: at 4 a
        // page, pages break at i = 4 and i = 8.
        if (i > 0 && i % perPage == 0) device.newPage();
        const PrintedPuzzle& puzzle = job.puzzles[i];
        DrawGrid(painter, map, places[i % perPage], puzzle.heading, puzzle.givens,
                 &puzzle.entries, job.fontFamily);
    }
    // This uses the same condition as PageCount, so the painted pages match the counted ones.
    if (job.solutionsPage && !job.puzzles.empty()) {
        device.newPage();
        DrawSolutions(painter, map, content, job);
    }
    return painter.end();
}

}  // namespace vantrel::ui
