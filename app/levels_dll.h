// "levels.dll" in the game folder: the link it may be (its end checked like the game folder and
// fixed at start), the exit's write through a temporary file of the game's own name, and the
// removal of such files that an exit which died left behind.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace vantrel::app {

struct WorkPaths;

// The game's own temporary file names: a dot, "vantrel-temp.", the name of the file it becomes,
// a dot and six letters or digits. No person names a file so, and the game removes nothing else.
std::string OwnTemporaryStem(const std::filesystem::path& file);
bool IsOwnTemporaryOf(const std::string& name, const std::filesystem::path& file);

// The file "levels.dll" names at this moment: itself, or the end of its link (empty when the
// link leads nowhere).
std::filesystem::path ResolveProtectedTarget(const std::filesystem::path& protectedDb);

// When "levels.dll" is a link, the folder of the file it ends at must pass CheckGameFolder, since
// the exit writes there. Throws GameFolderRefused naming the link, the folder and both fixes.
void CheckProtectedLink(const WorkPaths& paths);

// Removes what an exit that died before its rename left in the game folder: only plain files of
// the game's own temporary name for "levels.dll", of this user, older than `lockedAt`, the moment
// this start took the folder's lock.
void RemoveExitLeftovers(const WorkPaths& paths, std::chrono::system_clock::time_point lockedAt);

// Enciphers the plain database bytes into "levels.dll" through a temporary file of the game's
// own name in the same folder, flushed and renamed over it, so an interrupted exit never leaves a
// shortened file. A "levels.dll" that was a link at start is written at the file it ended at
// then, and only if it still ends there and that file is no link now; its mode is kept. The game
// folder (and the link's folder) is checked again first (CheckGameFolder). Throws
// storage::FileError (naming the path); the file then stays as it was.
void ProtectDatabase(const WorkPaths& paths, std::span<const std::uint8_t> plain);
// The same from the plain database file.
void ProtectDatabase(const WorkPaths& paths);

}  // namespace vantrel::app
