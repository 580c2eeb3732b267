// The help viewer's reading of PDF files lives in a module of its own, the only code that links
// Qt's PDF library: it is loaded when the player first opens the help, so the game starts and
// plays without that library in memory. This is the table of calls both sides share.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace vantrel::ui {

struct PdfModuleCalls {
    int version;  // kPdfModuleVersion; a module of another build is refused
    // An open document, or null when the file is no readable PDF with pages.
    void* (*open)(const QString& path);
    void (*close)(void* document);
    int (*pageCount)(void* document);
    QSizeF (*pagePointSize)(void* document, int page);
    // The part `band` of the page rendered at `pageSize` device pixels; null on failure.
    QImage (*render)(void* document, int page, QSize pageSize, QRect band);
};

inline constexpr int kPdfModuleVersion = 1;

}  // namespace vantrel::ui

extern "C" const vantrel::ui::PdfModuleCalls* VantrelPdfModule();
