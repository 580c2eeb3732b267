// The viewer owns the renderer of its document; a new document gets a new renderer, and the
// old one is freed only after its pages are out of the views.
#include "ui/help/pdf_viewer.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

#include "ui/help/pdf_page_view.h"
#include "ui/help/pdf_renderer.h"
#include "ui/help/pdf_thumbnails.h"

namespace vantrel::ui {

namespace {
constexpr int kStripMargin = 5;    // header, footer and their texts
constexpr int kNumberMargin = 10;  // left and right of the page number

// The one local file of a drag, or nothing.
QString DraggedFile(const QMimeData* data) {
    // Several URLs, or a URL that is not a local file, give an empty string, which dragEnterEvent
    // refuses.
    if (data == nullptr || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
}  // namespace

PdfViewer::PdfViewer(QWidget* parent) : QWidget(parent) {
    setObjectName("AdvPDFViewer");
    setAcceptDrops(true);
    headerFont_ = QFont("Segoe UI");
    headerFont_.setPixelSize(16);
    thumbnails_ = new PdfThumbnails(this);
    pages_ = new PdfPageView(this);
    connect(thumbnails_, &PdfThumbnails::pageClicked, pages_, &PdfPageView::GoToPage);
    // A page change in the view is passed on to three places: the thumbnail marking, the header,
    // which is repainted for its page number, and the window's callback.
    connect(pages_, &PdfPageView::currentPageChanged, this, [this](int page) {
        thumbnails_->SetCurrentPage(page);
        update(HeaderRect());
        if (onPageChanged) onPageChanged(page);
    });
    // Keyboard focus given to the viewer goes to the pages, so page keys work there.
    setFocusProxy(pages_);
}

// The children are detached first because the renderer is freed with the members, before QWidget
// deletes the children that still point to it.
PdfViewer::~PdfViewer() {
    pages_->SetRenderer(nullptr);
    thumbnails_->SetRenderer(nullptr);
}

bool PdfViewer::SetFileName(const QString& path) {
    auto renderer = std::make_unique<PdfRenderer>();
    // The file is opened into a fresh renderer, so a failure returns here with the shown document
    // and views untouched.
    if (!renderer->Open(path)) return false;
    // Taken before the switch, to tell below whether the page number is going back to the first
    // page.
    const int before = CurrentPage();
    PlaceParts();  // so the first page is asked for at its size at once
    // Both views move to the new renderer before renderer_ is reassigned, and that assignment
    // frees the old one.
    pages_->SetRenderer(renderer.get());
    thumbnails_->SetRenderer(renderer.get());
    renderer_ = std::move(renderer);
    fileName_ = path;
    update();
    if (onLoaded) onLoaded();
    // The new document is reported at page 0, but only when the page before was not 0.
    if (before != 0 && onPageChanged) onPageChanged(0);
    return true;
}

void PdfViewer::SetDisplayMode(PdfDisplayMode mode) {
    pages_->SetDisplayMode(mode);
}
PdfDisplayMode PdfViewer::DisplayMode() const {
    return pages_->DisplayMode();
}
void PdfViewer::SetZoom(int zoom) {
    pages_->SetZoom(zoom);
}
int PdfViewer::Zoom() const {
    return pages_->Zoom();
}
void PdfViewer::SetMessage(const QString& text) {
    pages_->SetMessage(text);
}
int PdfViewer::PageCount() const {
    return pages_->PageCount();
}
int PdfViewer::CurrentPage() const {
    return pages_->CurrentPage();
}
void PdfViewer::GoToPage(int page) {
    pages_->GoToPage(page);
}
void PdfViewer::NextPage() {
    pages_->NextPage();
}
void PdfViewer::PreviousPage() {
    pages_->PreviousPage();
}

void PdfViewer::SetThumbnails(bool shown) {
    thumbnails_->setVisible(shown);
    // The pages' left edge depends on whether the pane is shown.
    PlaceParts();
}

bool PdfViewer::Thumbnails() const {
    // isHidden rather than isVisible, so the answer holds while the viewer itself is not on
    // screen.
    return !thumbnails_->isHidden();
}

void PdfViewer::SetHeaderText(const QString& text) {
    headerText_ = text;
    update(HeaderRect());
}

void PdfViewer::SetFooterText(const QString& text) {
    footerText_ = text;
    update(FooterRect());
}

QString PdfViewer::PageNumberText() const {
    if (!renderer_) return {};
    // Shows the page 1-based: index 2 of 12 pages reads "3 / 12".
    return QString::asprintf("%d / %d", CurrentPage() + 1, PageCount());
}

int PdfViewer::StripHeight() const {
    // Example: a font 21 pixels high gives a 31-pixel strip.
    return QFontMetrics(headerFont_).height() + 2 * kStripMargin;
}

QRect PdfViewer::HeaderRect() const {
    return QRect(kStripMargin, kStripMargin, width() - 2 * kStripMargin, StripHeight());
}

QRect PdfViewer::FooterRect() const {
    return QRect(kStripMargin, height() - kStripMargin - StripHeight(), width() - 2 * kStripMargin,
                 StripHeight());
}

void PdfViewer::PlaceParts() {
    // The pages fill the space between header and footer, with a margin on each side. Example: at
    // height 600 with a 31-pixel strip, the header ends at 35, so top is 41; the footer starts at
    // 564, so bottom is 559 and the parts are 518 high.
    const int top = HeaderRect().bottom() + 1 + kStripMargin;
    const int bottom = FooterRect().top() - kStripMargin;
    const int left = Thumbnails() ? PdfThumbnails::kPaneWidth : 0;
    // The pane is placed whether shown or not; only the pages' left edge follows its visibility.
    thumbnails_->setGeometry(0, top, PdfThumbnails::kPaneWidth, bottom - top);
    pages_->setGeometry(left, top, width() - left, bottom - top);
}

void PdfViewer::resizeEvent(QResizeEvent*) {
    PlaceParts();
}

void PdfViewer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), PdfPageView::FillColor());
    painter.setFont(headerFont_);

    const QRect header = HeaderRect();
    // The save and restore keep changes the callback makes to pen, font or transform away from the
    // texts drawn next.
    painter.save();
    if (onBeforeDrawHeader) onBeforeDrawHeader(painter, header);
    painter.restore();
    painter.setPen(Qt::black);
    painter.drawText(header.adjusted(kStripMargin, kStripMargin, -kStripMargin, -kStripMargin),
                     Qt::AlignCenter, headerText_);
    // The page number is right-aligned in the same header rectangle that holds the centred text.
    painter.drawText(header.adjusted(kNumberMargin, kStripMargin, -kNumberMargin, -kStripMargin),
                     Qt::AlignRight | Qt::AlignVCenter, PageNumberText());

    const QRect footer = FooterRect();
    painter.save();
    if (onBeforeDrawFooter) onBeforeDrawFooter(painter, footer);
    painter.restore();
    painter.setPen(Qt::black);
    painter.drawText(footer.adjusted(kStripMargin, kStripMargin, -kStripMargin, -kStripMargin),
                     Qt::AlignRight | Qt::AlignVCenter, footerText_);
}

void PdfViewer::dragEnterEvent(QDragEnterEvent* event) {
    if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void PdfViewer::dropEvent(QDropEvent* event) {
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // A file that can't be read leaves the shown document as it was.
    SetFileName(path);
}

}  // namespace vantrel::ui
