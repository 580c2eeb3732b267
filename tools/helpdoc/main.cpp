// vantrel_helpdoc: builds one help PDF at build time.
// Usage: vantrel_helpdoc --font-dir DIR [--style CSS] SOURCE.html OUTPUT.pdf
// Runs headless (QT_QPA_PLATFORM=offscreen); exits non-zero on any missing input.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

#include "help_document.h"

namespace {

// Our own copy of DejaVu Sans, so accents render whatever fontconfig offers.
QString registerFonts(const QString& dir) {
  // Tries all four faces. A face that fails to load is skipped, and the family name comes from the
  // first face that loads, so the result is empty only when none load.
  QString family;
  const QStringList faces{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                          "DejaVuSans-BoldOblique.ttf"};
  for (const QString& face : faces) {
    const int id = QFontDatabase::addApplicationFont(QDir(dir).filePath(face));
    if (id >= 0 && family.isEmpty()) {
      family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
  }
  return family;
}

}  // namespace

// Exits with 2 on wrong usage, with 1 when no font loads or the PDF cannot be written, and with 0
// on success.
int main(int argc, char* argv[]) {
  // The Gui application must exist before fonts can be registered or pages painted.
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Builds a Vantrel help PDF."));
  const QCommandLineOption fontDir(QStringLiteral("font-dir"),
                                   QStringLiteral("Folder holding DejaVuSans.ttf."),
                                   QStringLiteral("dir"));
  const QCommandLineOption style(QStringLiteral("style"), QStringLiteral("CSS for all pages."),
                                 QStringLiteral("css"));
  parser.addOption(fontDir);
  parser.addOption(style);
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("Help source (HTML)."));
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("PDF to write."));
  parser.process(app);

  const QStringList args = parser.positionalArguments();
  // --font-dir is required. When --style is left out, value() is empty, which HelpSource takes to
  // mean no CSS.
  if (args.size() != 2 || !parser.isSet(fontDir)) {
    err << "usage: vantrel_helpdoc --font-dir DIR [--style CSS] SOURCE.html OUTPUT.pdf\n";
    return 2;
  }
  const QString family = registerFonts(parser.value(fontDir));
  if (family.isEmpty()) {
    err << "no DejaVu Sans font in " << parser.value(fontDir) << "\n";
    return 1;
  }

  QString error;
  const vantrel::helpdoc::HelpSource source{args[0], parser.value(style), family};
  if (!vantrel::helpdoc::writeHelpPdf(source, args[1], &error)) {
    err << "vantrel_helpdoc: " << error << "\n";
    // The output path is removed on failure, so a failed run leaves no PDF there for the build to
    // pick up.
    QFile::remove(args[1]);
    return 1;
  }
  return 0;
}
