// File work of start-up and exit. Paths are built once at start; the exit uses the same ones
// even if the current folder changed meanwhile. Nothing here follows a link it did not expect:
// the work folder is checked without following one, and its files are created anew.
#include "work_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/game_folder.h"
#include "storage/data_files.h"
#include "storage/game_db.h"

namespace vantrel::app {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Cause(int error) { return std::strerror(error); }

[[noreturn]] void Refuse(const fs::path& work, const std::string& why) {
    throw WorkFolderRefused("The game's work folder " + Quoted(work) + " " + why +
                            ", so the game will not keep your data there.\n\nRemove or rename " +
                            Quoted(work) + " and start the game again. No file was changed.");
}

// True when the file is a game database that opens with its tables and passes the check.
bool IsSoundGameDatabase(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return false;
    try {
        storage::GameDb db(file);
        db.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Moves a damaged leftover next to "levels.dll" under a name of its own, never over a file.
fs::path SetAside(const WorkPaths& paths) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "levels.db.damaged-";
        name += std::to_string(seconds);
        if (attempt > 0) name += '-' + std::to_string(attempt);
        const fs::path target = paths.current / name;
        if (::renameat2(AT_FDCWD, paths.plainDb.c_str(), AT_FDCWD, target.c_str(),
                        RENAME_NOREPLACE) == 0) {
            return target;
        }
        if (errno != EEXIST) {
            throw storage::FileError("cannot move the damaged " + Quoted(paths.plainDb) + ": " +
                                     Cause(errno));
        }
    }
    throw storage::FileError("cannot move the damaged " + Quoted(paths.plainDb));
}

// A journal left beside an old database would be rolled into the fresh one.
void RemoveJournals(const WorkPaths& paths) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const fs::path journal = paths.plainDb.string() + suffix;
        if (::unlink(journal.c_str()) != 0 && errno != ENOENT) {
            throw storage::FileError("cannot remove " + Quoted(journal) + ": " + Cause(errno));
        }
    }
}

bool DeciphersIntoAPdf(const fs::path& source, std::u16string_view password) {
    const std::vector<std::uint8_t> head = storage::DecipherHead(source, password, 5);
    return head.size() == 5 && std::memcmp(head.data(), "%PDF-", 5) == 0;
}

// The file that "levels.dll" names: itself, or the end of its link.
fs::path ProtectedTarget(const fs::path& protectedDb) {
    std::error_code ec;
    if (!fs::is_symlink(protectedDb, ec)) return protectedDb;
    const fs::path target = fs::weakly_canonical(protectedDb, ec);
    if (ec) throw storage::FileError("cannot follow " + Quoted(protectedDb) + ": " + ec.message());
    return target;
}

// The bytes of a database header: a leftover with fewer was cut off while being written.
constexpr std::uintmax_t kHeaderBytes = 100;

bool IsPartialDecipher(const WorkPaths& paths) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(paths.plainDb, ec);
    if (ec) return false;
    const std::uintmax_t whole = fs::file_size(paths.protectedDb, ec);
    return size < kHeaderBytes || (!ec && size < whole);
}

// "levels.dll." and the six letters or digits mkostemp puts in place of XXXXXX.
bool IsExitTemporaryName(const std::string& name) {
    constexpr std::string_view kStem = "levels.dll.";
    if (name.size() != kStem.size() + 6 || !name.starts_with(kStem)) return false;
    for (std::size_t i = kStem.size(); i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename stands; only its durability is left to the system
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

WorkPaths WorkPaths::At(const fs::path& current) {
    const fs::path work = current / "&";
    return {current, work, current / "levels.dll", work / "levels.db"};
}

void MakeWorkFolder(const WorkPaths& paths) {
    if (::mkdir(paths.work.c_str(), 0700) != 0 && errno != EEXIST) {
        throw storage::FileError("cannot create the work folder " + Quoted(paths.work) + ": " +
                                 Cause(errno));
    }
    struct stat entry {};
    if (::lstat(paths.work.c_str(), &entry) == 0) {
        if (S_ISLNK(entry.st_mode)) Refuse(paths.work, "is a link");
        if (!S_ISDIR(entry.st_mode)) Refuse(paths.work, "is not a folder");
    }
    // Opened without following a link, in case one took the folder's place since.
    const int fd = ::open(paths.work.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENOTDIR) Refuse(paths.work, "is not a real folder");
        throw storage::FileError("cannot open the work folder " + Quoted(paths.work) + ": " +
                                 Cause(errno));
    }
    struct stat info {};
    const bool statted = ::fstat(fd, &info) == 0;
    const int error = errno;
    if (statted && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
        ::fchmod(fd, 0700);  // a folder of ours that others may read becomes private
    }
    ::close(fd);
    if (!statted) {
        throw storage::FileError("cannot read the work folder " + Quoted(paths.work) + ": " +
                                 Cause(error));
    }
    if (info.st_uid != ::geteuid()) Refuse(paths.work, "belongs to another user");
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) Refuse(paths.work, "can be written by others");
}

