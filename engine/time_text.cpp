// Writing and reading times. Both work in whole milliseconds, so a stored time and a new solving
// time compare exactly.
#include "engine/time_text.h"

#include <cstdio>

namespace vantrel {

namespace {

// One field of one or two digits, followed by end of text or the separator.
std::optional<int> ReadField(std::string_view& text, int limit) {
    std::size_t digits = 0;
    int value = 0;
    while (digits < text.size() && digits < 2 && text[digits] >= '0' && text[digits] <= '9') {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits == 0 || value > limit) return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

bool Skip(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// Hours within a day, minutes and seconds of the whole seconds of `elapsed`, in `pattern`.
std::string Format(std::chrono::milliseconds elapsed, const char* pattern) {
    const long long seconds = elapsed.count() < 0 ? 0 : elapsed.count() / 1000;
    char text[16];
    std::snprintf(text, sizeof text, pattern, (seconds / 3600) % 24, (seconds / 60) % 60,
                  seconds % 60);
    return text;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string ClockText(std::chrono::milliseconds elapsed) {
    return Format(elapsed, "%02lldh %02lldm %02llds");
}

std::string FormatTimeText(std::chrono::milliseconds elapsed) {
    return Format(elapsed, "%02lld:%02lld:%02lld");
}

std::optional<std::chrono::milliseconds> ParseTimeText(std::string_view text) {
    text = TrimBlanks(text);
    const auto hours = ReadField(text, 23);
    if (!hours || !Skip(text, ':')) return std::nullopt;
    const auto minutes = ReadField(text, 59);
    if (!minutes) return std::nullopt;
    int seconds = 0;
    if (Skip(text, ':')) {
        const auto read = ReadField(text, 59);
        if (!read) return std::nullopt;
        seconds = *read;
    }
    if (!text.empty()) return std::nullopt;
    return std::chrono::milliseconds((*hours * 3600LL + *minutes * 60LL + seconds) * 1000LL);
}

}  // namespace vantrel
