// A library that loaded stays loaded: QLibrary never unloads it here, so the second opening pays
// nothing. A missing or foreign module reads like a missing document: the viewer says so.
#include "ui/help/pdf_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace vantrel::ui {

namespace {

QString g_problem;

const PdfModuleCalls* LoadModule() {
    static const PdfModuleCalls* calls = nullptr;
    static QStringList loadedFrom;
    if (calls && loadedFrom == PdfDocument::ModuleFolders()) return calls;
    calls = nullptr;
    loadedFrom = PdfDocument::ModuleFolders();
    QStringList problems;
    for (const QString& folder : PdfDocument::ModuleFolders()) {
        QLibrary library(QDir(folder).filePath(PdfDocument::ModuleFileName()));
        using Entry = const PdfModuleCalls* (*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve("VantrelPdfModule"));
        if (!entry) {
            problems << library.errorString();
            continue;
        }
        const PdfModuleCalls* found = entry();
        if (found && found->version == kPdfModuleVersion) {
            calls = found;
            g_problem.clear();
            return calls;
        }
        problems << library.fileName() + ": another version";
    }
    g_problem = problems.isEmpty() ? PdfDocument::ModuleFileName() : problems.join("; ");
    return nullptr;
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
