#pragma once
// GameManager: the game scene's entry. On its first frame it starts the tutorials and then
// the level lifecycle, in that order, so tutorials are armed before the first level loads.
// It sits with the start-up code, above both of the subsystems it starts.

#include "engine/core/Component.h"

namespace Brimvale {

class GameManager : public engine::Component {
protected:
    void Start() override;
};

}  // namespace Brimvale
