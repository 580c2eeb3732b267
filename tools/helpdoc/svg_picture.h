// A picture inside a help document drawn from its SVG file onto whatever paints the page, so
// a PDF gets the picture's paths and text rather than a raster copy.
#pragma once

#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

namespace vantrel::helpdoc {

class SvgPicture : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int kObjectType = QTextFormat::UserObject + 1;

  using QObject::QObject;

  // The character format of a picture from `path`, laid out at `size`.
  static QTextCharFormat Format(const QString& path, const QSizeF& size);

  QSizeF intrinsicSize(QTextDocument* doc, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int position,
                  const QTextFormat& format) override;
};

}  // namespace vantrel::helpdoc
