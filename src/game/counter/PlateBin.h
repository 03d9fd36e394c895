#pragma once
// PlateTapTarget and PlateBin: the bin beside the plates, and the tap targets of the plates
// it empties. A tap on a plate (PlateTapTarget, on the plate's slot object) picks it for the
// bin or puts it back; a tap on the bin then throws what is on the picked plate away, so a
// coffee nobody wants no longer holds a plate for the rest of the level; a plate dragged onto
// the bin goes the same way. Both are tapped through the café's product layer
// (RayCastInput) and belong to a level with a counter.

#include "engine/core/Component.h"

namespace Brimvale {

class PlateTapTarget : public engine::Component {
public:
    void Tapped();
    // Let go over the bin.
    void DroppedInBin();
};

class PlateBin : public engine::Component {
public:
    void Tapped();
};

}  // namespace Brimvale
