// The program entry `Vantrel`: the start-up sequence up to the message loop, and the exit after.
#pragma once

#include "app/work_folder.h"

namespace vantrel::app {

// Runs the game with the current folder as its folder; returns the exit code.
int Vantrel(int argc, char** argv);

// Everything after the application object exists: the folder's lock, the data files, the data
// module, the main window and its message loop, and the exit.
int StartAndRun(const WorkPaths& paths);

}  // namespace vantrel::app
