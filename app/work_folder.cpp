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

// True when SQLite finds the file a sound game database; opening it runs the schema steps it
// lacks. A sound file that cannot be opened now (no space, read-only, newer) passes its exception
// on: it is not set aside.
bool LeftoverIsSound(const fs::path& file) {
    try {
        storage::GameDb db(file);
        db.Close();
        return true;
    } catch (const storage::NotAGameDatabase&) {
        return false;
    }
}

// Moves an unsound leftover next to "levels.dll" under a name of its own, never over a file.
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

// Deciphers "levels.dll" into the game's own temporary file in "&", flushed: renamed, it is a
// whole "levels.db". On failure the temporary file goes.
void DecipherWhole(const WorkPaths& paths, const fs::path& temporary) {
    try {
        storage::CipherFile(paths.protectedDb, temporary, storage::DatabaseFile().password, false);
        const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) {
            const int error = errno;
            if (fd >= 0) ::close(fd);
            throw storage::FileError("cannot write " + Quoted(temporary) + ": " + Cause(error));
        }
        ::close(fd);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

}  // namespace

WorkPaths WorkPaths::At(const fs::path& current) {
    const fs::path work = current / "&";
    WorkPaths paths{current, work, current / "levels.dll", work / "levels.db", {}};
    paths.protectedTarget = ResolveProtectedTarget(paths.protectedDb);
    return paths;
}

bool MakeWorkFolder(const WorkPaths& paths) {
    const bool made = ::mkdir(paths.work.c_str(), 0700) == 0;
    if (!made && errno != EEXIST) {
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
    return made;
}

PreparedDatabase PrepareDatabase(const WorkPaths& paths) {
    PreparedDatabase prepared;
    // A start that died while deciphering left only this file of the game's own: it goes.
    const fs::path temporary = paths.work / (OwnTemporaryStem(paths.plainDb) + "decipher");
    ::unlink(temporary.c_str());
    struct stat leftover {};
    const bool isFile = ::lstat(paths.plainDb.c_str(), &leftover) == 0 && S_ISREG(leftover.st_mode);
    // An empty file holds nothing to keep; anything else is judged by SQLite.
    const bool holdsBytes = isFile && leftover.st_size > 0;
    if (holdsBytes && LeftoverIsSound(paths.plainDb)) {
        prepared.keptLeftover = true;
        return prepared;
    }
    DecipherWhole(paths, temporary);
    try {
        if (holdsBytes) prepared.setAsideAs = SetAside(paths);
        RemoveJournals(paths);
        // Replaces an empty file or a planted link by name, never following it.
        if (::rename(temporary.c_str(), paths.plainDb.c_str()) != 0) {
            throw storage::FileError("cannot create " + Quoted(paths.plainDb) + ": " +
                                     Cause(errno));
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    return prepared;
}

void RemoveFreshDatabase(const WorkPaths& paths, bool workFolderMade) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        ::unlink((paths.plainDb.string() + suffix).c_str());
    }
    if (workFolderMade) ::rmdir(paths.work.c_str());  // only when empty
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

void DeleteWorkFolder(const WorkPaths& paths) {
    std::error_code ignored;
    fs::remove_all(paths.work, ignored);
}

}  // namespace vantrel::app
