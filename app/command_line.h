// The two options a terminal user expects, --help and --version. They are answered on standard
// output before anything else starts: no application object, no display, no file touched.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::app {

enum class TerminalRequest { None, Help, Version };

// The first argument that is exactly "--help" or "--version", wherever it stands. Every other
// argument, the `pid` switch and the toolkit's own options included, is left to the game.
TerminalRequest TerminalRequestFrom(const std::vector<std::string>& arguments);

// What each option prints.
std::string HelpText();
std::string VersionAnswer();

// Prints the answer the arguments ask for into `out` and returns the exit code: 0, or 1 when the
// text could not be written. Nothing when the game is to start.
std::optional<int> AnswerTerminal(const std::vector<std::string>& arguments,
                                  std::FILE* out = stdout);

}  // namespace vantrel::app
