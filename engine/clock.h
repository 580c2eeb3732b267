// The game clock, passive: it keeps start and stop readings of injected time sources and never
// ticks by itself. A timer in the window only drives the display.
#pragma once

#include <chrono>
#include <cstdint>

namespace vantrel {

// The two sources the clock reads: a 32-bit millisecond tick count that wraps about every
// 49.7 days, for the recorded time, and a monotonic stopwatch, for the display.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::uint32_t TickCount() = 0;
    virtual std::chrono::milliseconds Stopwatch() = 0;
};

// The system's sources: milliseconds of the steady clock, the tick count cut to 32 bits.
class SystemTimeSource final : public TimeSource {
public:
    std::uint32_t TickCount() override;
    std::chrono::milliseconds Stopwatch() override;
};

class GameClock {
public:
    explicit GameClock(TimeSource& source) : source_(&source) {}

    // Starts from zero, or from `already` played: a kept game goes on where it was left.
    void StartClock(std::chrono::milliseconds already = {});
    // Records the time since StartClock, pauses left out; one wrap of the tick count in between
    // is absorbed.
    void StopClock();
    // Time paused counts neither on the display nor in the recorded time.
    void Pause();
    void Resume();

    bool running() const { return running_; }
    bool paused() const { return paused_; }
    // The time played so far, pauses left out: what a kept game stores.
    std::chrono::milliseconds Played() const;
    std::uint32_t initialtime() const { return initialtime_; }
    std::uint32_t elapsedtime() const { return elapsedtime_; }
    // The elapsed time of the stopped game as a fraction of a day.
    double dt() const { return dt_; }
    // Whole milliseconds shown on the display since StartClock.
    std::chrono::milliseconds DisplayElapsed() const;

private:
    // The tick count and stopwatch reading of now, or of the pause's start while paused.
    std::uint32_t TickNow() const;
    std::chrono::milliseconds WatchNow() const;

    TimeSource* source_;
    bool running_ = false;
    bool paused_ = false;
    std::uint32_t pausedTicks_ = 0;  // summed over finished pauses
    std::uint32_t pauseTick_ = 0;    // when the present pause began
    std::chrono::milliseconds pausedWatch_{0};
    std::chrono::milliseconds pauseWatch_{0};
    std::uint32_t initialtime_ = 0;
    std::uint32_t elapsedtime_ = 0;
    double dt_ = 0.0;
    std::chrono::milliseconds stopwatchStart_{0};
};

}  // namespace vantrel
