// The table of protected files and the seven built-in passwords. Checks compare keys and
// booleans only, so no failure message ever prints a password.
#include "storage/data_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "storage/cipher_file.h"

namespace {

// Pairs of protected and plain names in the order DataFiles returns them; accented plain names are
// written as UTF-8 byte escapes.
TEST(DataFiles, NamesInStartUpOrder) {
    const char* expected[][2] = {
        {"levels.dll", "levels.db"},
        {"Eng.dll", "English.pdf"},
        {"Deu.dll", "Deutsch.pdf"},
        {"Esp.dll", "Espa\xC3\xB1ol.pdf"},
        {"Fra.dll",
         "Fran\xC3\xA7"
         "ais.pdf"},
        {"Ita.dll", "Italiano.pdf"},
        {"Por.dll", "Portugu\xC3\xAAs.pdf"},
    };
    const auto& files = vantrel::storage::DataFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].protectedName, expected[i][0]);
        EXPECT_EQ(files[i].plainName, expected[i][1]);
    }
    // Utf8Path must decode the char string as UTF-8, so the two-byte escape becomes the single
    // character ñ.
    EXPECT_TRUE(vantrel::storage::Utf8Path("Espa\xC3\xB1ol.pdf").u8string() == u8"Español.pdf");
}

TEST(DataFiles, PasswordsAre51PrintableCharactersWithDistinctKeys) {
    std::set<vantrel::storage::Rc4Key> keys;
    std::set<std::u16string> heads;
    for (const vantrel::storage::DataFile& file : vantrel::storage::DataFiles()) {
        SCOPED_TRACE(std::string(file.protectedName));
        EXPECT_TRUE(file.password.size() == 51);
        bool printable = true;
        // Space itself fails the check, because only characters above space up to '~' count.
        for (char16_t c : file.password) printable = printable && c > u' ' && c <= u'~';
        EXPECT_TRUE(printable);
        // Distinct 25-character heads matter because only those characters and one byte of the
        // 26th reach the key; seven distinct keys show that no two files share a key.
        heads.insert(std::u16string(file.password.substr(0, 25)));
        keys.insert(vantrel::storage::KeyFromPassword(file.password));
    }
    EXPECT_TRUE(heads.size() == 7);
    EXPECT_TRUE(keys.size() == 7);
}

}  // namespace
