// The picture's file and size travel in its character format; nothing is kept in between.
// The picture's shapes go through QSvgRenderer, but its texts are drawn here as text: drawn by
// the renderer they would reach the PDF as glyph outlines, several times larger.
#include "svg_picture.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <vector>

namespace vantrel::helpdoc {

namespace {

// Property ids in Qt's user range, so they cannot clash with the format's own properties. Format
// writes them, and intrinsicSize and drawObject read them back.
constexpr int kPath = QTextFormat::UserProperty + 1;
constexpr int kSize = QTextFormat::UserProperty + 2;

// One <text> of our artwork: never inside a transformed group, one line, no spans.
struct SvgText {
  // In the picture's viewBox units. drawTexts scales it into the rectangle being painted.
  QPointF at;
  QString family;
  qreal size = 0;
  bool bold = false;
  QColor fill;
  QString anchor;
  QString text;
};

// Visits every element at any depth. readNextStartElement turns false at each end tag, and the
// `!atEnd()` half keeps the loop going until the document ends or the reader stops on an error.
std::vector<SvgText> readTexts(const QByteArray& svg) {
  std::vector<SvgText> texts;
  QXmlStreamReader xml(svg);
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (!xml.isStartElement() || xml.name() != QLatin1String("text")) {
      continue;
    }
    const QXmlStreamAttributes a = xml.attributes();
    SvgText text;
    text.at = QPointF(a.value("x").toDouble(), a.value("y").toDouble());
    text.family = a.value("font-family").toString();
    text.size = a.value("font-size").toDouble();
    // Only the word "bold" counts, so a numeric weight such as 700 draws a regular font.
    text.bold = a.value("font-weight") == QLatin1String("bold");
    text.fill = QColor(a.value("fill").toString());
    text.anchor = a.value("text-anchor").toString();
    // Reads up to the closing tag, so the loop goes on after this text element.
    text.text = xml.readElementText();
    texts.push_back(text);
  }
  return texts;
}

// The lazy `.*?` removes each text element on its own, not everything from the first opening tag
// to the last closing one. The `\b` keeps tags that merely begin with "text" (such as textPath)
// from matching.
QByteArray withoutTexts(QByteArray svg) {
  static const QRegularExpression text(QStringLiteral("<text\\b[^>]*>.*?</text>"),
                                       QRegularExpression::DotMatchesEverythingOption);
  return QString::fromUtf8(svg).remove(text).toUtf8();
}

void drawTexts(QPainter& painter, const std::vector<SvgText>& texts, const QRectF& rect,
               const QSizeF& viewBox) {
  // The whole picture is scaled by width. For example, with a viewBox 400 wide drawn into 200
  // pixels, the scale is 0.5, so font-size 13 gives qRound(6.5) = 7 pixels.
  const qreal scale = rect.width() / viewBox.width();
  for (const SvgText& text : texts) {
    QFont font(text.family);
    font.setPixelSize(qRound(text.size * scale));
    font.setBold(text.bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    // Measured against the painter's device, so the width matches the resolution the text is
    // actually drawn at, whether on a screen or in a PDF.
    const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(text.text);
    QPointF at = rect.topLeft() + text.at * scale;
    // drawText starts at the left end of the baseline, and SVG's y is already the baseline, so
    // only x moves. For example, a middle-anchored text 40 wide at x 100 starts at 80.
    if (text.anchor == QLatin1String("middle")) at.rx() -= width / 2;
    if (text.anchor == QLatin1String("end")) at.rx() -= width;
    painter.setFont(font);
    painter.setPen(text.fill);
    painter.drawText(at, text.text);
  }
}

}  // namespace

// A document draws the object only where a handler for kObjectType is registered with its layout.
QTextCharFormat SvgPicture::Format(const QString& path, const QSizeF& size) {
  QTextCharFormat format;
  format.setObjectType(kObjectType);
  format.setProperty(kPath, path);
  format.setProperty(kSize, size);
  return format;
}

// The laid-out size comes from the format alone; the SVG file is not opened for layout.
QSizeF SvgPicture::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  return format.property(kSize).toSizeF();
}

// The file is read again on every paint. If it cannot be opened, nothing is drawn, but
// intrinsicSize still keeps the space.
void SvgPicture::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                            const QTextFormat& format) {
  QFile file(format.stringProperty(kPath));
  if (!file.open(QIODevice::ReadOnly)) {
    return;
  }
  const QByteArray svg = file.readAll();
  // The shapes go to the renderer without their texts; the texts are read from the unstripped
  // bytes below. Shapes are drawn first, so the text lies on top.
  QSvgRenderer shapes(withoutTexts(svg));
  shapes.render(painter, rect);
  // drawTexts changes the font, pen and hints; restoring them leaves the document's own painting
  // as it was.
  painter->save();
  painter->setRenderHint(QPainter::TextAntialiasing);
  drawTexts(*painter, readTexts(svg), rect, shapes.viewBoxF().size());
  painter->restore();
}

}  // namespace vantrel::helpdoc
