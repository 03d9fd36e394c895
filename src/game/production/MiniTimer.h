#pragma once
// MiniTimer: the small progress dial over one lane of a multi-lane machine, made from the
// game data registry's miniTimer template for each lane.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "src/game/customers/WorldFillSprite.h"

namespace Brimvale {

class MiniTimer : public engine::Component {
public:
    engine::Ref<WorldFillSprite> fillImage;

    void EnableDisable(bool flag);
    void UpdateFillImage(float amount);

    static void Describe(engine::Fields<MiniTimer>& f);
};

}  // namespace Brimvale
