// The passive game clock and its display.
#include "engine/clock.h"

#include <gtest/gtest.h>

#include "engine/time_text.h"
#include "fake_time.h"

namespace vantrel {
namespace {

using std::chrono::milliseconds;

// Elapsed time is the stop tick minus the start tick. dt divides it by 86,400,000, the
// milliseconds in a day: 83456 / 86400000 ≈ 0.000966.
TEST(GameClock, RecordsElapsedMillisecondsAndFractionOfADay) {
    testing::FakeTime time;
    GameClock clock(time);
    time.tick = 1000;
    clock.StartClock();
    EXPECT_TRUE(clock.running());
    EXPECT_EQ(clock.initialtime(), 1000u);
    time.Advance(83456);
    clock.StopClock();
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.elapsedtime(), 83456u);
    EXPECT_DOUBLE_EQ(clock.dt(), 83456.0 / 86400000.0);
}

TEST(GameClock, OneWrapOfTheTickCountStillGivesTheTrueTime) {
    testing::FakeTime time;
    GameClock clock(time);
    time.tick = 0xFFFFFF00u;
    clock.StartClock();
    time.Advance(1000);  // tick count wraps to 744
    ASSERT_LT(time.tick, 0xFFFFFF00u);
    // The expected 1000 requires the subtraction to wrap modulo 2^32, so that 744 minus 0xFFFFFF00
    // still gives 1000.
    clock.StopClock();
    EXPECT_EQ(clock.elapsedtime(), 1000u);
}

TEST(GameClock, DisplayRunsOnTheStopwatchFromStart) {
    // The display reads the stopwatch, not the tick count. Its starting value of 5000 ms must not
    // show up, because the display counts from StartClock. 3723000 ms is 1 h 2 min 3 s.
    testing::FakeTime time;
    time.watch = milliseconds(5000);
    GameClock clock(time);
    clock.StartClock();
    time.Advance(3723000);
    EXPECT_EQ(ClockText(clock.DisplayElapsed()), "01h 02m 03s");
    clock.StartClock();  // a new game starts the stopwatch afresh
    EXPECT_EQ(ClockText(clock.DisplayElapsed()), "00h 00m 00s");
}

}  // namespace
}  // namespace vantrel
