// The six help documents as the help viewer will meet them: real PDFs that
// QtPdf opens, more than one page, in their own language with accents intact.
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct HelpCase {
  const char* code;
  const char* file;
  std::vector<const char*> words;  // UTF-8; each carries a letter outside ASCII
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.file; }

QString allText(QPdfDocument& doc) {
  QString text;
  for (int page = 0; page < doc.pageCount(); ++page) {
    text += doc.getAllText(page).text() + QLatin1Char('\n');
  }
  return text;
}

class HelpPdf : public ::testing::TestWithParam<HelpCase> {
 protected:
  QString path() const { return QStringLiteral(VANTREL_HELP_PDF_DIR "/") + QString::fromUtf8(GetParam().file); }
};

TEST_P(HelpPdf, IsAPdfFile) {
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path().toStdString();
  EXPECT_EQ(file.read(5), QByteArray("%PDF-"));
}

TEST_P(HelpPdf, OpensWithSeveralPagesInItsLanguage) {
  QPdfDocument doc;
  ASSERT_EQ(doc.load(path()), QPdfDocument::Error::None) << path().toStdString();
  EXPECT_GT(doc.pageCount(), 1);
  const QString text = allText(doc);
  for (const char* word : GetParam().words) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << "missing word: " << word;
  }
}

// Pictures are drawn as shapes and text, not as raster images or glyph outlines: the clock
// of the window picture is text besides the body's mention of it, and the file stays small
// enough to load at once.
TEST_P(HelpPdf, PicturesStayVectorsAndTextSoTheFileStaysSmall) {
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path().toStdString();
  const QByteArray bytes = file.readAll();
  EXPECT_LE(bytes.size(), 150 * 1024);
  EXPECT_FALSE(bytes.contains("/Subtype /Image"));
  QPdfDocument doc;
  ASSERT_EQ(doc.load(path()), QPdfDocument::Error::None);
  EXPECT_EQ(allText(doc).count(QStringLiteral("00h 05m 10s")), 2);
}

// The about box's licence line is explained in every language. The name may wrap anywhere.
TEST_P(HelpPdf, NamesTheLicence) {
  QPdfDocument doc;
  ASSERT_EQ(doc.load(path()), QPdfDocument::Error::None) << path().toStdString();
  const QString text = allText(doc).simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("GNU General Public License, version 3 or later")));
}

// Printing is explained in every language: its key, the dialog's button and the limit of a set.
TEST_P(HelpPdf, ExplainsPrinting) {
  const std::map<std::string, std::vector<const char*>> words = {
      {"de", {"Drucken", "Strg+P", "Drucken …", "Nummer 2000"}},
      {"en", {"Printing", "Ctrl+P", "Print …", "number 2000"}},
      {"es", {"Imprimir", "Ctrl+P", "Imprimir …", "número 2000"}},
      {"fr", {"Imprimer", "Ctrl+P", "Imprimer …", "numéro 2000"}},
      {"it", {"Stampare", "Ctrl+P", "Stampa …", "numero 2000"}},
      {"pt", {"Imprimir", "Ctrl+P", "Imprimir …", "número 2000"}},
  };
  QPdfDocument doc;
  ASSERT_EQ(doc.load(path()), QPdfDocument::Error::None) << path().toStdString();
  const QString text = allText(doc).simplified();
  for (const char* word : words.at(GetParam().code)) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << "missing: " << word;
  }
}

// Taking moves back, the pause and the kept game each have their section, with every key the
// window gives them, written as the document's key table writes it.
TEST_P(HelpPdf, ExplainsUndoThePauseAndKeptGames) {
  const std::map<std::string, std::vector<const char*>> words = {
    {"de", {"Züge zurücknehmen", "Strg+Z", "Strg+Y", "Strg+Umschalt+Z", "Pause", "F4",
            "Verlassene Spiele"}},
    {"en", {"Taking moves back", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Pause", "F4",
            "Games you leave"}},
    {"es", {"Deshacer jugadas", "Ctrl+Z", "Ctrl+Y", "Ctrl+Mayús+Z", "Pausa", "F4",
            "Partidas que deja"}},
    {"fr", {"Annuler des coups", "Ctrl+Z", "Ctrl+Y", "Ctrl+Maj+Z", "Pause", "F4",
            "Parties quittées"}},
    {"it", {"Annullare mosse", "Ctrl+Z", "Ctrl+Y", "Ctrl+Maiusc+Z", "Pausa", "F4",
            "Partite lasciate"}},
    {"pt", {"Anular jogadas", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Pausa", "F4",
            "Jogos que deixa"}},
  };
  QPdfDocument doc;
  ASSERT_EQ(doc.load(path()), QPdfDocument::Error::None) << path().toStdString();
  const QString text = allText(doc).simplified();
  for (const char* word : words.at(GetParam().code)) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << "missing: " << word;
  }
}

// Each document names its own language's words for the game and keeps ñ, ç, ê, ü, ã.
INSTANTIATE_TEST_SUITE_P(
    Languages, HelpPdf,
    ::testing::Values(HelpCase{"de", "Deutsch.pdf", {"Rätsel", "Schaltfläche", "Glückwunsch"}},
                      HelpCase{"en", "English.pdf", {"Español", "Português", "Français"}},
                      HelpCase{"es", "Español.pdf", {"número", "pequeños", "Sugerencias"}},
                      HelpCase{"fr", "Français.pdf", {"Français", "être", "numérique"}},
                      HelpCase{"it", "Italiano.pdf", {"perché", "più", "già"}},
                      HelpCase{"pt", "Português.pdf", {"não", "números", "Sugestões"}}),
    [](const auto& info) { return std::string(info.param.code); });

TEST(HelpLogo, IsATransparentPictureWideEnoughForTheFooter) {
  const QImage logo(QStringLiteral(VANTREL_LOGO));
  ASSERT_FALSE(logo.isNull()) << VANTREL_LOGO;
  EXPECT_TRUE(logo.hasAlphaChannel());
  EXPECT_GE(logo.width(), 2 * logo.height());
}

}  // namespace
