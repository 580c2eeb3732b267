// The message table follows the active language, row by row.
#include "lang/strlist.h"

#include <gtest/gtest.h>

namespace vantrel::lang {
namespace {

// Languages run from 1 to kLanguageCount, and rows from 0 to kMessageRows - 1.
TEST(StrList, EveryRowOfEveryLanguageHasText) {
    for (int language = 1; language <= kLanguageCount; ++language) {
        for (int row = 0; row < kMessageRows; ++row) {
            EXPECT_FALSE(StrList::Text(language, row).isEmpty()) << language << "/" << row;
        }
    }
}

TEST(StrList, MessageRowsAreWholeLanguages) {
    const QStringList german = StrList::MessageRows(kGerman);
    const QStringList english = StrList::MessageRows(kEnglish);
    ASSERT_EQ(german.size(), kMessageRows);
    EXPECT_EQ(german[kMsgFilled], QString::fromUtf8("Gef\u00fcllt:"));
    EXPECT_EQ(english[kMsgDeadEnd], "Your move may lead to a dead end.");
    // Language 0 returns German's rows, so an index outside the range does not give an empty
    // table.
    EXPECT_EQ(StrList::MessageRows(0), german);  // German outside 1..6
    // A StrList built from a list of rows indexes those rows by the kMsg constants.
    EXPECT_EQ(StrList(english)[kMsgSum], "sum:");
}

TEST(StrList, TextsKeepTheirExactCharacters) {
    const struct {
        int language, row;
        const char* text;
    } cases[] = {
        {4, kMsgTotalSolved, "Total r\u00e9solu\u00a0:"},  // a no-break space before the colon
        {3, kMsgUpdateNow, "\u00bfActualizar ahora?"},
        {6, kMsgNoNewVersion, "N\u00e3o h\u00e1 nova vers\u00e3o."},
        {5, kMsgNewVersion, "\u00c8 disponibile una nuova versione."},
        {1, kMsgVersion, "Ausf\u00fchrung"},
        {2, kMsgVantrel, "Vantrel"},
        {4, kMsgLevelExtreme, "Extr\u00eame"},
        {1, kMsgLevelDifficult, "Schwierig"},
        {4, kMsgPrintLevel, "Niveau\u00a0:"},  // a no-break space before the colon
        {3, kMsgPuzzleHeading, "%1, n.\u00ba %2"},
        {6, kMsgSolutionsHeading, "Solu\u00e7\u00f5es"},
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(StrList::Text(tc.language, tc.row), QString::fromUtf8(tc.text))
            << tc.language << "/" << tc.row;
    }
    // Rows outside 0..kMessageRows - 1 give an empty text.
    EXPECT_TRUE(StrList::Text(2, kMessageRows).isEmpty());
    EXPECT_TRUE(StrList::Text(2, -1).isEmpty());
}

TEST(Languages, FixedIndexesAndHelpDocuments) {
    EXPECT_EQ(LanguageAt(1).listName, "DEUTSCH");
    EXPECT_EQ(LanguageAt(6).helpDocument, QString::fromUtf8("Portugu\u00eas.pdf"));
    EXPECT_EQ(LanguageAt(4).nativeName, QString::fromUtf8("Fran\u00e7ais"));
    // Index 9 lies outside the languages and gives German's entry.
    EXPECT_EQ(LanguageAt(9).index, kGerman);
    // Each index from 1 to kLanguageCount maps back to itself, so the entries are stored in index
    // order.
    for (int i = 1; i <= kLanguageCount; ++i) EXPECT_EQ(LanguageAt(i).index, i);
}

}  // namespace
}  // namespace vantrel::lang
