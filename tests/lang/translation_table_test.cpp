// The translation tables: the file format, and the shipped tables of every window.
#include "lang/translation_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "lang/strlist.h"

namespace vantrel::lang {
namespace {

TEST(TranslationTable, ParsesSectionsKeysRowsAndEmptyCells) {
    const TranslationTable table = TranslationTable::Parse(
        "# comment\r\n"
        "caption\tForm\tDe\tEn\tEs\tFr\tIt\tPt\r\n"
        "hint\tButton\tHinweis\t\tpista\n"
        "\n"
        "font\tpnl??\tSegoe UI\tTahoma\n"
        "list\tStrList/1\teins\tone\n"
        "list\tStrList/0\tnull\tzero\n");
    ASSERT_EQ(table.entries().size(), 5u);
    const TranslationEntry* caption = table.Find(Section::Caption, "Form");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Cell(kGerman), "De");
    EXPECT_EQ(caption->Cell(6), "Pt");  // no carriage return left on the last cell
    EXPECT_EQ(caption->Cell(0), "");
    EXPECT_EQ(caption->Cell(7), "");
    const TranslationEntry* hint = table.Find(Section::Hint, "Button");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->Cell(kEnglish), "");  // an empty cell keeps the value
    EXPECT_EQ(hint->Cell(3), "pista");
    EXPECT_EQ(hint->Cell(4), "");  // missing trailing cells are empty
    EXPECT_EQ(table.Find(Section::Caption, "Button"), nullptr);
    EXPECT_EQ(table.List("StrList", kEnglish), (QStringList{"zero", "one"}));
    EXPECT_EQ(table.List("StrList", 5), (QStringList{"", ""}));
    EXPECT_EQ(table.Find(Section::List, "StrList", 1)->Cell(kGerman), "eins");
}

TEST(TranslationTable, RefusesDamagedLines) {
    const char* const damaged[] = {
        "label\tForm\tDe",                     // unknown section
        "caption",                             // no key
        "caption\t\tDe",                       // empty key
        "list\tStrList\tDe",                   // a list entry without a row
        "list\tStrList/x\tDe",                 // a row that is no number
        "list\tStrList/-1\tDe",                // a negative row
        "list\t/0\tDe",                        // a row of no list
        "list\tStrList/111111112\tDe",         // a row far beyond the table's one line
        "list\tStrList/0\tDe\nlist\tStrList/2\tDe",  // beyond its two lines
        "caption\tForm\t1\t2\t3\t4\t5\t6\t7",  // a seventh language
        "hint\tForm\tDe\nhint\tForm\tEn",      // an entry given twice
    };
    for (const char* text : damaged) {
        EXPECT_THROW(TranslationTable::Parse(text), std::runtime_error) << text;
    }
    EXPECT_THROW(TranslationTable::Get("no_such_window"), std::runtime_error);
}

// Every shipped table loads, and the entries that name a text fill all six languages, except
// where a language keeps the current value on purpose.
TEST(TranslationTable, ShippedTablesAreComplete) {
    const struct {
        const char* table;
        int entries;
    } tables[] = {{"form_vantrel", 35}, {"strlist", 188}, {"about_box", 10}, {"view_pdf", 14}};
    for (const auto& t : tables) {
        const TranslationTable& table = TranslationTable::Get(t.table);
        EXPECT_EQ(static_cast<int>(table.entries().size()), t.entries) << t.table;
        for (const TranslationEntry& entry : table.entries()) {
            if (entry.section == Section::Font) {
                EXPECT_FALSE(entry.Cell(kGerman).isEmpty())
                    << t.table << " " << qPrintable(entry.key);
                EXPECT_FALSE(entry.Cell(kEnglish).isEmpty())
                    << t.table << " " << qPrintable(entry.key);
                continue;
            }
            if (entry.section == Section::Hint && entry.key == "FormVantrel") continue;
            for (int language = 1; language <= kLanguageCount; ++language) {
                EXPECT_FALSE(entry.Cell(language).isEmpty())
                    << t.table << " " << qPrintable(entry.key) << " " << language;
            }
        }
    }
}

TEST(TranslationTable, CellsKeepTheirExactCharacters) {
    const struct {
        const char* table;
        Section section;
        const char* key;
        int row;
        int language;
        const char* text;
    } cases[] = {
        {"form_vantrel", Section::Hint, "ActionUpdate", -1, 6, "procurar actualiza\u00e7\u00f5es"},
        {"form_vantrel", Section::Hint, "ActionRestart", -1, 1, "starten Sie das R\u00e4tsel neu"},
        {"form_vantrel", Section::Hint, "ActionPrint", -1, 1, "R\u00e4tsel drucken"},
        {"form_vantrel", Section::Hint, "ActSpanish", -1, 1, "Espa\u00f1ol"},  // native names
        {"form_vantrel", Section::Hint, "ActFrench", -1, 6, "Fran\u00e7ais"},
        {"form_vantrel", Section::Hint, "FormVantrel", -1, 3, ""},
        {"form_vantrel", Section::Caption, "ActionChecked", -1, 6, "Sugest\u00f5es"},
        {"form_vantrel", Section::Font, "pnl??", -1, 3, ""},
        {"form_vantrel", Section::Font, "WebUpdateWizard", -1, 1, "Verdana"},
        {"about_box", Section::Caption, "AboutBox", -1, 4, "\u00c0 propos ..."},
        {"about_box", Section::List, "StrList", 0, 3, "Versi\u00f3n"},
        {"about_box", Section::Font, "AboutBox", -1, 6, "MS Sans Serif"},
        {"about_box", Section::Font, "AboutBox", -1, 5, ""},
        {"view_pdf", Section::List, "rgDisplay", 2, 2, "Continuous Top/Bottom"},
        {"view_pdf", Section::Caption, "lblZoom", -1, 4, "Zoom AVANT / Zoom ARRI\u00c8RE"},
        {"view_pdf", Section::Font, "AdvPDFViewer", -1, 2, "Tahoma"},
    };
    for (const auto& c : cases) {
        const TranslationEntry* entry =
            TranslationTable::Get(c.table).Find(c.section, c.key, c.row);
        ASSERT_NE(entry, nullptr) << c.table << " " << c.key;
        EXPECT_EQ(entry->Cell(c.language), QString::fromUtf8(c.text)) << c.table << " " << c.key;
    }
}

TEST(StrList, RowsSetOnlyByNonEmptyTexts) {
    StrList list(QStringList{"Ausf\u00fchrung"});
    list.setRow(0, "Version");
    list.setRow(0, "");  // a missing translation keeps the row
    list.setRow(2, "two");
    list.setRow(-1, "none");
    EXPECT_EQ(list[0], "Version");
    EXPECT_EQ(list[1], "");
    EXPECT_EQ(list[2], "two");
    EXPECT_EQ(list[3], "");
    EXPECT_EQ(list.count(), 3);
}

}  // namespace
}  // namespace vantrel::lang
