// The best-time text of table Level: "hh:nn:ss" with literal colons, hours within a day, the
// same in every locale. Readers rely on its fixed positions.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// Whole seconds of the time of day of elapsed: 25 hours and 3 seconds give "01:00:03".
std::string FormatTimeText(std::chrono::milliseconds elapsed);

// Reads a stored time back as a time of day: h[h]:m[m] with an optional :s[s], blanks around
// allowed, hours 0..23 and minutes and seconds 0..59. Anything else has no value.
std::optional<std::chrono::milliseconds> ParseTimeText(std::string_view text);

}  // namespace storage
