// Turns one help source (HTML with SVG pictures) into a paginated A4 PDF.
// Pictures are drawn into the PDF as vector graphics, so they stay crisp at any
// zoom and the PDF needs nothing at run time.
#pragma once

#include <QString>
#include <QStringList>

namespace vantrel::helpdoc {

struct HelpSource {
  QString htmlPath;   // UTF-8 HTML; picture paths are relative to its folder
  QString stylePath;  // optional CSS applied before the HTML, empty for none
  QString fontFamily; // body font family, already registered
};

// Picture paths named by <img src="..."> in the HTML, in order of appearance.
QStringList referencedPictures(const QString& html);

// Writes the PDF; on failure returns false and says why in *error.
bool writeHelpPdf(const HelpSource& source, const QString& pdfPath, QString* error);

}  // namespace vantrel::helpdoc
