#pragma once
// BoardDump: the "board" section of the game-state dump (--dump-state) — every cell of the
// running level's board with the piece on it (definition id and level) or null, the offer
// row (place, id, level, price) with the price of the next creation and how many were made,
// the gold spent on the board in this attempt, and the highest piece of each definition,
// whose effects play gets. Null when no level runs or the level has no board.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

namespace Brimvale {

nlohmann::json BoardSection(engine::Scene& scene);

}  // namespace Brimvale
