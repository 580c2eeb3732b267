// The picture's file and size travel in its character format; nothing is kept in between.
#include "svg_picture.h"

#include <QSvgRenderer>

namespace vantrel::helpdoc {

namespace {
constexpr int kPath = QTextFormat::UserProperty + 1;
constexpr int kSize = QTextFormat::UserProperty + 2;
}  // namespace

QTextCharFormat SvgPicture::Format(const QString& path, const QSizeF& size) {
  QTextCharFormat format;
  format.setObjectType(kObjectType);
  format.setProperty(kPath, path);
  format.setProperty(kSize, size);
  return format;
}

QSizeF SvgPicture::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  return format.property(kSize).toSizeF();
}

void SvgPicture::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                            const QTextFormat& format) {
  QSvgRenderer renderer(format.stringProperty(kPath));
  renderer.render(painter, rect);
}

}  // namespace vantrel::helpdoc
