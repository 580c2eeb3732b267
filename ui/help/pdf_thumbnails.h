// PdfThumbnails: the pane left of the pages that shows every page small, marks the current one
// and goes to a page when it is clicked. Only thumbnails in view are rendered.
#pragma once

#include <QAbstractScrollArea>
#include <vector>

#include "ui/help/pdf_renderer.h"

namespace vantrel::ui {

class PdfThumbnails : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kPaneWidth = 140;
    static constexpr int kThumbWidth = 96;

    explicit PdfThumbnails(QWidget* parent = nullptr);

    void SetRenderer(PdfRenderer* renderer);
    void SetCurrentPage(int page);
    // Where page `page` is drawn, in content coordinates; empty without a document.
    QRect ThumbRect(int page) const;

signals:
    void pageClicked(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Relayout();
    void ScheduleRenders();
    PdfTile TileOf(int page) const;

    PdfRenderer* renderer_ = nullptr;
    std::vector<QRect> rects_;
    int current_ = 0;
};

}  // namespace vantrel::ui
