#pragma once
// MiniShakeAnim: the short shake of a product or machine when something lands on it. The
// local scale follows the rest scale times the authored curve over the shake's time 0..1.
// Starting a shake during a shake continues from the running time with the current,
// shaken scale as the new rest scale.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"

namespace Brimvale {

class MiniShakeAnim : public engine::Component {
public:
    // Templates author their own; this one is what a shake added at run time uses: a quick
    // swell, a small dip and back to rest.
    engine::AnimationCurve curve{{0.0f, 1.0f}, {0.25f, 1.15f}, {0.6f, 0.95f}, {1.0f, 1.0f}};
    float multiply = 1.0f;

    void StartShake();
    bool IsActive() const { return _isActive; }

    static void Describe(engine::Fields<MiniShakeAnim>& f);

protected:
    void Update() override;

private:
    float _timer = 0.0f;
    bool _isActive = false;
    engine::Vector3 _startScale{0.0f};
};

}  // namespace Brimvale
