// The program entry `Vantrel`: the start-up sequence up to the message loop, and the exit after.
#pragma once

namespace vantrel::app {

// Runs the game with the current folder as its folder; returns the exit code.
int Vantrel(int argc, char** argv);

}  // namespace vantrel::app
