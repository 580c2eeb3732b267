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
    return static_cast<std::uint32_t>(SteadyNow().count());
}

std::chrono::milliseconds SystemTimeSource::Stopwatch() {
    return SteadyNow();
}

void GameClock::StartClock() {
    running_ = true;
    initialtime_ = source_->TickCount();
    stopwatchStart_ = source_->Stopwatch();
}

void GameClock::StopClock() {
    running_ = false;
    elapsedtime_ = source_->TickCount() - initialtime_;
    dt_ = elapsedtime_ / 1000.0 / 86400.0;
}

std::chrono::milliseconds GameClock::DisplayElapsed() const {
    return source_->Stopwatch() - stopwatchStart_;
}

}  // namespace vantrel
