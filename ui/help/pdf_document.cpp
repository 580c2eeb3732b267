// A missing or foreign module reads like a missing document: the viewer says so.
#include "ui/help/pdf_document.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/module_loader.h"

namespace vantrel::ui {

namespace {

// The reason the last attempt to load the module failed, read by ModuleProblem; it is cleared once
// a table of the expected version has been obtained.
QString g_problem;

const PdfModuleCalls* LoadModule() {
    static const PdfModuleCalls* calls = nullptr;
    static QStringList loadedFrom;
    // The table is reused only while the folder list is the one it was loaded from. ModuleFolders
    // hands out a writable list, so changing it makes the next Open resolve the module again. A
    // failed load leaves calls null, so every Open retries.
    if (calls && loadedFrom == PdfDocument::ModuleFolders()) return calls;
    loadedFrom = PdfDocument::ModuleFolders();
    using Entry = const PdfModuleCalls* (*)();
    const auto entry = reinterpret_cast<Entry>(ResolveModule(
        loadedFrom, PdfDocument::ModuleFileName(), "VantrelPdfModule", &g_problem));
    calls = entry ? entry() : nullptr;
    // A table from another build is dropped as if no module had been found, so no call is made
    // through a layout that may differ.
    if (calls && calls->version != kPdfModuleVersion) {
        calls = nullptr;
        g_problem = PdfDocument::ModuleFileName() + ": another version";
    }
    if (calls) g_problem.clear();
    return calls;
}

}  // namespace

QString PdfDocument::ModuleFileName() {
    return QStringLiteral("libvantrel_pdf.so");
}

QStringList& PdfDocument::ModuleFolders() {
    static QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath("pdf")};
    return folders;
}

QString PdfDocument::ModuleProblem() {
    return g_problem;
}

std::unique_ptr<PdfDocument> PdfDocument::Open(const QString& path) {
    const PdfModuleCalls* calls = LoadModule();
    if (!calls) return nullptr;
    void* document = calls->open(path);
    if (!document) return nullptr;
    // The document keeps a reference to the module's table, not a copy, and closes through it on
    // destruction.
    return std::unique_ptr<PdfDocument>(new PdfDocument(*calls, document));
}

PdfDocument::~PdfDocument() {
    calls_.close(document_);
}

int PdfDocument::pageCount() const {
    return calls_.pageCount(document_);
}

QSizeF PdfDocument::pagePointSize(int page) const {
    return calls_.pagePointSize(document_, page);
}

QImage PdfDocument::Render(int page, QSize pageSize, QRect band) const {
    return calls_.render(document_, page, pageSize, band);
}

}  // namespace vantrel::ui
