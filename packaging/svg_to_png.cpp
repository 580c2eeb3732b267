// vantrel_svg_to_png: renders the application icon into the PNG sizes of the icon theme.
// Usage: vantrel_svg_to_png SOURCE.svg SIZE OUTPUT.png
// Runs headless (QT_QPA_PLATFORM=offscreen) at build time; exits non-zero on any failure.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = app.arguments();
  bool sizeOk = false;
  const int size = args.size() == 4 ? args[2].toInt(&sizeOk) : 0;
  if (!sizeOk || size < 1 || size > 4096) {
    err << "usage: vantrel_svg_to_png SOURCE.svg SIZE OUTPUT.png\n";
    return 2;
  }
  QSvgRenderer svg(args[1]);
  if (!svg.isValid()) {
    err << "vantrel_svg_to_png: cannot read " << args[1] << "\n";
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
  painter.end();
  if (!image.save(args[3], "PNG")) {
    err << "vantrel_svg_to_png: cannot write " << args[3] << "\n";
    return 1;
  }
  return 0;
}
