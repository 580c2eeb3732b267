// The game folder, the current folder the game starts in: it holds levels.dll and the work
// folder, so it must be the player's alone, like the work folder "&" itself.
#pragma once

#include <filesystem>

#include "storage/cipher_file.h"

namespace vantrel::app {

// The game folder is not one the game may keep the player's data in; the message names the
// folder, why, and what to do.
class GameFolderRefused : public storage::FileError {
public:
    using storage::FileError::FileError;
};

// Throws GameFolderRefused when the folder is a link, belongs to another user, or can be written
// by its group or by others; storage::FileError when it cannot be looked at. Touches nothing.
void CheckGameFolder(const std::filesystem::path& folder);

}  // namespace vantrel::app
