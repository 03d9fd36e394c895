#include "src/game/orders/MiniShakeAnim.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brimvale {

void MiniShakeAnim::StartShake() {
    // The time is not reset: a shake during a shake continues from where it is.
    _startScale = transform().LocalScale();
    _isActive = true;
}

void MiniShakeAnim::Update() {
    if (!_isActive) return;
    if (_timer < 1.0f) {
        _timer += time().DeltaTime() * multiply;
        transform().SetLocalScale(_startScale * curve.Evaluate(_timer));
        return;
    }
    transform().SetLocalScale(_startScale);
    _timer = 0.0f;
    _isActive = false;
}

void MiniShakeAnim::Describe(engine::Fields<MiniShakeAnim>& f) {
    f("curve", &MiniShakeAnim::curve);
    f("multiply", &MiniShakeAnim::multiply);
}

}  // namespace Brimvale
