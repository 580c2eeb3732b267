// A time source the test moves by hand.
#pragma once

#include "engine/clock.h"

namespace vantrel::testing {

struct FakeTime final : TimeSource {
    std::uint32_t tick = 0;
    std::chrono::milliseconds watch{0};

    std::uint32_t TickCount() override { return tick; }
    std::chrono::milliseconds Stopwatch() override { return watch; }
    void Advance(std::uint32_t ms) {
        tick += ms;  // wraps like the system's 32-bit count
        watch += std::chrono::milliseconds(ms);
    }
};

}  // namespace vantrel::testing
