// The PDF module: Qt's PDF library behind the table of calls in pdf_module.h.
#include "ui/help/pdf_module.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <memory>

namespace {

QPdfDocument* Document(void* document) {
    return static_cast<QPdfDocument*>(document);
}

void* Open(const QString& path) {
    if (!QFileInfo(path).isFile()) return nullptr;
    auto document = std::make_unique<QPdfDocument>();
    if (document->load(path) != QPdfDocument::Error::None || document->pageCount() <= 0) {
        return nullptr;
    }
    return document.release();
}

void Close(void* document) {
    delete Document(document);
}

int PageCount(void* document) {
    return Document(document)->pageCount();
}

QSizeF PagePointSize(void* document, int page) {
    return Document(document)->pagePointSize(page);
}

// QtPdf 6.4 scales a clipped render by (clip - 1) / image size, so the clip is asked one pixel
// larger than the image for an exact scale.
QImage Render(void* document, int page, QSize pageSize, QRect band) {
    if (band.size() == pageSize) return Document(document)->render(page, pageSize);
    QPdfDocumentRenderOptions options;
    options.setScaledSize(pageSize);
    options.setScaledClipRect(QRect(band.topLeft(), band.size() + QSize(1, 1)));
    return Document(document)->render(page, band.size(), options);
}

constexpr vantrel::ui::PdfModuleCalls kCalls{vantrel::ui::kPdfModuleVersion, &Open, &Close,
                                             &PageCount, &PagePointSize, &Render};

}  // namespace

extern "C" Q_DECL_EXPORT const vantrel::ui::PdfModuleCalls* VantrelPdfModule() {
    return &kCalls;
}
