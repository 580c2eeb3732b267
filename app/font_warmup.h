// Reading the system's font configuration takes several milliseconds, and the loading dialog's
// first text needs it. A FontWarmup reads it on another core while the application object is
// made; the toolkit then finds it ready.
#pragma once

#include <thread>

namespace vantrel::app {

class FontWarmup {
public:
    FontWarmup();
    // Waits for the reading to end.
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

private:
    std::thread reader_;
};

}  // namespace vantrel::app
