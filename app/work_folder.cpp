// File work of start-up and exit. Paths are built once at start; the exit uses the same ones
// even if the current folder changed meanwhile.
#include "work_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/game_db.h"

namespace vantrel::app {

namespace fs = std::filesystem;

namespace {

// True when the file is a game database that opens with its tables.
bool IsSoundGameDatabase(const fs::path& file) {
    if (!fs::is_regular_file(file)) return false;
    try {
        storage::GameDb db(file);
        db.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void SyncFile(const fs::path& file, bool directory) {
    const int fd = ::open(file.c_str(), directory ? O_RDONLY | O_DIRECTORY : O_RDWR);
    if (fd < 0) throw storage::FileError("Cannot open " + file.string() + " to flush it.");
    const int result = ::fsync(fd);
    ::close(fd);
    if (result != 0 && !directory) throw storage::FileError("Cannot flush " + file.string() + ".");
}

}  // namespace

WorkPaths WorkPaths::At(const fs::path& current) {
    const fs::path work = current / "&";
    return {current, work, current / "levels.dll", work / "levels.db"};
}

void MakeWorkFolder(const WorkPaths& paths) {
    std::error_code ignored;
    fs::create_directories(paths.work, ignored);
    fs::permissions(paths.work, fs::perms::owner_all, fs::perm_options::replace, ignored);
}

bool PrepareDatabase(const WorkPaths& paths) {
    if (IsSoundGameDatabase(paths.plainDb)) return false;
    const storage::DataFile& db = storage::DatabaseFile();
    storage::CipherFile(paths.protectedDb, paths.plainDb, db.password, false);
    return true;
}

void DecipherHelpDocuments(const WorkPaths& paths,
                           const std::function<void(std::string_view)>& missing) {
    for (std::size_t i = 1; i < storage::DataFiles().size(); ++i) {
        const storage::DataFile& file = storage::DataFiles()[i];
        const fs::path source = paths.current / storage::Utf8Path(file.protectedName);
        if (!fs::is_regular_file(source)) {
            missing(file.protectedName);
            continue;
        }
        storage::CipherFile(source, paths.work / storage::Utf8Path(file.plainName), file.password,
                            false);
    }
}

void ProtectDatabase(const WorkPaths& paths) {
    const fs::path temporary = paths.protectedDb.string() + ".new";
    try {
        storage::CipherFile(paths.plainDb, temporary, storage::DatabaseFile().password, true);
        SyncFile(temporary, false);
        std::error_code error;
        fs::rename(temporary, paths.protectedDb, error);
        if (error) {
            throw storage::FileError("Cannot replace " + paths.protectedDb.string() + ": " +
                                     error.message());
        }
        SyncFile(paths.current, true);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void DeleteWorkFolder(const WorkPaths& paths) {
    std::error_code ignored;
    fs::remove_all(paths.work, ignored);
}

}  // namespace vantrel::app
