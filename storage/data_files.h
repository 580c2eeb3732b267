// The seven protected data files in the order they are deciphered at start: the protected name
// next to the program, the plain name in the work folder and the file's password.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace vantrel::storage {

struct DataFile {
    std::string_view protectedName;
    std::string_view plainName;  // UTF-8: "Español.pdf", "Français.pdf", "Português.pdf"
    std::u16string_view password;
};

// [0] is the game database; [1..6] are the help documents, English first.
const std::array<DataFile, 7>& DataFiles();

inline const DataFile& DatabaseFile() {
    return DataFiles()[0];
}

// A path from UTF-8 text on every platform.
std::filesystem::path Utf8Path(std::string_view text);

}  // namespace vantrel::storage
