// The help viewer's page area: layout on every change of size, mode or zoom; painting only
// blits rendered pictures, so scrolling never waits on the renderer.
#include "ui/help/pdf_page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace vantrel::ui {

PdfPageView::PdfPageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("pages");
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // a steady width for "fit to width"
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // The viewport background is filled by paintEvent with FillColor instead.
    viewport()->setAutoFillBackground(false);
}

void PdfPageView::SetRenderer(PdfRenderer* renderer) {
    // The view detaches from any previous renderer and repaints only for page tiles, not
    // thumbnails. current_ is reset directly, so no currentPageChanged is emitted for the jump
    // back to page 0.
    FollowRenderer(this, renderer_, renderer, false);
    current_ = 0;
    Relayout();
}

void PdfPageView::SetMessage(const QString& text) {
    message_ = text;
    viewport()->update();
}

void PdfPageView::SetDisplayMode(PdfDisplayMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    Relayout();
}

void PdfPageView::SetZoom(int zoom) {
    // The same 1..3 range LayoutPages clamps to, so a stored zoom always matches the layout.
    if (zoom < 1 || zoom > 3 || zoom == zoom_) return;
    zoom_ = zoom;
    Relayout();
}

void PdfPageView::GoToPage(int page) {
    if (PageCount() == 0) return;
    page = std::clamp(page, 0, PageCount() - 1);
    // In continuous mode, asking again for the current page scrolls back to its top.
    if (page == current_) {
        if (mode_ == PdfDisplayMode::Continuous) ScrollToCurrent();
        return;
    }
    // This is judged before SetCurrent changes current_. Moving within the pair shown keeps the
    // same layout, so only a scroll is needed.
    const bool samePages =
        mode_ == PdfDisplayMode::Double && PairStart(page) == PairStart(current_);
    SetCurrent(page);
    if (mode_ == PdfDisplayMode::Continuous || samePages) {
        ScrollToCurrent();
    } else {
        // Single and double modes lay out only the current page or pair, so a different one needs
        // a new layout.
        Relayout();
    }
}

void PdfPageView::NextPage() {
    // Double mode steps from the pair's start: from page 3 it goes to 4, and back to 0. GoToPage
    // clamps a step past either end.
    GoToPage(mode_ == PdfDisplayMode::Double ? PairStart(current_) + 2 : current_ + 1);
}

void PdfPageView::PreviousPage() {
    GoToPage(mode_ == PdfDisplayMode::Double ? PairStart(current_) - 2 : current_ - 1);
}

bool PdfPageView::HasNext() const {
    // For example, with 5 pages in double mode on page 4, the step is 6, which is not below 5, so
    // there is no next pair.
    const int step = mode_ == PdfDisplayMode::Double ? PairStart(current_) + 2 : current_ + 1;
    return step < PageCount();
}

bool PdfPageView::HasPrevious() const {
    return (mode_ == PdfDisplayMode::Double ? PairStart(current_) : current_) > 0;
}

void PdfPageView::SetCurrent(int page) {
    if (page == current_) return;
    current_ = page;
    emit currentPageChanged(page);
}

