// Another user who can write the game folder could swap levels.dll or a help file for a link
// and have the game write the player's data wherever it points; so such a folder is refused.
// Under per-user groups (umask 002) every folder a player makes is group-writable, yet nobody
// else is in that group, so such a folder is the player's alone.
#include "app/game_folder.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::app {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& folder, const std::string& why,
                         const std::string& fix) {
    throw GameFolderRefused("The game folder '" + folder.string() + "' " + why +
                            ", so the game will not keep your data there.\n\n" + fix +
                            " No file was changed.");
}

// Runs a reentrant look-up, the toolkit may look users up on another thread meanwhile, with a
// buffer grown until the record fits, and hands a record found to `use`.
template <typename Record, typename LookUpCall, typename Use>
void LookUp(LookUpCall lookUp, Use use) {
    std::vector<char> buffer(1024);
    for (;;) {
        Record record{};
        Record* found = nullptr;
        const int error = lookUp(&record, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1U << 20)) {
            buffer.resize(buffer.size() * 4);
            continue;
        }
        if (error == 0 && found != nullptr) use(*found);
        return;
    }
}

std::optional<Account> LookUpAccount(uid_t uid) {
    std::optional<Account> account;
    LookUp<passwd>([&](auto... into) { return ::getpwuid_r(uid, into...); },
                   [&](const passwd& entry) {
                       account = Account{entry.pw_uid, entry.pw_gid, entry.pw_name};
                   });
    return account;
}

// The whole database is walked for the primary groups, the way OpenSSH does for a user's files.
// The walk's cursor is the process's own, hence the lock.
std::optional<GroupRecord> LookUpGroup(gid_t gid) {
    std::optional<GroupRecord> record;
    LookUp<group>([&](auto... into) { return ::getgrgid_r(gid, into...); },
                  [&](const group& entry) {
                      record = GroupRecord{gid, entry.gr_name, {}, {}};
                      for (char** member = entry.gr_mem; *member != nullptr; ++member) {
                          record->members.emplace_back(*member);
                      }
                  });
    if (!record) return std::nullopt;
    static std::mutex walking;
    const std::lock_guard lock(walking);
    ::setpwent();
    std::vector<char> buffer(4096);
    for (;;) {
        passwd account{};
        passwd* found = nullptr;
        const int error = ::getpwent_r(&account, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1U << 20)) {
            buffer.resize(buffer.size() * 4);  // the same entry comes again
            continue;
        }
        if (error != 0 || found == nullptr) break;
        if (account.pw_gid == gid) record->primaryOf.push_back(account.pw_uid);
    }
    ::endpwent();
    return record;
}

std::string Quoted(const std::filesystem::path& folder) {
    std::string quoted(1, '\'');
    quoted += folder.string();
    quoted += '\'';
    return quoted;
}

std::string GroupName(gid_t gid) {
    const std::optional<GroupRecord> record = LookUpGroup(gid);
    return record ? record->name : std::to_string(gid);
}

}  // namespace

bool IsPrivateGroup(const GroupRecord& group, const Account& player) {
    const auto onlyPlayer = [&](const std::string& member) { return member == player.name; };
    const auto onlyPlayerUid = [&](uid_t uid) { return uid == player.uid; };
    return group.gid == player.primaryGroup && !player.name.empty() && group.name == player.name &&
           std::all_of(group.members.begin(), group.members.end(), onlyPlayer) &&
           std::all_of(group.primaryOf.begin(), group.primaryOf.end(), onlyPlayerUid);
}

FolderFault JudgeGameFolder(const struct stat& info, uid_t uid,
                            const std::function<bool()>& privateGroup) {
    if (S_ISLNK(info.st_mode)) return FolderFault::Link;
    if (info.st_uid != uid) return FolderFault::AnotherUser;
    if ((info.st_mode & S_IWOTH) != 0) return FolderFault::OthersCanWrite;
    if ((info.st_mode & S_IWGRP) != 0 && !privateGroup()) return FolderFault::GroupCanWrite;
    return FolderFault::None;
}

void CheckGameFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        throw storage::FileError("cannot look at the game folder '" + folder.string() +
                                 "': " + std::strerror(errno));
    }
    const uid_t uid = ::geteuid();
    const auto privateGroup = [&] {
        const std::optional<Account> player = LookUpAccount(uid);
        const std::optional<GroupRecord> group = LookUpGroup(info.st_gid);
        return player && group && IsPrivateGroup(*group, *player);
    };
    const std::string quoted = Quoted(folder);
    switch (JudgeGameFolder(info, uid, privateGroup)) {
        case FolderFault::None:
            return;
        case FolderFault::Link:
            Refuse(folder, "is a link", "Use the folder the link points to instead.");
        case FolderFault::AnotherUser:
            Refuse(folder, "belongs to another user", "Start the game from a folder of your own.");
        case FolderFault::OthersCanWrite:
            Refuse(folder, "can be written by other users",
                   "Make it yours alone (chmod go-w " + quoted + ") and start the game again.");
        case FolderFault::GroupCanWrite:
            Refuse(folder,
                   "can be written by its group '" + GroupName(info.st_gid) +
                       "', which is not your own private group",
                   "Make it yours alone (chmod g-w " + quoted + ") and start the game again.");
    }
}

}  // namespace vantrel::app
