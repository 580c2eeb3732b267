// The protected files the build wrote into the distribution folder decipher into a game
// database and, when the help documents are part of the build, into the six PDFs.
#include <string_view>

#include "makedata_support.h"

namespace {

using storage_test::ReadBytes;
using storage_test::TempFolder;

TEST(DistFiles, LevelsDllIsAGameDatabase) {
    const std::filesystem::path dist(VANTREL_DIST_DIR);
    ASSERT_TRUE(std::filesystem::exists(dist / "levels.dll"));
    TempFolder work;
    makedata_test::ExpectGameDatabase(
        makedata_test::Decipher(dist / "levels.dll", vantrel::storage::DatabaseFile(), work));
}

TEST(DistFiles, HelpFilesAreTheBuiltPdfs) {
    const std::string_view pdfDir(VANTREL_BUILT_HELP_PDF_DIR);
    if (pdfDir.empty()) GTEST_SKIP() << "the help documents are not part of this build";
    const std::filesystem::path dist(VANTREL_DIST_DIR);
    const auto& files = vantrel::storage::DataFiles();
    for (std::size_t i = 1; i < files.size(); ++i) {
        SCOPED_TRACE(std::string(files[i].protectedName));
        TempFolder work;
        const auto plain =
            makedata_test::Decipher(dist / std::string(files[i].protectedName), files[i], work);
        const std::string bytes = ReadBytes(plain);
        EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
        EXPECT_EQ(bytes, ReadBytes(std::filesystem::path(std::string(pdfDir)) /
                                   vantrel::storage::Utf8Path(files[i].plainName)));
    }
}

}  // namespace
