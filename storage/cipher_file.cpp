// Protected-file cipher on nettle's SHA-1 and RC4, streamed through a 64 KiB buffer: one
// keystream runs on across the blocks, memory stays flat, and a file takes a few system calls
// instead of one per 512 bytes. Files are read and written
// through plain descriptors so that creation can refuse links.
#include "storage/cipher_file.h"

#include <fcntl.h>
#include <nettle/arcfour.h>
#include <nettle/sha1.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace vantrel::storage {

namespace {

// One block is read, ciphered in place and written per round, so the memory used stays the same
// whatever the file size.
constexpr std::size_t kBlockSize = 64 * 1024;

// Each call starts a fresh keystream at its first byte. Every function builds its own context, so
// a file is always ciphered from offset 0.
arcfour_ctx Rc4With(const Rc4Key& key) {
    arcfour_ctx rc4;
    arcfour_set_key(&rc4, key.size(), key.data());
    return rc4;
}

// Builds the message "what 'path'", followed by ": " and strerror's text when error is nonzero; an
// error of 0 adds nothing.
std::string Describe(const char* what, const std::filesystem::path& path, int error) {
    std::string message = std::string(what) + " '" + path.string() + "'";
    if (error != 0) message += ": " + std::string(std::strerror(error));
    return message;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    // Owns the descriptor. A negative value means there is nothing to close.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failure of close (a late write error) can be reported.
    int Close() {
        // fd_ is set to -1 so that the destructor does not close the same descriptor a second
        // time.
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

int OpenSource(const std::filesystem::path& source) {
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError(Describe("cannot open for reading", source, errno));
    struct stat info {};
    // Only a regular file is accepted. A directory opens without error, so errno would not
    // describe it; EISDIR is chosen for the message instead.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        throw FileError(Describe("cannot open for reading", source, error));
    }
    return fd;
}

void WriteAll(int fd, const std::uint8_t* data, std::size_t size,
              const std::filesystem::path& name) {
    // write may take only part of the data, so the loop goes on until every byte is out. EINTR
    // retries; a zero-byte write is treated as a failure, which keeps the loop from running
    // forever.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw FileError(Describe("cannot write", name, errno));
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

}  // namespace

Rc4Key KeyFromPassword(std::u16string_view password) {
    std::vector<std::uint8_t> utf16le;
    utf16le.reserve(password.size() * 2);
    for (char16_t unit : password) {
        // Each UTF-16 unit is stored low byte first. For "ab" the bytes are 61 00 62 00, and with
        // a length of 2 only 61 00 is hashed.
        utf16le.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        utf16le.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    sha1_ctx sha;
    sha1_init(&sha);
    sha1_update(&sha, password.size(), utf16le.data());
    std::array<std::uint8_t, SHA1_DIGEST_SIZE> digest{};
    sha1_digest(&sha, digest.size(), digest.data());

    Rc4Key key{};
    // Takes 16 of SHA-1's 20 digest bytes.
    std::memcpy(key.data(), digest.data(), key.size());
    return key;
}

int CreateFileAnew(const std::filesystem::path& file, unsigned mode) {
    // unlink removes a link itself and never its target, and a missing name is fine. A directory
    // by that name (EISDIR, or EPERM under POSIX) is passed on, and the exclusive open below then
    // fails on it. If the name comes back between the two calls, O_EXCL and O_NOFOLLOW make the
    // open fail instead of following it. The mode is reduced by the umask.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT && errno != EISDIR && errno != EPERM) {
        throw FileError(Describe("cannot create", file, errno));
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          static_cast<mode_t>(mode));
    if (fd < 0) throw FileError(Describe("cannot create", file, errno));
    return fd;
}

void CipherFileWithKey(const std::filesystem::path& source,
                       const std::filesystem::path& destination, const Rc4Key& key) {
    // The source is opened first, so a source that cannot be read throws before the destination is
    // removed, and the destination stays untouched.
    Descriptor in(OpenSource(source));
    Descriptor out(CreateFileAnew(destination));

    // A single context runs across every block, so the stream matches one cipher pass over the
    // whole file.
    arcfour_ctx rc4 = Rc4With(key);
    std::vector<std::uint8_t> buffer(kBlockSize);
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileError(Describe("cannot read", source, errno));
        if (n == 0) break;
        arcfour_crypt(&rc4, static_cast<std::size_t>(n), buffer.data(), buffer.data());
        WriteAll(out.get(), buffer.data(), static_cast<std::size_t>(n), destination);
    }
    // close is checked because a delayed write error shows up there. If an exception leaves the
    // function earlier, the destructor closes the file without a report.
    if (out.Close() != 0) throw FileError(Describe("cannot write", destination, errno));
}

void CipherFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                std::u16string_view password, [[maybe_unused]] bool encipher) {
    // encipher is ignored, since RC4 XOR is its own inverse.
    CipherFileWithKey(source, destination, KeyFromPassword(password));
}

std::vector<std::uint8_t> DecipherHead(const std::filesystem::path& source,
                                       std::u16string_view password, std::size_t count) {
    Descriptor in(OpenSource(source));
    std::vector<std::uint8_t> head(count);
    std::size_t got = 0;
    // Reads until count bytes or the end of the file. A count of 0 gives an empty head.
    while (got < count) {
        const ssize_t n = ::read(in.get(), head.data() + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileError(Describe("cannot read", source, errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    arcfour_ctx rc4 = Rc4With(KeyFromPassword(password));
    // The keystream starts at offset 0, so these bytes equal the first bytes that CipherFile would
    // write.
    arcfour_crypt(&rc4, head.size(), head.data(), head.data());
    return head;
}

void CipherBytesInto(std::span<const std::uint8_t> bytes, int fd, const std::filesystem::path& name,
                     std::u16string_view password) {
    arcfour_ctx rc4 = Rc4With(KeyFromPassword(password));
    std::vector<std::uint8_t> buffer(kBlockSize);
    // The span is const, so each block is ciphered into the buffer rather than in place. The
    // descriptor stays open for the caller; empty bytes write nothing.
    for (std::size_t at = 0; at < bytes.size(); at += buffer.size()) {
        const std::size_t n = std::min(buffer.size(), bytes.size() - at);
        arcfour_crypt(&rc4, n, buffer.data(), bytes.data() + at);
        WriteAll(fd, buffer.data(), n, name);
    }
}

}  // namespace vantrel::storage
