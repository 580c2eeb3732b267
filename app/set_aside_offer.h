// Game databases that earlier versions set aside beside "levels.dll" as damaged although SQLite
// finds them sound: at start each is offered back once, then renamed so it is never asked about
// again. Unsound ones stay as they are, unasked.
#pragma once

#include <filesystem>
#include <vector>

#include "app/termination.h"
#include "app/work_folder.h"
#include "storage/game_db.h"

namespace vantrel::app {

// The files "levels.db.damaged-*" in the game folder that are regular files of this user (never
// a link), in name order.
std::vector<std::filesystem::path> FindSetAsideDatabases(const WorkPaths& paths);

// Asks the player about each set-aside database that reads as a sound game database no newer
// than the program. Yes merges its progress into `db` and renames it "levels.db.taken-back-…";
// No renames it "levels.db.set-aside-…". A merge or rename that fails is told, and the file
// stays to be offered again. Stops at a termination request, leaving the file asked about as it
// was.
void OfferSetAsideDatabases(const WorkPaths& paths, storage::GameDb& db,
                            const Termination& termination);

}  // namespace vantrel::app
