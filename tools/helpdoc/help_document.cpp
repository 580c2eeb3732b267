// Help source to PDF: QTextDocument lays the HTML out on A4 pages, we keep
// headings with their text, and QPdfWriter records the pages with a footer.
// Pictures stay vector drawings: a raster copy would make each PDF several
// times larger than its text and fonts together.
#include "help_document.h"

#include "svg_picture.h"

#include <QAbstractTextDocumentLayout>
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
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

namespace vantrel::helpdoc {
namespace {

constexpr int kPdfResolution = 1200;
// Layout units are 96-dpi pixels. A4 is 793.7 x 1122.5; 20 mm margins are 75.6.
constexpr qreal kLayoutDpi = 96.0;
constexpr QSizeF kA4(793.7, 1122.5);
constexpr qreal kMargin = 75.6;
constexpr qreal kFooter = 28.0;  // room under the body for the page number
constexpr QRectF kBody(kMargin, kMargin, kA4.width() - 2 * kMargin,
                       kA4.height() - 2 * kMargin - kFooter);

bool readUtf8(const QString& path, QString* text, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return false;
  }
  *text = QString::fromUtf8(file.readAll());
  return true;
}

// Turns every <img> into an SVG object of the size the image had: design pixels at 96 dpi,
// times `scale` for the layout's device.
bool usePicturesAsVectors(QTextDocument& doc, const QDir& base, qreal scale, QString* error) {
  doc.documentLayout()->registerHandler(SvgPicture::kObjectType, new SvgPicture(&doc));
  std::vector<std::pair<int, QTextCharFormat>> pictures;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) {
        continue;
      }
      const QTextImageFormat image = fragment.charFormat().toImageFormat();
      const QString path = base.filePath(image.name());
      QSvgRenderer renderer(path);
      if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        *error = QStringLiteral("not a usable SVG picture: %1").arg(path);
        return false;
      }
      QTextCharFormat object = SvgPicture::Format(path, QSizeF(renderer.defaultSize()) * scale);
      object.setVerticalAlignment(image.verticalAlignment());
      for (int i = 0; i < fragment.length(); ++i) {
        pictures.emplace_back(fragment.position() + i, object);
      }
    }
  }
  for (const auto& [position, object] : pictures) {
    QTextCursor cursor(&doc);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(object);
  }
  return true;
}

int pageOf(qreal y, qreal pageHeight) {
  return int(y / pageHeight);
}

// Top of whatever follows a block: the next block's first line, or the table that starts there.
qreal topOfNext(const QTextDocument& doc, const QTextBlock& block) {
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::NextBlock);
  if (QTextTable* table = cursor.currentTable()) {
    return doc.documentLayout()->frameBoundingRect(table).top();
  }
  // A block's first line may sit on a later page than the block itself.
  const QTextBlock next = cursor.block();
  const qreal firstLine = next.layout()->lineCount() > 0 ? next.layout()->lineAt(0).y() : 0;
  return doc.documentLayout()->blockBoundingRect(next).top() + firstLine;
}

void startNewPage(const QTextBlock& block) {
  QTextBlockFormat format;
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextCursor(block).mergeBlockFormat(format);
}

// Finds one heading stranded at the foot of a page, or one top-level table
// (a picture beside its text) cut by a page end, and starts it on a new page.
bool moveOneOrphanToNextPage(QTextDocument& doc) {
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  const qreal pageHeight = doc.pageSize().height();
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    const QRectF box = layout->frameBoundingRect(frame);
    if (table && pageOf(box.top(), pageHeight) != pageOf(box.bottom() - 1, pageHeight) &&
        table->format().pageBreakPolicy() == QTextFormat::PageBreak_Auto) {
      // A heading right above the table goes along with it.
      const QTextBlock before = doc.findBlock(table->firstPosition() - 1);
      if (before.blockFormat().headingLevel() > 0 &&
          before.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto) {
        startNewPage(before);
        return true;
      }
      QTextTableFormat format = table->format();
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      table->setFormat(format);
      return true;
    }
  }
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0 || !block.next().isValid() ||
        block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto) {
      continue;
    }
    const qreal top = layout->blockBoundingRect(block).top();
    if (pageOf(topOfNext(doc, block), pageHeight) > pageOf(top, pageHeight)) {
      startNewPage(block);
      return true;
    }
  }
  return false;
}

// Each move can shift later pages, so look again from the top after every one.
void keepHeadingsAndPicturesWhole(QTextDocument& doc) {
  for (int moves = 0; moves < 100 && moveOneOrphanToNextPage(doc); ++moves) {
  }
}

qreal deviceScale(const QPaintDevice& device) {
  return device.logicalDpiX() / kLayoutDpi;
}

void drawFooter(QPainter& painter, QFont font, const QString& title, int page, int pageCount) {
  const QRectF footer(kBody.left(), kBody.bottom() + kFooter / 2, kBody.width(), kFooter / 2);
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(QColor(96, 96, 96));
  painter.drawLine(footer.topLeft() - QPointF(0, 4), footer.topRight() - QPointF(0, 4));
  painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, title);
  painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1 / %2").arg(page).arg(pageCount));
}

bool printPages(QTextDocument& doc, QPdfWriter& writer) {
  QPainter painter;
  if (!painter.begin(&writer)) {
    return false;
  }
  const qreal scale = deviceScale(writer);
  const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
  const int pageCount = doc.pageCount();
  const qreal pageHeight = doc.pageSize().height();
  for (int page = 0; page < pageCount; ++page) {
    if (page > 0 && !writer.newPage()) {
      return false;
    }
    painter.save();
    painter.translate(kBody.left() * scale, kBody.top() * scale - page * pageHeight);
    doc.drawContents(&painter, QRectF(0, page * pageHeight, doc.pageSize().width(), pageHeight));
    painter.restore();
    painter.save();
    painter.scale(scale, scale);
    drawFooter(painter, doc.defaultFont(), title, page + 1, pageCount);
    painter.restore();
  }
  return painter.end();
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
  QFont font(source.fontFamily, 10);
  // Without shaping DejaVu sets no "ff"/"fl" ligatures, so text copied or searched
  // in the PDF reads as typed.
  font.setStyleStrategy(QFont::PreferNoShaping);
  doc.setDefaultFont(font);
  doc.setDefaultStyleSheet(style);
  doc.setDocumentMargin(0);
  doc.setHtml(html);

  QPdfWriter writer(pdfPath);
  writer.setResolution(kPdfResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  // Laying out at the PDF's own resolution keeps text and floating pictures
  // where the page shows them.
  doc.documentLayout()->setPaintDevice(&writer);
  if (!usePicturesAsVectors(doc, QFileInfo(source.htmlPath).absoluteDir(), deviceScale(writer),
                            error)) {
    return false;
  }
  doc.setPageSize(kBody.size() * deviceScale(writer));
  keepHeadingsAndPicturesWhole(doc);
  writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
  writer.setCreator(QStringLiteral("Vantrel"));
  if (!printPages(doc, writer)) {
    *error = QStringLiteral("cannot write %1").arg(pdfPath);
    return false;
  }
  return true;
}

}  // namespace vantrel::helpdoc
