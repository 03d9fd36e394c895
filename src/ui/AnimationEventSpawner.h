#pragma once
// AnimationEventSpawner: the relay between the present box's animation and the gift popup.
// An animation event names what to spawn: "PresentBox" starts the coin shower of the level
// canvas's gift popup; any other name raises customEvent (nothing when nobody listens).
// It hears the events of the Animator on its own object. Needs LevelManager's canvas.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimationEventReceiver.h"

namespace Brimvale {

class AnimationEventSpawner : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view kPresentBox = "PresentBox";

    engine::OwnedEvent<AnimationEventSpawner> customEvent;

    void SpawnObject(std::string_view spawnName);
    void OnAnimationEvent(std::string_view operation) override { SpawnObject(operation); }
};

}  // namespace Brimvale
