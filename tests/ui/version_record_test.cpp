// The program's version record and the version text the caption shows, from the build's project
// version.
#include "ui/version_record.h"

#include <gtest/gtest.h>

namespace vantrel::ui {
namespace {

// Versions are read as four parts, and the text joins the first three with points and gives the
// fourth after ", build".
TEST(Version, TextOfTheReleaseVersion) {
    EXPECT_EQ(GetAppVersion(), (std::array<unsigned, 4>{1, 0, 0, 437}));
    EXPECT_EQ(VersionText(), "1.0.0, build 437");
    // Each case is a version and its expected text; for example, {1, 12, 0, 437} gives "1.12.0,
    // build 437", and 65535 in any part is written out in full.
    const struct {
        std::array<unsigned, 4> version;
        const char* text;
    } cases[] = {{{1, 0, 0, 0}, "1.0.0, build 0"},
                 {{1, 12, 0, 437}, "1.12.0, build 437"},
                 {{65535, 10, 200, 65535}, "65535.10.200, build 65535"}};
    for (const auto& c : cases) EXPECT_EQ(VersionText(c.version), c.text);
}

// The file version carries build 437, while the product version's fourth part is 0; FileVersion
// joins all four parts with points.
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
}  // namespace vantrel::ui
