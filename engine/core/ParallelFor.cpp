/*
 * Runs each index below the count once, with threads claiming the next index from a shared atomic
 * counter.
 */
#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
#ifdef __EMSCRIPTEN__
    for (std::size_t i = 0; i < count; ++i) job(i);
#else
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) job(i);
    };
    const std::size_t threads = std::min<std::size_t>(
        {count, std::max(1u, std::thread::hardware_concurrency()), kMaxParallelThreads});
    // Declared after the counter, so it is destroyed first: each jthread joins there, before what
    // the helpers reference goes.
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
#endif
}

}  // namespace engine
