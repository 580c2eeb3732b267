// PdfDocument: one open PDF file, read through the PDF module (pdf_module.h), which is loaded
// from the folder "pdf" beside the program the first time a document is opened, then kept.
#pragma once

#include <QImage>
#include <QStringList>
#include <memory>

#include "ui/help/pdf_module.h"

namespace vantrel::ui {

class PdfDocument {
public:
    // Null when the module cannot be loaded or the file is no readable PDF with pages.
    static std::unique_ptr<PdfDocument> Open(const QString& path);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    int pageCount() const;
    QSizeF pagePointSize(int page) const;
    // Safe on another thread than the one that opened the document, one call at a time.
    QImage Render(int page, QSize pageSize, QRect band) const;

    // The module's file name, and the folders it is looked for in (the program's "pdf").
    static QString ModuleFileName();
    static QStringList& ModuleFolders();
    // Why the module could not be loaded, if it could not.
    static QString ModuleProblem();

private:
    PdfDocument(const PdfModuleCalls& calls, void* document) : calls_(calls), document_(document) {}

    const PdfModuleCalls& calls_;
    void* document_;
};

}  // namespace vantrel::ui