void PdfPageView::Relayout() {
    const std::vector<QSizeF> none;
    const QSize view = ViewportSize();
    layout_ = LayoutPages(renderer_ ? renderer_->pageSizes() : none, mode_, zoom_, view.width(),
                          current_);
    // The scroll range is the content's excess over the viewport, or 0 when it fits.
    horizontalScrollBar()->setRange(0, std::max(0, layout_.content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, layout_.content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
    // This also schedules the renders for the new layout.
    ScrollToCurrent();
    viewport()->update();
}

void PdfPageView::ScrollToCurrent() {
    int top = 0;
    for (const PdfPagePlace& place : layout_.pages) {
        // Only continuous mode scrolls to the page; the other modes show their page or pair from
        // the top. Subtracting the margin keeps the gap above the page in view.
        if (place.page == current_ && mode_ == PdfDisplayMode::Continuous) {
            top = place.rect.top() - kPdfPageMargin;
        }
    }
    // The flag stops scrollContentsBy from re-deriving the current page from what is most visible,
    // and from scheduling renders a second time.
    scrolling_ = true;
    verticalScrollBar()->setValue(top);
    scrolling_ = false;
    ScheduleRenders();
}

// The viewport's size from the view's own, so pages can be laid out and rendered while the
// window is still being built, before the scroll area has placed its viewport.
QSize PdfPageView::ViewportSize() const {
    return QSize(std::max(1, width() - verticalScrollBar()->sizeHint().width()),
                 std::max(1, height()));
}

QRect PdfPageView::VisibleContent() const {
    return QRect(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                 ViewportSize());
}

QSize PdfPageView::DeviceSize(int page) const {
    const qreal ratio = devicePixelRatioF();
    auto scaled = [ratio](const QRect& r) {
        return QSize(int(std::lround(r.width() * ratio)), int(std::lround(r.height() * ratio)));
    };
    for (const PdfPagePlace& place : layout_.pages) {
        // Pages outside the current layout, such as pages ahead in single or double mode, are
        // sized by laying them out as if current.
        if (place.page == page) return scaled(place.rect);
    }
    const PdfLayout other =
        LayoutPages(renderer_->pageSizes(), mode_, zoom_, ViewportSize().width(), page);
    for (const PdfPagePlace& place : other.pages) {
        if (place.page == page) return scaled(place.rect);
    }
    return {};
}

// The tiles of a page that meet `within`, a rectangle in the page's own logical pixels.
std::vector<PdfTile> PdfPageView::TilesOf(int page, const QRect& within) const {
    std::vector<PdfTile> tiles;
    const QSize size = DeviceSize(page);
    const qreal ratio = devicePixelRatioF();
    // Tiles are in device pixels; they are turned back into logical pixels to compare with
    // `within`.
    for (int band = 0; band < BandCount(size); ++band) {
        const PdfTile tile{page, size, band, false};
        const QRectF rect = QRectF(tile.Rect());
        const QRectF logical(rect.topLeft() / ratio, rect.size() / ratio);
        if (logical.intersects(QRectF(within))) tiles.push_back(tile);
    }
    return tiles;
}

void PdfPageView::ScheduleRenders() {
    if (!renderer_) return;
    const QRect visible = VisibleContent();
    std::vector<PdfTile> now;
    for (const PdfPagePlace& place : layout_.pages) {
        const QRect seen = place.rect.intersected(visible);
        if (seen.isEmpty()) continue;
        for (const PdfTile& t : TilesOf(place.page, seen.translated(-place.rect.topLeft()))) {
            now.push_back(t);
        }
    }
    // Ahead: the rest of the document, nearest pages first; the renderer keeps what fits.
    std::vector<PdfTile> ahead;
    // A rectangle larger than any page, so every tile of the page is taken.
    const QRect all(QPoint(0, 0), QSize(1 << 20, 1 << 20));
    for (int distance = 0; distance < PageCount(); ++distance) {
        // Pages are visited in the order current, current − 1, current + 1, current − 2, and so
        // on. For example, with page 3 of 6 current, the order is 3, 2, 4, 1, 5, 0.
        for (int page : {current_ + distance, current_ - distance - 1}) {
            if (page < 0 || page >= PageCount()) continue;
            for (const PdfTile& t : TilesOf(page, all)) {
                // Visible tiles are not listed again among those ahead.
                if (std::find(now.begin(), now.end(), t) == now.end()) ahead.push_back(t);
            }
        }
    }
    // The visible list is set first, because SetWanted trims the tiles ahead against the visible
    // ones already stored.
    renderer_->SetWanted(PdfRenderer::kVisible, std::move(now));
    renderer_->SetWanted(PdfRenderer::kAhead, std::move(ahead));
}

void PdfPageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), FillColor());
    if (!renderer_) {
        painter.setPen(Qt::black);
        painter.drawText(viewport()->rect().adjusted(20, 20, -20, -20),
                         Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    const QRect visible = VisibleContent();
    // From here on, the painter draws in content coordinates.
    painter.translate(-visible.topLeft());
    const qreal ratio = devicePixelRatioF();
    for (const PdfPagePlace& place : layout_.pages) {
        const QRect seen = place.rect.intersected(visible);
        if (seen.isEmpty()) continue;
        // The page stays white wherever its tile is not rendered yet.
        painter.fillRect(place.rect, Qt::white);
        for (const PdfTile& tile : TilesOf(place.page, seen.translated(-place.rect.topLeft()))) {
            const QImage* image = renderer_->Find(tile);
            if (image == nullptr) continue;
            const QRectF band = QRectF(tile.Rect());
            painter.drawImage(
                QRectF(place.rect.topLeft() + band.topLeft() / ratio, band.size() / ratio), *image);
        }
        painter.setPen(QColor(200, 200, 200));
        // Shrinking by one pixel keeps the one-pixel outline inside the page's rectangle.
        painter.drawRect(place.rect.adjusted(0, 0, -1, -1));
    }
}

void PdfPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The width sets the scale, so every resize lays the pages out again.
    Relayout();
}

void PdfPageView::scrollContentsBy(int, int) {
    viewport()->update();
    // Only scrolling by the user in continuous mode moves the current page.
    if (!scrolling_ && mode_ == PdfDisplayMode::Continuous) {
        const QRect visible = VisibleContent();
        const int page = MostVisiblePage(layout_, visible.top(), visible.height());
        if (page >= 0) SetCurrent(page);
    }
    if (!scrolling_) ScheduleRenders();
}

void PdfPageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageDown:
            NextPage();
            break;
        case Qt::Key_PageUp:
            PreviousPage();
            break;
        case Qt::Key_Home:
            GoToPage(0);
            break;
        case Qt::Key_End:
            GoToPage(PageCount() - 1);
            break;
        default:
            // Other keys, such as the arrows, keep the scroll area's own scrolling and acceptance.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

// In single and double mode the wheel turns the page once the page is scrolled to its end.
void PdfPageView::wheelEvent(QWheelEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    const int delta = event->angleDelta().y();
    if (mode_ != PdfDisplayMode::Continuous && delta != 0) {
        // Turning down at the bottom goes on to the next page or pair, which Relayout shows from
        // its top.
        if (delta < 0 && bar->value() == bar->maximum() && HasNext()) {
            NextPage();
            event->accept();
            return;
        }
        if (delta > 0 && bar->value() == bar->minimum() && HasPrevious()) {
            PreviousPage();
            // Turning up at the top shows the previous page from its bottom, so the reading
            // continues where it left off.
            bar->setValue(bar->maximum());
            event->accept();
            return;
        }
    }
    QAbstractScrollArea::wheelEvent(event);
}

}  // namespace vantrel::ui
