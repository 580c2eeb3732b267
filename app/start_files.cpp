// Failures are kept as they were thrown, so the start-up code raises each one at the point where
// it has always been raised and shows the same message.
#include "app/start_files.h"

#include <chrono>

#include "app/game_folder.h"

namespace vantrel::app {

namespace fs = std::filesystem;

// Each step stores its failure as an exception_ptr instead of throwing it, and returns at once, so
// every field after the failing step keeps its default. The one exception is a failure to open the
// database, which still returns normally.
StartFiles PrepareStartFiles(const WorkPaths& paths,
                             const std::function<bool()>& terminationRequested) {
    StartFiles files;
    // The folder checks run before the lock is made, so a refused folder leaves `lock` null, and
    // AbandonStartFiles reads that as nothing touched.
    try {
        CheckGameFolder(paths.current);
        CheckProtectedLink(paths);
    } catch (...) {
        files.folderRefused = std::current_exception();
        return files;
    }
    files.lock = std::make_unique<InstanceLock>(paths.current);
    // When another game holds the lock, `lock` stays set but not acquired, and Run answers
    // "already running" from that.
    if (!files.lock->acquired()) return files;
    // Leftovers are removed only while the lock is held, so no other exit in this folder can be
    // writing them. The cut-off is this moment.
    RemoveExitLeftovers(paths, std::chrono::system_clock::now());
    if (terminationRequested()) {
        files.stoppedEarly = true;
        return files;
    }
    try {
        files.workFolderMade = MakeWorkFolder(paths);
    } catch (...) {
        files.workFolderFailed = std::current_exception();
        return files;
    }
    std::error_code ec;
    // status follows a link, so a link that leads nowhere, or a status that cannot be read, counts
    // as Missing. A link that ends at a folder counts as NotAFile.
    const fs::file_status status = fs::status(paths.protectedDb, ec);
    if (!fs::exists(status)) return files;
    if (!fs::is_regular_file(status)) {
        files.levelsDll = StartFiles::LevelsDll::NotAFile;
        return files;
    }
    // This is set before deciphering, so AbandonStartFiles knows a plain database may exist.
    files.levelsDll = StartFiles::LevelsDll::Deciphered;
    try {
        files.prepared = PrepareDatabase(paths);
    } catch (...) {
        files.databaseFailed = std::current_exception();
        if (files.workFolderMade) fs::remove(paths.work, ec);  // only when empty
        return files;
    }
    try {
        files.soundHelp = CheckHelpDocuments(paths, [&](std::string_view name) {
            files.missingHelp.push_back(name);
            return true;
        });
    } catch (...) {
        files.helpFailed = std::current_exception();
        return files;
    }
    try {
        if (fs::is_regular_file(paths.plainDb, ec)) {
            files.db = std::make_unique<storage::GameDb>(paths.plainDb);
        }
    } catch (...) {
        files.openFailed = std::current_exception();
        // A fresh decipher holds nothing that levels.dll does not; a kept leftover stays.
        if (!files.prepared.keptLeftover) RemoveFreshDatabase(paths, files.workFolderMade);
    }
    return files;
}

// The database is closed first, before its file is removed. The lock is released only when `files`
// goes at the end.
void AbandonStartFiles(const WorkPaths& paths, StartFiles files) {
    files.db.reset();
    // A folder refused, or another game's, was not touched.
    if (!files.lock || !files.lock->acquired()) return;
    std::error_code ec;
    if (files.levelsDll == StartFiles::LevelsDll::Deciphered && !files.databaseFailed &&
        !files.prepared.keptLeftover) {
        fs::remove(paths.plainDb, ec);
    }
    fs::remove(paths.work, ec);  // only when empty
}

StartFilesOnAnotherCore::StartFilesOnAnotherCore(const WorkPaths& paths,
                                                 std::function<bool()> terminationRequested)
    : worker_([this, paths, requested = std::move(terminationRequested)] {
          try {
              files_ = PrepareStartFiles(paths, requested);
          } catch (...) {
              files_ = StartFiles{};
              files_.failed = std::current_exception();
          }
      }) {}

// This join keeps the thread from writing `files_` after the object is gone.
StartFilesOnAnotherCore::~StartFilesOnAnotherCore() {
    if (worker_.joinable()) worker_.join();
}

// A second call finds the thread already joined and returns whatever the first move left.
StartFiles StartFilesOnAnotherCore::Take() {
    if (worker_.joinable()) worker_.join();
    return std::move(files_);
}

}  // namespace vantrel::app
