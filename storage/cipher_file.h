// The protected-file cipher: a protected file is its plain file XORed with the RC4 keystream of
// a key made from the file's password. Enciphering and deciphering are the same transformation.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vantrel::storage {

// A file could not be opened, created, read or written; the message names the path.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Rc4Key = std::array<std::uint8_t, 16>;

// The first 16 bytes of SHA-1 over the first L bytes of the password's UTF-16LE form, L being
// its length in UTF-16 units: a 51-character password contributes only 25.5 characters.
Rc4Key KeyFromPassword(std::u16string_view password);

// Streams source through one RC4 keystream into destination. The source is opened first; the
// destination is then created anew: whatever has its name (a file or a link) is removed, and the
// new file is created exclusively, so no link is ever followed. Memory use does not depend on
// the file size.
void CipherFileWithKey(const std::filesystem::path& source,
                       const std::filesystem::path& destination, const Rc4Key& key);

// encipher only names the direction; both produce the same bytes.
void CipherFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                std::u16string_view password, bool encipher);

// The first `count` bytes of a protected file deciphered (fewer when the file is shorter), so a
// file's kind can be told without writing it out. Throws FileError naming the path.
std::vector<std::uint8_t> DecipherHead(const std::filesystem::path& source,
                                       std::u16string_view password, std::size_t count);

// Ciphers bytes held in memory into a file the caller opened (and created as it needed);
// `name` is the path for messages.
void CipherBytesInto(std::span<const std::uint8_t> bytes, int fd, const std::filesystem::path& name,
                     std::u16string_view password);

// Creates `file` exclusively without following a link, after removing whatever has its name.
// Returns the open descriptor; throws FileError naming the path.
int CreateFileAnew(const std::filesystem::path& file, unsigned mode = 0666);

}  // namespace vantrel::storage
