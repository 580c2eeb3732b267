// Thumbnails in one column, each with its page number below it.
#include "ui/help/pdf_thumbnails.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "ui/help/pdf_page_view.h"

namespace vantrel::ui {

namespace {
// Gap above the first thumbnail and between one caption and the next thumbnail; SetCurrentPage
// also keeps it above a thumbnail it scrolls up to.
constexpr int kTop = 8;
constexpr int kCaption = 20;  // room for the page number under a thumbnail
}  // namespace

PdfThumbnails::PdfThumbnails(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("thumbnails");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(kPaneWidth);
}

void PdfThumbnails::SetRenderer(PdfRenderer* renderer) {
    FollowRenderer(this, renderer_, renderer, true);
    // A new document starts with its first page marked; Relayout then rebuilds the rectangles from
    // the new renderer's page sizes and asks for the thumbnails now in view.
    current_ = 0;
    Relayout();
}

// Scrolls only as far as needed to show the thumbnail and its caption. Example: a thumbnail
// spanning y 500 to 629 in a 400-high viewport scrolled to 0 gives 629 + 20 = 649 > 400, so the
// bar moves to 249. For a thumbnail taller than the viewport, the second test wins and the caption
// stays in view.
void PdfThumbnails::SetCurrentPage(int page) {
    current_ = page;
    const QRect rect = ThumbRect(page);
    // An empty rectangle (page out of range or no document) only repaints, to move the marking.
    if (!rect.isEmpty()) {
        QScrollBar* bar = verticalScrollBar();
        if (rect.top() < bar->value()) bar->setValue(rect.top() - kTop);
        if (rect.bottom() + kCaption > bar->value() + viewport()->height()) {
            bar->setValue(rect.bottom() + kCaption - viewport()->height());
        }
    }
    viewport()->update();
}

QRect PdfThumbnails::ThumbRect(int page) const {
    return page >= 0 && page < int(rects_.size()) ? rects_[page] : QRect();
}

void PdfThumbnails::Relayout() {
    rects_.clear();
    int y = kTop;
    if (renderer_) {
        // Each thumbnail is 96 pixels wide and keeps the page's aspect. Example: a 612 x 792 point
        // page gives lround(792 * 96 / 612) = 124. The max(1.0, ...) keeps a zero page width from
        // dividing by zero.
        for (const QSizeF& points : renderer_->pageSizes()) {
            const int height =
                int(std::lround(points.height() * kThumbWidth / std::max(1.0, points.width())));
            // Centred in the viewport: a 140-wide viewport puts the left edge at (140 - 96) / 2 =
            // 22.
            rects_.emplace_back((viewport()->width() - kThumbWidth) / 2, y, kThumbWidth, height);
            y += height + kCaption + kTop;
        }
    }
    // The range lets the last caption and its gap reach the bottom edge; content shorter than the
    // viewport gives range 0 and no scrolling.
    verticalScrollBar()->setRange(0, std::max(0, y - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    ScheduleRenders();
    viewport()->update();
}

PdfTile PdfThumbnails::TileOf(int page) const {
    // The tile size is in device pixels so thumbnails stay sharp: at ratio 2, a 96 x 124 rectangle
    // asks for 192 x 248. paintEvent looks up the same TileOf that ScheduleRenders asks for.
    const qreal ratio = devicePixelRatioF();
    const QSize size(int(std::lround(rects_[page].width() * ratio)),
                     int(std::lround(rects_[page].height() * ratio)));
    return PdfTile{page, size, 0, true};
}

void PdfThumbnails::ScheduleRenders() {
    if (!renderer_) return;
    std::vector<PdfTile> wanted;
    // The viewport's area in content coordinates, which is where rects_ lives.
    const QRect visible(0, verticalScrollBar()->value(), viewport()->width(), viewport()->height());
    if (isVisible()) {
        for (int page = 0; page < int(rects_.size()); ++page) {
            if (rects_[page].intersects(visible)) wanted.push_back(TileOf(page));
        }
    }
    renderer_->SetWanted(PdfRenderer::kThumbnails, std::move(wanted));
}

void PdfThumbnails::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), PdfPageView::FillColor());
    if (!renderer_) return;
    // From here on the painter draws in content coordinates, matching rects_.
    painter.translate(0, -verticalScrollBar()->value());
    for (int page = 0; page < int(rects_.size()); ++page) {
        const QRect& rect = rects_[page];
        // White first, so a page whose image isn't found yet shows as a blank sheet.
        painter.fillRect(rect, Qt::white);
        if (const QImage* image = renderer_->Find(TileOf(page))) painter.drawImage(rect, *image);
        const bool current = page == current_;
        painter.setPen(current ? QPen(QColor(0, 120, 215), 3) : QPen(QColor(200, 200, 200)));
        // The current page gets a 3-pixel blue frame drawn outside its rectangle; the others get a
        // 1-pixel grey frame inside it, shrunk by one pixel because drawRect covers one more pixel
        // to the right and below.
        painter.drawRect(current ? rect.adjusted(-2, -2, 1, 1) : rect.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(QRect(rect.left(), rect.bottom() + 2, rect.width(), kCaption - 4),
                         Qt::AlignCenter, QString::number(page + 1));
    }
}

void PdfThumbnails::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Centring and the scroll range depend on the viewport's size.
    Relayout();
}

// The deltas are ignored: paintEvent translates by the scroll value itself. The newly visible
// thumbnails are asked for.
void PdfThumbnails::scrollContentsBy(int, int) {
    viewport()->update();
    ScheduleRenders();
}

void PdfThumbnails::mousePressEvent(QMouseEvent* event) {
    // The click is turned into content coordinates. The hit area covers a thumbnail and its
    // caption, but not the gap after it.
    const QPoint at = event->position().toPoint() + QPoint(0, verticalScrollBar()->value());
    for (int page = 0; page < int(rects_.size()); ++page) {
        if (rects_[page].adjusted(0, 0, 0, kCaption).contains(at)) {
            emit pageClicked(page);
            return;
        }
    }
}

void PdfThumbnails::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // Asks for the thumbnails in view as soon as the pane appears.
    ScheduleRenders();
}

// A hidden pane wants nothing rendered.
void PdfThumbnails::hideEvent(QHideEvent* event) {
    QAbstractScrollArea::hideEvent(event);
    ScheduleRenders();
}

}  // namespace vantrel::ui
