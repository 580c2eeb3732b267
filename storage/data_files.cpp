// The table of protected data files, with the passwords from the generated build settings.
// Plain names are UTF-8 bytes so that one table serves Linux and Windows paths alike.
#include "storage/data_files.h"

#include <string>

#include "storage/passwords.h"

namespace vantrel::storage {

const std::array<DataFile, 7>& DataFiles() {
    static const std::array<DataFile, 7> files{{
        {"levels.dll", "levels.db", kPasswordDb},
        {"Eng.dll", "English.pdf", kPasswordEng},
        {"Deu.dll", "Deutsch.pdf", kPasswordDeu},
        {"Esp.dll", "Espa\xC3\xB1ol.pdf", kPasswordEsp},
        {"Fra.dll",
         "Fran\xC3\xA7"
         "ais.pdf",
         kPasswordFra},
        {"Ita.dll", "Italiano.pdf", kPasswordIta},
        {"Por.dll", "Portugu\xC3\xAAs.pdf", kPasswordPor},
    }};
    return files;
}

std::filesystem::path Utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace vantrel::storage
