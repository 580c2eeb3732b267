// Another user who can write the game folder could swap levels.dll or a help file for a link
// and have the game write the player's data wherever it points; so such a folder is refused.
#include "app/game_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace vantrel::app {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& folder, const std::string& why,
                         const std::string& fix) {
    throw GameFolderRefused("The game folder '" + folder.string() + "' " + why +
                            ", so the game will not keep your data there.\n\n" + fix +
                            " No file was changed.");
}

}  // namespace

void CheckGameFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        throw storage::FileError("cannot look at the game folder '" + folder.string() +
                                 "': " + std::strerror(errno));
    }
    if (S_ISLNK(info.st_mode)) {
        Refuse(folder, "is a link", "Start the game from the folder the link points to.");
    }
    if (info.st_uid != ::geteuid()) {
        Refuse(folder, "belongs to another user", "Start the game from a folder of your own.");
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        Refuse(
            folder, "can be written by other users",
            "Make it yours alone (chmod go-w '" + folder.string() + "') and start the game again.");
    }
}

}  // namespace vantrel::app
