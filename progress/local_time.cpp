// localtime_r gives the zone's offset for that very moment, so a game on either side of a
// daylight-saving change carries the offset it was played under.
#include "progress/local_time.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vantrel::progress {

std::string LocalTimeText(std::chrono::system_clock::time_point moment) {
    const auto since = moment.time_since_epoch();
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    const int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int offset = static_cast<int>(std::labs(local.tm_gmtoff) / 60) % (24 * 60);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, millis < 0 ? 0 : millis,
                  local.tm_gmtoff < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::string LocalTimeNow() { return LocalTimeText(std::chrono::system_clock::now()); }

}  // namespace vantrel::progress
