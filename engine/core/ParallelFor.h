#pragma once
// ParallelFor: independent jobs spread over a few threads, the caller's among them, for work
// the caller waits for anyway (reading every content file at start-up). Each index runs
// exactly once, on whichever thread claims it first; the results are the jobs' own to keep
// apart, so what they produce does not depend on the threads. Returns when every job is
// done. The web build has no threads: there the jobs run in order on the caller's.

#include <cstddef>
#include <functional>

namespace engine {

// At most this many threads in all: more finish no sooner on a phone's few big cores.
inline constexpr unsigned kMaxParallelThreads = 4;

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace engine
