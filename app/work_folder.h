// The work folder "&" under the folder the game starts in, and the data files that pass through
// it: protected files next to the program, plain files in the work folder while the game runs.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace vantrel::app {

struct WorkPaths {
    std::filesystem::path current;      // the folder at start
    std::filesystem::path work;         // current / "&", the one folder start and exit share
    std::filesystem::path protectedDb;  // current / "levels.dll"
    std::filesystem::path plainDb;      // work / "levels.db"

    static WorkPaths At(const std::filesystem::path& current);
};

// Creates the work folder if needed, private to the user.
void MakeWorkFolder(const WorkPaths& paths);

// Deciphers "levels.dll" into the work folder, unless a run that did not end normally left a
// sound game database there: its progress is newer than the protected file's.
// Returns false when it kept the leftover.
bool PrepareDatabase(const WorkPaths& paths);

// Deciphers the six help documents in their order; `missing` hears the protected name of each
// one that is not there, and start-up goes on.
void DecipherHelpDocuments(const WorkPaths& paths,
                           const std::function<void(std::string_view)>& missing);

// Enciphers the plain database into "levels.dll" through a temporary file in the same folder,
// flushed and renamed over it, so an interrupted exit never leaves a shortened file. Throws
// storage::FileError (naming the path) on failure; "levels.dll" then stays as it was.
void ProtectDatabase(const WorkPaths& paths);

// Deletes the work folder with everything in it; failures are silent.
void DeleteWorkFolder(const WorkPaths& paths);

}  // namespace vantrel::app
