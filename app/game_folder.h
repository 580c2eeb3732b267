// The game folder, the current folder the game starts in: it holds levels.dll and the work
// folder, so it must be the player's alone, like the work folder "&" itself. A folder its group
// can write passes only when that group is the player's own private group.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/cipher_file.h"

struct stat;

namespace vantrel::app {

// The game folder is not one the game may keep the player's data in; the message names the
// folder, why, and what to do.
class GameFolderRefused : public storage::FileError {
public:
    using storage::FileError::FileError;
};

// The player as the user database names them.
struct Account {
    uid_t uid = 0;
    gid_t primaryGroup = 0;
    std::string name;
};

// A group as the user database holds it: its listed members, and every account that has it as
// its primary group (those belong to it without being listed).
struct GroupRecord {
    gid_t gid = 0;
    std::string name;
    std::vector<std::string> members;
    std::vector<uid_t> primaryOf;
};

// The player's private group, as per-user groups make it: the player's primary group, named
// after the player, with nobody else in it, listed or by primary group.
bool IsPrivateGroup(const GroupRecord& group, const Account& player);

enum class FolderFault { None, Link, AnotherUser, OthersCanWrite, GroupCanWrite };

// What is wrong with a folder of this status for the player `uid`; `privateGroup` is asked only
// for a folder its group can write, since it reads the whole user database.
FolderFault JudgeGameFolder(const struct stat& info, uid_t uid,
                            const std::function<bool()>& privateGroup);

// Throws GameFolderRefused when the folder is a link, belongs to another user, or can be written
// by others or by a group that is not the player's private group; storage::FileError when it
// cannot be looked at. Touches nothing. At start the folder is the resolved current folder, so
// a link is found only later, when the folder was swapped for one meanwhile.
void CheckGameFolder(const std::filesystem::path& folder);

}  // namespace vantrel::app
