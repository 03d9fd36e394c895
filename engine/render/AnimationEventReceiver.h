#pragma once
// AnimationEventReceiver: the side of a component that hears its object's animation
// events. Mixed into a Component (it is not an Object itself); the Animator on the same
// object calls it for every event it passes, with the event's operation name.

#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(std::string_view operation) = 0;

protected:
    AnimationEventReceiver() = default;
    AnimationEventReceiver(const AnimationEventReceiver&) = default;
    AnimationEventReceiver& operator=(const AnimationEventReceiver&) = default;
    virtual ~AnimationEventReceiver() = default;
};

}  // namespace engine
