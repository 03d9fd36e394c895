#pragma once
// RefusedShake: the quick side-to-side wiggle of a product or machine whose tap was
// refused (no plate takes the product, no pancake takes the topping, every lane of the
// griddle is cooking), so that a tap is never met with silence. It reads as "no", unlike
// MiniShakeAnim's swell, which says that something landed.
//
// It moves the object's local position along the parent's X axis and puts it back at the
// end. Something else that moves the object meanwhile (a later tap sends the product off)
// wins: the wiggle lets go at once and leaves the position alone.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace Brimvale {

class RefusedShake : public engine::Component {
public:
    static constexpr float kDuration = 0.3f;
    static constexpr float kAmplitude = 0.05f;  // world units at the start of the wiggle
    static constexpr int kSwings = 3;

    // Wiggles the object, adding the component on first use; a refusal during a wiggle
    // starts it over around the same rest position.
    static RefusedShake& Shake(engine::GameObject& target);
    bool IsShaking() const { return _shaking; }

protected:
    void Update() override;

private:
    void Begin();
    void Place(engine::Vector3 localPosition);

    bool _shaking = false;
    float _elapsed = 0.0f;
    engine::Vector3 _rest{0.0f};
    engine::Vector3 _placed{0.0f};
};

}  // namespace Brimvale
