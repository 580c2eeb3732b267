// The work folder "&" under the folder the game starts in, and the data files that pass through
// it: protected files next to the program, plain files in the work folder while the game runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "app/levels_dll.h"
#include "storage/cipher_file.h"

namespace vantrel::app {

struct WorkPaths {
    std::filesystem::path current;      // the folder at start
    std::filesystem::path work;         // current / "&", the one folder start and exit share
    std::filesystem::path protectedDb;  // current / "levels.dll"
    std::filesystem::path plainDb;      // work / "levels.db"
    // What "levels.dll" named at start: itself, or the file its link ended at (empty when the
    // link led nowhere). The exit writes there and nowhere else.
    std::filesystem::path protectedTarget;

    static WorkPaths At(const std::filesystem::path& current);
};

// The work folder exists but is not one the game may write the player's data into.
class WorkFolderRefused : public storage::FileError {
public:
    using storage::FileError::FileError;
};

// Creates the work folder if needed and makes it private. An existing "&" must be a real folder
// (not a link) of this user that no one else can write to; otherwise WorkFolderRefused, and no
// file has been touched. A folder that cannot be made throws storage::FileError with the cause.
// True when this call made the folder.
bool MakeWorkFolder(const WorkPaths& paths);

struct PreparedDatabase {
    bool keptLeftover = false;           // a sound database left by a run that did not end
    std::filesystem::path setAsideAs;    // where an unsound leftover was moved, if there was one
};

// Deciphers "levels.dll" into the work folder, unless a run that did not end normally left a
// sound game database there: its progress is newer than the protected file's, and opening it
// brings it to the program's schema. Deciphering goes into a temporary file of the game's own
// name in "&", renamed to "levels.db" when whole, so a "levels.db" is never a partial decipher:
// only that temporary file (and an empty "levels.db", which holds nothing) is replaced silently.
// A leftover SQLite finds unsound is moved next to "levels.dll" once the new file is whole.
// A sound leftover that cannot be opened (storage::DatabaseUnavailable, DatabaseTooNew) passes
// its exception on with every file as it was; so does a decipher that fails.
PreparedDatabase PrepareDatabase(const WorkPaths& paths);

// Takes back a fresh decipher whose opening failed: "levels.db" and its journals go, and the
// work folder too when this start made it and nothing else is in it. Never after a kept leftover.
void RemoveFreshDatabase(const WorkPaths& paths, bool workFolderMade);

// Checks the six help documents in their order without writing them. `missing` hears the
// protected name of each one that is not there or does not decipher into a PDF; it returns
// false to stop early. Returns the sound ones, for DecipherHelpDocuments.
std::vector<std::size_t> CheckHelpDocuments(const WorkPaths& paths,
                                            const std::function<bool(std::string_view)>& missing);

// Deciphers the help documents that CheckHelpDocuments found sound into the work folder.
void DecipherHelpDocuments(const WorkPaths& paths, const std::vector<std::size_t>& sound);

// Deletes the work folder with everything in it (a link is removed, never followed); failures
// are silent.
void DeleteWorkFolder(const WorkPaths& paths);

}  // namespace vantrel::app
