// The wall clock of the history: local time with its offset from UTC, as text that keeps both the
// calendar day the player saw and the instant ("2026-03-29T03:05:00.250+02:00"). Milliseconds
// keep two games of one puzzle started within a second apart.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vantrel::progress {

// Gives the local time now; the program's reads the system clock and time zone.
using WallClock = std::function<std::string()>;

// The moment in the process's time zone (TZ), daylight saving included.
std::string LocalTimeText(std::chrono::system_clock::time_point moment);
std::string LocalTimeNow();

}  // namespace vantrel::progress
