// The command-line switch `pid`: start-up waits until that process has ended, so an update can
// replace the program and start it again.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantrel::app {

// The process identifier of the first argument that is the switch ("-" or "/" and "pid" in any
// letter case): the rest of that argument (one ':' skipped), or else the next argument unless it
// begins with "-" or "/". A value that is not a whole positive number counts as no switch.
std::optional<long> PidFromArguments(const std::vector<std::string>& arguments);

// Blocks until the process has ended, sleeping meanwhile; returns at once when there is no such
// process, it cannot be watched or it is this process itself, and early when `wake` (a
// descriptor, -1 for none) becomes readable.
void WaitForProcess(long pid, int wake = -1);

}  // namespace vantrel::app
