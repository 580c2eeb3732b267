// The exit's write of "levels.dll". The file is reached through a descriptor of its folder, so a
// link planted in its place since the start is seen (fstatat without following) and never
// written through; the temporary file is created in that folder exclusively, without following
// a link, and renamed over the file within it.
#include "app/levels_dll.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "app/game_folder.h"
#include "app/work_folder.h"
#include "storage/data_files.h"

namespace vantrel::app {

namespace fs = std::filesystem;

namespace {

// IsOwnTemporaryOf expects exactly this many letters after the stem, so both sides depend on this
// one value.
constexpr std::size_t kRandomLetters = 6;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Cause(int error) { return std::strerror(error); }

// Closes a folder descriptor when it goes out of scope.
class Folder {
public:
    // O_NOFOLLOW makes the open fail when the folder's own name is a link, so a folder swapped for
    // a link is refused, not followed.
    explicit Folder(const fs::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {
        if (fd_ < 0) {
            throw storage::FileError("cannot open the folder " + Quoted(folder) + ": " +
                                     Cause(errno));
        }
    }
    ~Folder() { ::close(fd_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The folder opened is the one CheckGameFolder looked at by name.
void CheckOpenedFolder(const Folder& opened, const fs::path& folder) {
    // The check goes by name; matching the device and inode of the name with those of the
    // descriptor shows that the folder checked is the one held open, not one put in its place in
    // between.
    CheckGameFolder(folder);
    struct stat byName {};
    struct stat byDescriptor {};
    if (::stat(folder.c_str(), &byName) != 0 || ::fstat(opened.fd(), &byDescriptor) != 0 ||
        byName.st_dev != byDescriptor.st_dev || byName.st_ino != byDescriptor.st_ino) {
        throw storage::FileError("the folder " + Quoted(folder) +
                                 " changed while it was checked; nothing was written");
    }
}

// The file to write now: where "levels.dll" led at start, if it still leads there.
fs::path TargetNow(const WorkPaths& paths) {
    std::error_code ec;
    // While levels.dll is not a link, or cannot be looked at, it is written in place; a link is
    // resolved again and must still reach the target recorded at start, and an unresolvable one
    // gives an empty path and a refusal.
    if (!fs::is_symlink(paths.protectedDb, ec)) return paths.protectedDb;
    const fs::path now = ResolveProtectedTarget(paths.protectedDb);
    if (now.empty() || now != paths.protectedTarget) {
        throw storage::FileError(Quoted(paths.protectedDb) + " no longer leads to " +
                                 Quoted(paths.protectedTarget) +
                                 " as it did at start, so nothing was written through it");
    }
    return now;
}

// Creates the game's own temporary file for `name` in the folder; returns its descriptor.
int CreateOwnTemporary(const Folder& folder, const fs::path& name, std::string& temporary) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    // sizeof counts the terminating null, hence - 2: indices 0 to 61 over the 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = OwnTemporaryStem(name);
        for (std::size_t i = 0; i < kRandomLetters; ++i) temporary += kLetters[pick(random)];
        const int fd = ::openat(folder.fd(), temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name already taken is retried; any other failure returns -1 with errno set for
        // the caller's message, as do 100 taken names in a row.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void WriteInto(int fd, const std::string& shown, std::span<const std::uint8_t> plain,
               mode_t mode) {
    // The bytes are enciphered with the database file's password straight into the descriptor;
    // fchmod gives the temporary the mode of the file it replaces, and fsync puts its data on disk
    // before the rename makes it the file.
    storage::CipherBytesInto(plain, fd, shown, storage::DatabaseFile().password);
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        throw storage::FileError("cannot write " + Quoted(shown) + ": " + Cause(errno));
    }
}

}  // namespace

std::string OwnTemporaryStem(const fs::path& file) {
    // For "levels.dll" the stem is ".vantrel-temp.levels.dll.", and six letters follow it.
    return ".vantrel-temp." + file.filename().string() + ".";
}

bool IsOwnTemporaryOf(const std::string& name, const fs::path& file) {
    const std::string stem = OwnTemporaryStem(file);
    // The stem plus exactly six letters or digits, e.g. ".vantrel-temp.levels.dll.aB3xY9", is one
    // of the game's own; any other length or character is not.
    if (name.size() != stem.size() + kRandomLetters || !name.starts_with(stem)) return false;
    for (std::size_t i = stem.size(); i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

fs::path ResolveProtectedTarget(const fs::path& protectedDb) {
    std::error_code ec;
    if (!fs::is_symlink(protectedDb, ec)) return protectedDb;
    // canonical fails on a link whose end does not exist, giving the empty path that TargetNow
    // refuses and CheckProtectedLink skips.
    fs::path target = fs::canonical(protectedDb, ec);
    return ec ? fs::path() : target;
}

void CheckProtectedLink(const WorkPaths& paths) {
    std::error_code ec;
    // Only a link with a known target is checked, and then the folder it leads to, since the exit
    // writes there; the refusal is reworded to name the link and a way to replace it with the
    // file.
    if (!fs::is_symlink(paths.protectedDb, ec) || paths.protectedTarget.empty()) return;
    try {
        CheckGameFolder(paths.protectedTarget.parent_path());
    } catch (const GameFolderRefused& refused) {
        throw GameFolderRefused(
            Quoted(paths.protectedDb) + " is a link to " + Quoted(paths.protectedTarget) +
            ", where the game writes your progress when it ends.\n\n" + refused.what() +
            "\n\nOr put the file itself in the game folder instead of the link: cp "
            "--remove-destination " +
            Quoted(paths.protectedTarget) + " " + Quoted(paths.protectedDb));
    }
}

void RemoveExitLeftovers(const WorkPaths& paths, std::chrono::system_clock::time_point lockedAt) {
    const auto locked =
        std::chrono::duration_cast<std::chrono::nanoseconds>(lockedAt.time_since_epoch());
    std::vector<fs::path> leftovers;
    std::error_code ec;
    // Candidates are gathered first and removed after the walk, so the folder is not changed while
    // it is iterated; a failed unlink is left as it is.
    for (fs::directory_iterator it(paths.current, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsOwnTemporaryOf(it->path().filename().string(), paths.protectedDb)) continue;
        struct stat info {};
        // Only regular files of this user with the own temporary name are touched, and only those
        // last changed before the lock was taken.
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid()) {
            continue;
        }
        const auto modified = std::chrono::seconds(info.st_mtim.tv_sec) +
                              std::chrono::nanoseconds(info.st_mtim.tv_nsec);
        if (modified < locked) leftovers.push_back(it->path());
    }
    for (const fs::path& leftover : leftovers) ::unlink(leftover.c_str());
}

void ProtectDatabase(const WorkPaths& paths, std::span<const std::uint8_t> plain) {
    CheckGameFolder(paths.current);
    const fs::path target = TargetNow(paths);
    const Folder folder(target.parent_path());
    // Only when levels.dll leads elsewhere is that other folder checked and matched against the
    // descriptor just opened; the game folder was checked above.
    if (target != paths.protectedDb) CheckOpenedFolder(folder, target.parent_path());
    const std::string name = target.filename().string();
    struct stat info {};
    mode_t mode = 0644;
    // An existing regular file keeps its permission bits; with no file, or something else under
    // the name, the new one gets 0644. A link under levels.dll's own name is not followed:
    // renameat replaces the link entry itself.
    if (::fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode) && target != paths.protectedDb) {
            throw storage::FileError(Quoted(target) +
                                     " became a link while the game ran; nothing was written");
        }
        if (S_ISREG(info.st_mode)) mode = info.st_mode & 07777;
    }
    std::string temporary;
    const int fd = CreateOwnTemporary(folder, target, temporary);
    const fs::path shown = target.parent_path() / temporary;
    if (fd < 0) {
        throw storage::FileError("cannot create a temporary file beside " + Quoted(target) + ": " +
                                 Cause(errno));
    }
    // open tracks whether the descriptor still needs closing on a throw, so a failed close is
    // never followed by a second one.
    bool open = true;
    try {
        WriteInto(fd, shown.string(), plain, mode);
        open = false;
        if (::close(fd) != 0) {
            throw storage::FileError("cannot write " + Quoted(shown) + ": " + Cause(errno));
        }
        if (::renameat(folder.fd(), temporary.c_str(), folder.fd(), name.c_str()) != 0) {
            throw storage::FileError("cannot replace " + Quoted(target) + ": " + Cause(errno));
        }
    } catch (...) {
        if (open) ::close(fd);
        ::unlinkat(folder.fd(), temporary.c_str(), 0);
        throw;
    }
    ::fsync(folder.fd());  // the rename stands; a failure leaves only its durability open
}

void ProtectDatabase(const WorkPaths& paths) {
    std::ifstream in(paths.plainDb, std::ios::binary);
    if (!in) {
        throw storage::FileError("cannot open for reading " + Quoted(paths.plainDb) + ": " +
                                 Cause(errno));
    }
    const std::vector<std::uint8_t> plain{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // bad() marks a read error; reaching the end of the file sets only eof and fail, the normal
    // way out of the read.
    if (in.bad()) throw storage::FileError("cannot read " + Quoted(paths.plainDb));
    ProtectDatabase(paths, plain);
}

}  // namespace vantrel::app
