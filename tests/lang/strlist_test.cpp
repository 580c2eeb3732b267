// The message table follows the active language, row by row.
#include "lang/strlist.h"

#include <gtest/gtest.h>

#include "lang/version.h"

namespace vantrel::lang {
namespace {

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
    EXPECT_EQ(StrList::MessageRows(0), german);  // German outside 1..6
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
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(StrList::Text(tc.language, tc.row), QString::fromUtf8(tc.text))
            << tc.language << "/" << tc.row;
    }
    EXPECT_TRUE(StrList::Text(2, 22).isEmpty());
    EXPECT_TRUE(StrList::Text(2, -1).isEmpty());
}

TEST(Languages, FixedIndexesAndHelpDocuments) {
    EXPECT_EQ(LanguageAt(1).listName, "DEUTSCH");
    EXPECT_EQ(LanguageAt(6).helpDocument, QString::fromUtf8("Portugu\u00eas.pdf"));
    EXPECT_EQ(LanguageAt(4).nativeName, QString::fromUtf8("Fran\u00e7ais"));
    EXPECT_EQ(LanguageAt(9).index, kGerman);
    for (int i = 1; i <= kLanguageCount; ++i) EXPECT_EQ(LanguageAt(i).index, i);
}

TEST(Version, TextOfTheReleaseVersion) {
    EXPECT_EQ(GetAppVersion(), (std::array<unsigned, 4>{1, 0, 0, 437}));
    EXPECT_EQ(VersionText(), "1.0.0, build 437");
    const struct {
        std::array<unsigned, 4> version;
        const char* text;
    } cases[] = {{{1, 0, 0, 0}, "1.0.0, build 0"},
                 {{1, 12, 0, 437}, "1.12.0, build 437"},
                 {{65535, 10, 200, 65535}, "65535.10.200, build 65535"}};
    for (const auto& c : cases) EXPECT_EQ(VersionText(c.version), c.text);
}

TEST(Version, RecordOfThisProgram) {
    const VersionRecord record = VersionRecord::Current();
    EXPECT_EQ(record.fileVersion, (std::array<unsigned, 4>{1, 0, 0, 437}));
    EXPECT_EQ(record.productVersion, (std::array<unsigned, 4>{1, 0, 0, 0}));
    EXPECT_EQ(record.FileVersion(), "1.0.0.437");
    EXPECT_EQ(record.strings.value("ProductVersion"), "1.0.0.0");
    EXPECT_EQ(record.strings.value("FileDescription"), "Vantrel");
    EXPECT_EQ(record.strings.value("ProductName"), "Vantrel");
    EXPECT_EQ(record.strings.value("LegalCopyright"), "Copyright 2026 the Vantrel developers");
    EXPECT_EQ(record.strings.value("License"), "GNU General Public License, version 3 or later");
    EXPECT_TRUE(VersionRecord{}.FileVersion().isEmpty());
}

}  // namespace
}  // namespace vantrel::lang
