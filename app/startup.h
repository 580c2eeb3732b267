// The program entry `Vantrel`: the start-up sequence up to the message loop, and the exit after.
#pragma once

#include <QString>
#include <optional>

#include "app/work_folder.h"
#include "update/web_update.h"

namespace vantrel::app {

// Runs the game with the current folder as its folder; returns the exit code. `updateHost`
// replaces the built-in update host, for test builds only.
int Vantrel(int argc, char** argv, const std::optional<QString>& updateHost = std::nullopt);

// Everything after the application object exists: the folder's lock, the data files, the data
// module, the main window and its message loop, and the exit.
int StartAndRun(const WorkPaths& paths);
int StartAndRun(const WorkPaths& paths, const update::Settings& updates);

}  // namespace vantrel::app
