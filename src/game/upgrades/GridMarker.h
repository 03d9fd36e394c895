#pragma once
// GridMarker: a point inside a draggable item that names its cell offset from the item's
// first marker (x along world x, y along world z, in whole cells). Added at run time when
// the item is created; placement itself uses only the first marker.

#include "engine/core/Component.h"
#include "src/game/upgrades/Vector2Int.h"

namespace Brimvale {

class GridMarker : public engine::Component {
public:
    Vector2Int offset;
};

}  // namespace Brimvale