PreparedDatabase PrepareDatabase(const WorkPaths& paths) {
    PreparedDatabase prepared;
    if (IsSoundGameDatabase(paths.plainDb)) {
        prepared.keptLeftover = true;
        return prepared;
    }
    std::error_code ec;
    const fs::file_status leftover = fs::symlink_status(paths.plainDb, ec);
    if (fs::is_regular_file(leftover) && !IsPartialDecipher(paths)) {
        prepared.setAsideAs = SetAside(paths);
    }
    RemoveJournals(paths);
    const storage::DataFile& db = storage::DatabaseFile();
    storage::CipherFile(paths.protectedDb, paths.plainDb, db.password, false);
    return prepared;
}

std::vector<std::size_t> CheckHelpDocuments(const WorkPaths& paths,
                                            const std::function<bool(std::string_view)>& missing) {
    std::vector<std::size_t> sound;
    for (std::size_t i = 1; i < storage::DataFiles().size(); ++i) {
        const storage::DataFile& file = storage::DataFiles()[i];
        const fs::path source = paths.current / storage::Utf8Path(file.protectedName);
        // A damaged document is as good as a missing one.
        if (fs::is_regular_file(source) && DeciphersIntoAPdf(source, file.password)) {
            sound.push_back(i);
        } else if (!missing(file.protectedName)) {
            break;
        }
    }
    return sound;
}

void DecipherHelpDocuments(const WorkPaths& paths, const std::vector<std::size_t>& sound) {
    for (const std::size_t i : sound) {
        const storage::DataFile& file = storage::DataFiles().at(i);
        storage::CipherFile(paths.current / storage::Utf8Path(file.protectedName),
                            paths.work / storage::Utf8Path(file.plainName), file.password, false);
    }
}

void RemoveExitLeftovers(const WorkPaths& paths, std::chrono::system_clock::time_point lockedAt) {
    const auto locked = std::chrono::duration_cast<std::chrono::nanoseconds>(
        lockedAt.time_since_epoch());
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::directory_iterator it(paths.current, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsExitTemporaryName(it->path().filename().string())) continue;
        struct stat info {};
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
    const fs::path target = ProtectedTarget(paths.protectedDb);
    struct stat info {};
    const mode_t mode = ::stat(target.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644;
    // An unpredictable name, created exclusively: a planted file or link is never written.
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        throw storage::FileError("cannot create a temporary file beside " + Quoted(target) + ": " +
                                 Cause(errno));
    }
    bool open = true;
    try {
        storage::CipherBytesInto(plain, fd, temporary, storage::DatabaseFile().password);
        if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
            throw storage::FileError("cannot write " + Quoted(temporary) + ": " + Cause(errno));
        }
        open = false;
        if (::close(fd) != 0) {
            throw storage::FileError("cannot write " + Quoted(temporary) + ": " + Cause(errno));
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            throw storage::FileError("cannot replace " + Quoted(target) + ": " + Cause(errno));
        }
    } catch (...) {
        if (open) ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(target.parent_path());
}

void ProtectDatabase(const WorkPaths& paths) {
    std::ifstream in(paths.plainDb, std::ios::binary);
    if (!in) {
        throw storage::FileError("cannot open for reading " + Quoted(paths.plainDb) + ": " +
                                 Cause(errno));
    }
    const std::vector<std::uint8_t> plain{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    if (in.bad()) throw storage::FileError("cannot read " + Quoted(paths.plainDb));
    ProtectDatabase(paths, plain);
}

void DeleteWorkFolder(const WorkPaths& paths) {
    std::error_code ignored;
    fs::remove_all(paths.work, ignored);
}

}  // namespace vantrel::app
