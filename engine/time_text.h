// The two ways the game writes a time, both from whole seconds with hours counted within a day:
// the clock's "00h 00m 00s" (display, congratulation, solved label) and the best-time text
// "hh:nn:ss" of table Level, with literal colons in every locale, and its reading back.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// "01h 02m 03s" for 1 h 2 min 3 s; 25 hours read as 01h.
std::string ClockText(std::chrono::milliseconds elapsed);

// The stored form: 25 hours and 3 seconds give "01:00:03".
std::string FormatTimeText(std::chrono::milliseconds elapsed);

// Reads a stored time back as a time of day: h[h]:m[m] with an optional :s[s], blanks around
// allowed, hours 0..23 and minutes and seconds 0..59. Anything else has no value.
std::optional<std::chrono::milliseconds> ParseTimeText(std::string_view text);

}  // namespace vantrel
