/*
 * Binds the pair's two numbers to their content keys.
 */
#include "src/game/upgrades/Vector2Int.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void Vector2Int::Describe(engine::Fields<Vector2Int>& f) {
    f("x", &Vector2Int::x);
    f("y", &Vector2Int::y);
}

}  // namespace Brimvale
