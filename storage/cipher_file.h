// The protected-file cipher: a protected file is its plain file XORed with the RC4 keystream of
// a key made from the file's password. Enciphering and deciphering are the same transformation.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace storage {

// A file could not be opened, created, read or written; the message names the path.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Rc4Key = std::array<std::uint8_t, 16>;

// The first 16 bytes of SHA-1 over the first L bytes of the password's UTF-16LE form, L being
// its length in UTF-16 units: a 51-character password contributes only 25.5 characters.
Rc4Key KeyFromPassword(std::u16string_view password);

// Streams source through one RC4 keystream into destination, created or truncated. Both files
// are opened before any byte is written; memory use does not depend on the file size.
void CipherFileWithKey(const std::filesystem::path& source,
                       const std::filesystem::path& destination, const Rc4Key& key);

// encipher only names the direction; both produce the same bytes.
void CipherFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                std::u16string_view password, bool encipher);

}  // namespace storage
