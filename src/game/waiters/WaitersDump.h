#pragma once
// WaitersDump: the "waiters" section of the game-state dump (--dump-state) — every waiter of
// the running level: its state in the cycle, where it stands and where it walks to, the
// counter plate it has claimed, the guest it serves (by seat, and by name for a guest who
// has left), what it carries and for how much. Enough to tell why a waiter stands still.
// Null when no level runs.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

namespace Brimvale {

nlohmann::json WaitersSection(engine::Scene& scene);

}  // namespace Brimvale
