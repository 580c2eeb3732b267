// Protected-file cipher on nettle's SHA-1 and RC4, streamed through a 512-byte buffer so that
// one keystream runs on across the blocks and memory stays flat.
#include "storage/cipher_file.h"

#include <nettle/arcfour.h>
#include <nettle/sha1.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace storage {

namespace {

constexpr std::size_t kBlockSize = 512;

std::string Describe(const char* what, const std::filesystem::path& path) {
    std::string message = std::string(what) + " '" + path.string() + "'";
    if (errno != 0) message += ": " + std::string(std::strerror(errno));
    return message;
}

std::ifstream OpenSource(const std::filesystem::path& source) {
    errno = 0;
    std::error_code ec;
    if (std::filesystem::is_directory(source, ec)) {
        errno = EISDIR;
        throw FileError(Describe("cannot open for reading", source));
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) throw FileError(Describe("cannot open for reading", source));
    return in;
}

std::ofstream CreateDestination(const std::filesystem::path& destination) {
    errno = 0;
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError(Describe("cannot create", destination));
    return out;
}

}  // namespace

Rc4Key KeyFromPassword(std::u16string_view password) {
    std::vector<std::uint8_t> utf16le;
    utf16le.reserve(password.size() * 2);
    for (char16_t unit : password) {
        utf16le.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        utf16le.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    sha1_ctx sha;
    sha1_init(&sha);
    sha1_update(&sha, password.size(), utf16le.data());
    std::array<std::uint8_t, SHA1_DIGEST_SIZE> digest{};
    sha1_digest(&sha, digest.size(), digest.data());

    Rc4Key key{};
    std::memcpy(key.data(), digest.data(), key.size());
    return key;
}

void CipherFileWithKey(const std::filesystem::path& source,
                       const std::filesystem::path& destination, const Rc4Key& key) {
    std::ifstream in = OpenSource(source);
    std::ofstream out = CreateDestination(destination);

    arcfour_ctx rc4;
    arcfour_set_key(&rc4, key.size(), key.data());
    std::array<std::uint8_t, kBlockSize> buffer{};
    for (;;) {
        errno = 0;
        in.read(reinterpret_cast<char*>(buffer.data()), buffer.size());
        const auto n = static_cast<std::size_t>(in.gcount());
        if (in.bad()) throw FileError(Describe("cannot read", source));
        if (n == 0) break;
        arcfour_crypt(&rc4, n, buffer.data(), buffer.data());
        out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(n));
        if (!out) throw FileError(Describe("cannot write", destination));
    }
    out.close();
    if (!out) throw FileError(Describe("cannot write", destination));
}

void CipherFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                std::u16string_view password, [[maybe_unused]] bool encipher) {
    CipherFileWithKey(source, destination, KeyFromPassword(password));
}

}  // namespace storage
