// Help source to PDF: QTextDocument lays the HTML out on A4 pages and
// QPdfWriter records them; QTextDocument::print adds the page numbers.
#include "help_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>

namespace vantrel::helpdoc {
namespace {

// SVG sizes are design pixels at 96 dpi; this scale rasterises them at 300 dpi on paper.
constexpr qreal kPictureScale = 300.0 / 96.0;
constexpr int kPdfResolution = 1200;

bool readUtf8(const QString& path, QString* text, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return false;
  }
  *text = QString::fromUtf8(file.readAll());
  return true;
}

bool renderSvg(const QString& path, QImage* image, QString* error) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
    *error = QStringLiteral("not a usable SVG picture: %1").arg(path);
    return false;
  }
  const QSize size = renderer.defaultSize() * kPictureScale;
  QImage rendered(size, QImage::Format_ARGB32_Premultiplied);
  rendered.fill(Qt::transparent);
  QPainter painter(&rendered);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  // The ratio keeps the picture at its design size in the layout.
  rendered.setDevicePixelRatio(kPictureScale);
  *image = rendered;
  return true;
}

bool addPictures(QTextDocument& doc, const QString& html, const QDir& base, QString* error) {
  for (const QString& src : referencedPictures(html)) {
    QImage image;
    if (!renderSvg(base.filePath(src), &image, error)) {
      return false;
    }
    doc.addResource(QTextDocument::ImageResource, QUrl(src), image);
  }
  return true;
}

}  // namespace

QStringList referencedPictures(const QString& html) {
  static const QRegularExpression imgSrc(
      QStringLiteral(R"re(<img\b[^>]*\bsrc\s*=\s*"([^"]+)")re"),
      QRegularExpression::CaseInsensitiveOption);
  QStringList pictures;
  for (auto it = imgSrc.globalMatch(html); it.hasNext();) {
    const QString src = it.next().captured(1);
    if (!pictures.contains(src)) {
      pictures << src;
    }
  }
  return pictures;
}

bool writeHelpPdf(const HelpSource& source, const QString& pdfPath, QString* error) {
  QString html;
  if (!readUtf8(source.htmlPath, &html, error)) {
    return false;
  }
  QString style;
  if (!source.stylePath.isEmpty() && !readUtf8(source.stylePath, &style, error)) {
    return false;
  }

  QTextDocument doc;
  doc.setDefaultFont(QFont(source.fontFamily, 10));
  doc.setDefaultStyleSheet(style);
  if (!addPictures(doc, html, QFileInfo(source.htmlPath).absoluteDir(), error)) {
    return false;
  }
  doc.setHtml(html);

  QPdfWriter writer(pdfPath);
  writer.setResolution(kPdfResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter));
  writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
  writer.setCreator(QStringLiteral("Vantrel"));
  doc.print(&writer);
  if (!QFileInfo(pdfPath).isFile() || QFileInfo(pdfPath).size() == 0) {
    *error = QStringLiteral("no PDF written to %1").arg(pdfPath);
    return false;
  }
  return true;
}

}  // namespace vantrel::helpdoc
