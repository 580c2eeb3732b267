// PdfViewer: the document viewer of the help window (object name "AdvPDFViewer"). A header with
// centred text and the page number, the thumbnail pane, the pages, and a footer with right-aligned
// text; the window decorates header and footer through callbacks before the texts are drawn.
// A PDF file dropped onto it replaces the document when it can be read.
#pragma once

#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/help/pdf_layout.h"

class QPainter;

namespace vantrel::ui {

class PdfPageView;
class PdfRenderer;
class PdfThumbnails;

class PdfViewer : public QWidget {
    Q_OBJECT
public:
    explicit PdfViewer(QWidget* parent = nullptr);
    ~PdfViewer() override;

    // Loads the document. A file that can't be read keeps the document shown, if any; with none
    // the message is shown. Returns whether it loaded.
    bool SetFileName(const QString& path);
    QString FileName() const { return fileName_; }
    bool HasDocument() const { return renderer_ != nullptr; }

    void SetDisplayMode(PdfDisplayMode mode);
    PdfDisplayMode DisplayMode() const;
    void SetZoom(int zoom);
    int Zoom() const;
    void SetThumbnails(bool shown);
    bool Thumbnails() const;
    void SetMessage(const QString& text);  // shown in place of pages without a document

    int PageCount() const;
    int CurrentPage() const;  // 0-based
    void GoToPage(int page);
    void FirstPage() { GoToPage(0); }
    void LastPage() { GoToPage(PageCount() - 1); }
    void NextPage();
    void PreviousPage();

    void SetHeaderText(const QString& text);
    QString HeaderText() const { return headerText_; }
    void SetFooterText(const QString& text);
    QString FooterText() const { return footerText_; }
    // "%d / %d": current page / page count; empty without a document.
    QString PageNumberText() const;
    QRect HeaderRect() const;
    QRect FooterRect() const;
    QFont HeaderFont() const { return headerFont_; }

    PdfPageView* Pages() const { return pages_; }
    PdfThumbnails* ThumbnailPane() const { return thumbnails_; }

    std::function<void()> onLoaded;
    std::function<void(int)> onPageChanged;  // the new page, 0-based
    std::function<void(QPainter&, const QRect&)> onBeforeDrawHeader;
    std::function<void(QPainter&, const QRect&)> onBeforeDrawFooter;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PlaceParts();
    int StripHeight() const;

    std::unique_ptr<PdfRenderer> renderer_;
    PdfPageView* pages_ = nullptr;
    PdfThumbnails* thumbnails_ = nullptr;
    QString fileName_;
    QString headerText_;
    QString footerText_;
    QFont headerFont_;
};

}  // namespace vantrel::ui
