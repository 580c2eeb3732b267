// Reading printed PDF files back as a person would check them: the text of each page
// (pdftotext), each word with its place in points (pdftotext -bbox) and each page as a picture
// (pdftoppm). The tools come from poppler-utils.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace vantrel::testing {

struct PdfWord {
    QString text;
    QRectF box;  // points from the page's top-left corner
};

// The plain text of every page, in page order.
QStringList PdfPageTexts(const QString& pdf);
// The words of page `page` (1-based) with their boxes.
std::vector<PdfWord> PdfWords(const QString& pdf, int page);
// Page `page` (1-based) rendered at `dpi`, in colour.
QImage PdfPageImage(const QString& pdf, int page, int dpi);

}  // namespace vantrel::testing
