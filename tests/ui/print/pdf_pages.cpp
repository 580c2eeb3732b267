// The tools run as child processes; a missing tool fails the test with its name rather than
// passing on an empty reading.
#include "pdf_pages.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

namespace vantrel::testing {

namespace {

// Starts the tool and waits up to 60 seconds for it; a tool that cannot start, runs too long,
// crashes or exits with a non-zero code throws, and the message carries the program name, Qt's
// error string and the tool's standard error, so an absent tool shows up by name. Otherwise the
// whole standard output is returned.
QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        throw std::runtime_error((program + " failed: " + process.errorString() + " " +
                                  QString::fromLocal8Bit(process.readAllStandardError()))
                                     .toStdString());
    }
    return process.readAllStandardOutput();
}

}  // namespace

QStringList PdfPageTexts(const QString& pdf) {
    // With "-" as the output file, pdftotext writes to standard output, and a form feed ends each
    // page, so splitting on it gives one piece per page in order.
    QStringList pages =
        QString::fromUtf8(Run("pdftotext", {"-layout", pdf, "-"})).split(QChar('\f'));
    // The form feed after the last page leaves a blank piece behind. For example, "a\fb\f" splits
    // into "a", "b" and "", which becomes two pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

std::vector<PdfWord> PdfWords(const QString& pdf, int page) {
    // "-f" and "-l" set to the same number limit the output to that one page. "-bbox" writes XHTML
    // with a word element for each word.
    const QString xhtml = QString::fromUtf8(Run(
        "pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf,
                      "-"}));
    // Matches only word elements whose attributes come in the order xMin, yMin, xMax, yMax.
    // Capture 5 is the text between the tags. The expression is static, so it is compiled once.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

// "-singlefile" makes pdftoppm write prefix.png with no page-number suffix. The image must be
// loaded before return, because the temporary folder and the file go when `folder` is destroyed.
QImage PdfPageImage(const QString& pdf, int page, int dpi) {
    QTemporaryDir folder;
    const QString prefix = QDir(folder.path()).filePath("page");
    Run("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                     QString::number(page), "-singlefile", "-png", pdf, prefix});
    QImage image(prefix + ".png");
    // A null image means the PNG is missing or unreadable. Converting to RGB32 gives callers one
    // known pixel format.
    if (image.isNull()) throw std::runtime_error("pdftoppm wrote no picture");
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace vantrel::testing
