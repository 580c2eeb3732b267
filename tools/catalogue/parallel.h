// Work over many puzzles, shared out over all cores. Each index is handled on its own, so the
// result never depends on how the work was shared.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace vantrel::catalogue {

template <typename Work>
void ParallelFor(std::size_t count, Work&& work) {
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> threads;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < cores; ++t) threads.emplace_back(run);
    for (auto& thread : threads) thread.join();
}

}  // namespace vantrel::catalogue
