#pragma once
// RayCastInput: turns each new tap on the café into independent ray casts from the main
// camera — against the machines, the products waiting in machine slots and the tip coins — and
// hands each cast's nearest hit to what it hit, so one tap may start a machine and send a
// product at once. Taps that land on the screen's interface never reach the café. One per
// game scene; needs the scene's Input, EventSystem and main Camera.
//
// Update, every frame: act only in a frame in which the primary pointer (left mouse button
// or the first touch) went down; skip it when the pointer is over the UI; cast up to
// kMaxDistance against each mask in turn, each acting on its nearest hit only. A press on a
// plate that is let go over the bin throws the plate's contents away.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/EventSystem.h"
#include "src/core/GameLayers.h"

namespace Brimvale {

class PlateTapTarget;

class RayCastInput : public engine::Component {
public:
    static constexpr float kMaxDistance = 50.0f;

    // Each cast must see only its own kind of object.
    engine::LayerMask machineLayerMask = engine::LayerMask::Of(GameLayers::kMachine);
    engine::LayerMask productLayerMask = engine::LayerMask::Of(GameLayers::kProduct);
    engine::LayerMask tipLayerMask = engine::LayerMask::Of(GameLayers::kTip);

    // A touch that began this frame lies over a UI element.
    bool IsPointerOverUI() const;
    // Anything of the UI lies under the current pointer position (mouse or first touch).
    bool IsPointerOverUIObject();

protected:
    void Update() override;

private:
    void ReleasePlate();

    std::vector<engine::UiHit> _raycastResults;
    // The plate the pointer went down on, until it goes up.
    engine::Ref<PlateTapTarget> _pressedPlate;
};

}  // namespace Brimvale
