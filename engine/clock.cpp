// Clock arithmetic. The recorded time uses unsigned 32-bit subtraction on purpose: it is what
// makes a tick count that wrapped once during a game still give the true milliseconds.
#include "clock.h"

namespace vantrel {

namespace {

std::chrono::milliseconds SteadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

std::uint32_t SystemTimeSource::TickCount() {
    // Cutting to 32 bits makes this wrap as a 32-bit tick count does.
    return static_cast<std::uint32_t>(SteadyNow().count());
}

std::chrono::milliseconds SystemTimeSource::Stopwatch() {
    return SteadyNow();
}

void GameClock::StartClock(std::chrono::milliseconds already) {
    running_ = true;
    paused_ = false;
    pausedTicks_ = 0;
    pausedWatch_ = {};
    // The start is backdated by `already` with unsigned subtraction; if that wraps, the later
    // subtraction undoes it.
    initialtime_ = source_->TickCount() - static_cast<std::uint32_t>(already.count());
    stopwatchStart_ = source_->Stopwatch() - already;
}

void GameClock::StopClock() {
    // While paused, TickNow returns the pause's start, so the pause still under way is left out
    // too.
    elapsedtime_ = TickNow() - initialtime_ - pausedTicks_;
    // Milliseconds become days, so 43,200,000 ms gives 0.5.
    dt_ = elapsedtime_ / 1000.0 / 86400.0;
    running_ = false;
    paused_ = false;
}

void GameClock::Pause() {
    if (!running_ || paused_) return;
    paused_ = true;
    pauseTick_ = source_->TickCount();
    pauseWatch_ = source_->Stopwatch();
}

void GameClock::Resume() {
    if (!paused_) return;
    paused_ = false;
    // The unsigned difference is the pause's true length, even when the tick count wrapped during
    // it.
    pausedTicks_ += source_->TickCount() - pauseTick_;
    pausedWatch_ += source_->Stopwatch() - pauseWatch_;
}

std::uint32_t GameClock::TickNow() const {
    return paused_ ? pauseTick_ : source_->TickCount();
}

std::chrono::milliseconds GameClock::WatchNow() const {
    return paused_ ? pauseWatch_ : source_->Stopwatch();
}

std::chrono::milliseconds GameClock::Played() const {
    if (!running_) return std::chrono::milliseconds(elapsedtime_);
    return std::chrono::milliseconds(TickNow() - initialtime_ - pausedTicks_);
}

std::chrono::milliseconds GameClock::DisplayElapsed() const {
    // While paused, the reading stays frozen at the pause's start.
    return WatchNow() - stopwatchStart_ - pausedWatch_;
}

}  // namespace vantrel
