#pragma once
// CustomersDump: the "customers" section of the game-state dump (--dump-state) — the
// running level's spawner counts, every guest still in the café (kind, seat, state, open orders
// with their flags, patience, angry, tutorial, serving waiters) and the tip coins lying
// or flying. Null when no level runs.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

namespace Brimvale {

nlohmann::json CustomersSection(engine::Scene& scene);

}  // namespace Brimvale
