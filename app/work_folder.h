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

#include "storage/cipher_file.h"

namespace vantrel::app {

struct WorkPaths {
    std::filesystem::path current;      // the folder at start
    std::filesystem::path work;         // current / "&", the one folder start and exit share
    std::filesystem::path protectedDb;  // current / "levels.dll"
    std::filesystem::path plainDb;      // work / "levels.db"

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
void MakeWorkFolder(const WorkPaths& paths);

struct PreparedDatabase {
    bool keptLeftover = false;           // a sound database left by a run that did not end
    std::filesystem::path setAsideAs;    // where a damaged leftover was moved, if there was one
};

// Deciphers "levels.dll" into the work folder, unless a run that did not end normally left a
// sound game database there (it opens and passes the integrity check): its progress is newer
// than the protected file's. A damaged leftover is moved next to "levels.dll" first; a partial
// one, from a start that died while deciphering (shorter than "levels.dll" or than a database
// header), holds no progress and is simply replaced.
PreparedDatabase PrepareDatabase(const WorkPaths& paths);

// Removes the temporary files "levels.dll.XXXXXX" that an exit which died before its rename left
// in the game folder: only plain files of that pattern, of this user, older than `lockedAt`, the
// moment this start took the folder's lock.
void RemoveExitLeftovers(const WorkPaths& paths, std::chrono::system_clock::time_point lockedAt);

// Checks the six help documents in their order without writing them. `missing` hears the
// protected name of each one that is not there or does not decipher into a PDF; it returns
// false to stop early. Returns the sound ones, for DecipherHelpDocuments.
std::vector<std::size_t> CheckHelpDocuments(const WorkPaths& paths,
                                            const std::function<bool(std::string_view)>& missing);

// Deciphers the help documents that CheckHelpDocuments found sound into the work folder.
void DecipherHelpDocuments(const WorkPaths& paths, const std::vector<std::size_t>& sound);

// Enciphers the plain database bytes into "levels.dll" through a temporary file of its own
// name in the same folder, flushed and renamed over it, so an interrupted exit never leaves a
// shortened file. A "levels.dll" that is a link is written through to its target; its mode is
// kept. The game folder is checked again first (CheckGameFolder): one that others can write now
// is not written. Throws storage::FileError (naming the path); "levels.dll" then stays as it was.
void ProtectDatabase(const WorkPaths& paths, std::span<const std::uint8_t> plain);
// The same from the plain database file.
void ProtectDatabase(const WorkPaths& paths);

// Deletes the work folder with everything in it (a link is removed, never followed); failures
// are silent.
void DeleteWorkFolder(const WorkPaths& paths);

}  // namespace vantrel::app
