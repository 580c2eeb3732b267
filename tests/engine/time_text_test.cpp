// The clock's text and the "hh:nn:ss" best-time text: written from whole seconds with hours
// wrapping past 23, and the stored form read back as a time of day.
#include "engine/time_text.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using std::chrono::milliseconds;

// Milliseconds in one hour; 3,600,000 fits in an int before it is stored as long long.
constexpr long long kHour = 3600 * 1000;

// 999 ms truncates to 0 s, 25 hours wraps to 01h, and a negative -5 ms shows as zero.
TEST(ClockText, WholeSecondsAndHoursWithinADay) {
    const struct {
        long long ms;
        const char* text;
    } cases[] = {
        {0, "00h 00m 00s"},
        {999, "00h 00m 00s"},
        {59999, "00h 00m 59s"},
        {3723000, "01h 02m 03s"},
        {(23 * 3600 + 59 * 60 + 59) * 1000LL, "23h 59m 59s"},
        {25 * 3600 * 1000LL, "01h 00m 00s"},
        {-5, "00h 00m 00s"},
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(ClockText(milliseconds(tc.ms)), tc.text) << tc.ms << " ms";
    }
}

// 4294967295 ms is 4294967 s; 49 whole days take 4233600 s, and the 61367 s left are 17 h, 2 min
// and 47 s, so the text is "17:02:47".
TEST(FormatTimeText, TruncatesToSecondsAndWrapsHours) {
    const struct {
        long long ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {999, "00:00:00"},
        {465'900, "00:07:45"},
        {kHour + 2 * 60'000 + 3'000, "01:02:03"},
        {23 * kHour + 59 * 60'000 + 59'999, "23:59:59"},
        {24 * kHour, "00:00:00"},
        {25 * kHour + 3'000, "01:00:03"},
        {4294967295LL, "17:02:47"},  // the largest 32-bit tick difference, 49.7 days
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTimeText(milliseconds(c.ms)), c.text) << c.ms;
    }
}

// Fields may have one digit, and spaces around the text are allowed; two fields are hours and
// minutes, so "7:45" is 7 h 45 min and not 7 min 45 s.
TEST(ParseTimeText, ReadsTimesOfDay) {
    const struct {
        const char* text;
        long long ms;
    } cases[] = {
        {"00:07:45", 465'000},
        {"01:02:03", kHour + 123'000},
        {"23:59:59", 24 * kHour - 1'000},
        {"7:45", 7 * kHour + 45 * 60'000},
        {"1:2:3", kHour + 123'000},
        {" 00:00:01 ", 1'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseTimeText(c.text), milliseconds(c.ms)) << c.text;
    }
}

// Refused: hours of 24 or more, minutes or seconds of 60, other separators, characters after the
// time, three-digit or empty fields, a single field and a sign.
TEST(ParseTimeText, RefusesWhatIsNoTime) {
    for (const char* text : {"", "  ", "24:00:00", "00:60:00", "00:00:60", "00-07-45", "ab:cd:ef",
                             "00:07:45x", "000:07:45", "00:07:", ":07:45", "12", "-1:00:00"}) {
        EXPECT_FALSE(ParseTimeText(text).has_value()) << '"' << text << '"';
    }
}

TEST(TimeText, WrittenTextReadsBackAsItsWholeSeconds) {
    // Every time is under one day, because FormatTimeText wraps the hours and a longer time would
    // not read back; ms / 1000 * 1000 drops the part below a second, so 1500 reads back as 1000.
    for (long long ms : {0LL, 1'500LL, 59'999LL, 3 * kHour + 17'250LL, 23 * kHour + 1LL}) {
        const auto back = ParseTimeText(FormatTimeText(milliseconds(ms)));
        ASSERT_TRUE(back.has_value()) << ms;
        EXPECT_EQ(back->count(), ms / 1000 * 1000);
    }
}

}  // namespace
}  // namespace vantrel
