#pragma once
// TimedDestroy: removes its object a fixed time after the object starts, for one-off
// effects (the puff of a merge) that would otherwise stay in the scene.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"

namespace Brimvale {

class TimedDestroy : public engine::Component {
public:
    float delay = 1.0f;  // seconds

    static void Describe(engine::Fields<TimedDestroy>& f);

protected:
    void Start() override;
};

}  // namespace Brimvale
