// The file work of start-up that needs no window: the folder's lock, the work folder, the
// database deciphered (or a leftover kept) and opened, and the help documents checked. The
// program does it on another core while its application object is made; the start-up code then
// reports what was found in the order the player has always seen it.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "app/instance_lock.h"
#include "app/work_folder.h"
#include "storage/game_db.h"

namespace vantrel::app {

struct StartFiles {
    enum class LevelsDll { Missing, NotAFile, Deciphered };

    // An error no step expected (the thread's own work stops with it).
    std::exception_ptr failed;
    // The game folder, or the folder a levels.dll link ends in, is not the player's alone
    // (CheckGameFolder, CheckProtectedLink); nothing else was done.
    std::exception_ptr folderRefused;
    std::unique_ptr<InstanceLock> lock;
    // A termination request came after the lock and before anything was touched.
    bool stoppedEarly = false;
    std::exception_ptr workFolderFailed;
    bool workFolderMade = false;  // by this start
    LevelsDll levelsDll = LevelsDll::Missing;
    // Deciphering, setting an unsound leftover aside, or opening a sound one (no space, newer):
    // the files stay as they were.
    std::exception_ptr databaseFailed;
    PreparedDatabase prepared;
    std::vector<std::string_view> missingHelp;  // protected names, in their order
    std::vector<std::size_t> soundHelp;         // for DecipherHelpDocuments
    std::exception_ptr helpFailed;  // a help document could not be read, after those missing
    // The plain database opened; null when its file is not there or `openFailed` says why (a
    // fresh decipher that failed to open is removed again).
    std::unique_ptr<storage::GameDb> db;
    std::exception_ptr openFailed;
};

// Each step runs only when the one before it succeeded: a game folder that is not the player's
// alone, or is held by another game, is not touched, and nothing is made after a termination
// request that came first. With the lock taken, what an exit that died left is removed first.
StartFiles PrepareStartFiles(const WorkPaths& paths,
                             const std::function<bool()>& terminationRequested);

// Undoes what the file work made, for a program that ends before start-up could begin (the
// toolkit finds no display after all): the fresh plain database goes, and the work folder if
// that leaves it empty, whatever the folder held. A leftover database that was kept stays, like
// everything else already there.
void AbandonStartFiles(const WorkPaths& paths, StartFiles files);

// PrepareStartFiles on a thread of its own, from construction until Take.
class StartFilesOnAnotherCore {
public:
    StartFilesOnAnotherCore(const WorkPaths& paths, std::function<bool()> terminationRequested);
    ~StartFilesOnAnotherCore();
    StartFilesOnAnotherCore(const StartFilesOnAnotherCore&) = delete;
    StartFilesOnAnotherCore& operator=(const StartFilesOnAnotherCore&) = delete;

    // Waits for the work to end.
    StartFiles Take();

private:
    StartFiles files_;
    std::thread worker_;
};

}  // namespace vantrel::app
