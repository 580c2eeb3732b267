// PdfPageView: the scrolling page area of the help viewer. It lays out the pages for the display
// mode and zoom, paints what the renderer has ready (a blank page until then), asks for what
// comes into view, and keeps the current page: the one moved to, or the one filling most of the
// view while scrolling.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>

#include "ui/help/pdf_layout.h"
#include "ui/help/pdf_renderer.h"

namespace vantrel::ui {

class PdfPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static QColor FillColor() { return QColor(245, 245, 245); }  // whitesmoke

    explicit PdfPageView(QWidget* parent = nullptr);

    // The document shown, or none; the view starts at its first page.
    void SetRenderer(PdfRenderer* renderer);
    // Shown in place of pages while there is no document.
    void SetMessage(const QString& text);
    QString Message() const { return message_; }

    void SetDisplayMode(PdfDisplayMode mode);
    PdfDisplayMode DisplayMode() const { return mode_; }
    void SetZoom(int zoom);  // 1..3; other values are ignored
    int Zoom() const { return zoom_; }

    int PageCount() const { return renderer_ ? renderer_->pageCount() : 0; }
    int CurrentPage() const { return current_; }
    void GoToPage(int page);
    // One step: a page, or a pair in double mode.
    void NextPage();
    void PreviousPage();
    bool HasNext() const;
    bool HasPrevious() const;

    const PdfLayout& Layout() const { return layout_; }
    // True once every visible page is painted from its rendering.
    bool Settled() const { return !renderer_ || !renderer_->Busy(PdfRenderer::kVisible); }

signals:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Relayout();
    void ScrollToCurrent();
    void SetCurrent(int page);
    void ScheduleRenders();
    QSize ViewportSize() const;
    QRect VisibleContent() const;
    // The page's picture size in device pixels at the present mode and zoom.
    QSize DeviceSize(int page) const;
    std::vector<PdfTile> TilesOf(int page, const QRect& within) const;

    PdfRenderer* renderer_ = nullptr;
    PdfDisplayMode mode_ = PdfDisplayMode::Continuous;
    int zoom_ = 1;
    int current_ = 0;
    bool scrolling_ = false;  // set while the view itself scrolls to a page
    PdfLayout layout_;
    QString message_;
};

}  // namespace vantrel::ui
