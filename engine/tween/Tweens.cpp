/*
 * Builds tweens from a getter, a setter and an end value, and supplies the drivers that move those
 * values. Each creator wraps its accessors in a driver and passes it through Launch to the scene's
 * TweenRunner, which makes the record that plays it. When the tween starts, the record calls
 * Capture to read the start and get a distance, then Prepare with the final duration; after that
 * it calls Apply with eased progress. That progress can leave 0..1 when an ease or curve
 * overshoots.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {
namespace {

// For a float, overload resolution prefers this plain function to the template below, so scalar
// distances come from std::abs and vector ones from glm.
float Length(float v) {
    return std::abs(v);
}
template <class V>
float Length(const V& v) {
    return glm::length(v);
}

template <Blendable T>
class ValueDriver final : public TweenDriver {
public:
    // _from and _to hold the end value only as a placeholder until Capture sets them.
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _from(end), _to(end) {}

    // The returned distance is what a speed-based tween divides by its speed. From 2 with an end
    // of 3, a relative tween goes to 5 over a distance of 3, so a speed of 6 takes 0.5 s; an
    // absolute one goes to 3 over a distance of 1.
    float Capture(bool relative) override {
        _from = _getter();
        _to = relative ? _from + _end : _end;
        return Length(_to - _from);
    }
    void Apply(float progress) override { _setter(LerpUnclamped(_from, _to, progress)); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    // As the caller gave it: a target or an offset. Which one is known only at Capture, so it is
    // kept apart from _to.
    T _end;
    T _from;
    T _to;
};

// The punch moves through a row of offsets from the start: out to the full punch, back past
// the start by elasticity, out again a little less far, ... and home. Each swing eases in and
// out so the turning points are soft; the first one leaves at full speed, as a hit would.
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                int vibrato, float elasticity)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _punch(punch),
          _vibrato(vibrato),
          _elasticity(elasticity) {}

    // The value ends where it began, so the distance for speed-based timing is the punch's length
    // instead.
    float Capture(bool /*relative: a punch is always around its start*/) override {
        _start = _getter();
        return glm::length(_punch);
    }
    // Needs the final duration, which a speed-based tween has only after Capture. A vibrato of 10
    // over 0.3 s gives 3 swings. The minimum of 2 also keeps Offset from dividing by zero.
    void Prepare(float duration) override {
        _swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(_vibrato) * duration)));
    }
    void Apply(float progress) override {
        // Both ends write the captured start itself, so no rounding is left in the value. The
        // negated test sends a NaN progress here too.
        if (!(progress > 0.0f) || progress >= 1.0f) {
            _setter(_start);
            return;
        }
        // The whole part picks the swing and the fraction is the way along it. With 4 swings, a
        // punch of 0.3 and elasticity 1, the turning points are 0, 0.3, -0.2, 0.1, 0; progress
        // 0.375 gives position 1.5, halfway from 0.3 to -0.2, an offset of 0.05.
        const float position = progress * static_cast<float>(_swings);
        // A progress just under 1 can round up to _swings when multiplied; the limit keeps it in
        // the last swing.
        const int swing = std::min(static_cast<int>(position), _swings - 1);
        const float along =
            Evaluate(swing == 0 ? Ease::OutSine : Ease::InOutSine, position - static_cast<float>(swing));
        _setter(_start + LerpUnclamped(Offset(swing), Offset(swing + 1), along));
    }

private:
    // Turning point k of 0.._swings; the first and last are the start itself.
    Vector3 Offset(int k) const {
        if (k <= 0 || k >= _swings) return Vector3(0.0f);
        // Falls evenly from 1 at the first turning point: 1, 2/3, 1/3 for 4 swings.
        const float reach = static_cast<float>(_swings - k) / static_cast<float>(_swings - 1);
        // Odd points lie on the punch's side, even ones on the opposite side, scaled by
        // elasticity.
        const float side = k % 2 == 1 ? 1.0f : -_elasticity;
        return _punch * (reach * side);
    }

    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _punch;
    int _vibrato;
    float _elasticity;
    Vector3 _start{0.0f};
    int _swings = 2;
};

class RotationDriver final : public TweenDriver {
public:
    RotationDriver(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                   Vector3 eulerDegrees)
        : _getter(std::move(getter)), _setter(std::move(setter)), _euler(eulerDegrees) {}

    float Capture(bool relative) override {
        _from = _getter();
        // Relative angles are added axis by axis before conversion, not composed as rotations. The
        // quaternion keeps no count of turns, so a relative 270 degrees about one axis plays as 90
        // degrees the other way.
        _to = relative ? Euler(EulerAngles(_from) + _euler) : Euler(_euler);
        return Angle(_from, _to);
    }
    void Apply(float progress) override {
        // glm's slerp takes the shorter way and, unlike ours, lets an overshooting ease pass the end.
        _setter(progress == 1.0f ? _to : progress == 0.0f ? _from : glm::slerp(_from, _to, progress));
    }

private:
    std::function<Quaternion()> _getter;
    std::function<void(Quaternion)> _setter;
    Vector3 _euler;
    Quaternion _from = IdentityRotation();
    Quaternion _to = IdentityRotation();
};

Tween Launch(Scene& scene, std::unique_ptr<TweenDriver> driver, float duration, Ref<Object> target,
             Ease ease = Ease::OutQuad) {
    return scene.System<TweenRunner>().Add(scene, std::move(driver), duration, std::move(target), ease);
}

// The lambdas hold a plain pointer. Passing the same Transform as the target is what makes the
// record end, before it calls them again, once the Transform is destroyed.
Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration, bool world) {
    Transform* t = &transform;
    auto getter = [t, world] { return world ? t->Rotation() : t->LocalRotation(); };
    auto setter = [t, world](Quaternion q) { world ? t->SetRotation(q) : t->SetLocalRotation(q); };
    return Launch(transform.scene(), std::make_unique<RotationDriver>(getter, setter, eulerDegrees), duration,
                  Ref<Object>(transform));
}

}  // namespace

template <Blendable T>
Tween To(Scene& scene, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration,
         Ref<Object> target) {
    return Launch(scene, std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), endValue),
                  duration, std::move(target));
}

// The template's body is visible only in this source file, so each supported value type needs an
// instantiation here; without one, callers fail to link.
template Tween To<float>(Scene&, std::function<float()>, std::function<void(float)>, float, float,
                         Ref<Object>);
template Tween To<Vector2>(Scene&, std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float,
                           Ref<Object>);
template Tween To<Vector3>(Scene&, std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float,
                           Ref<Object>);
template Tween To<Vector4>(Scene&, std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float,
                           Ref<Object>);

Tween DOMove(Transform& transform, Vector3 target, float duration) {
    Transform* t = &transform;
    return To<Vector3>(
        transform.scene(), [t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, target,
        duration, transform);
}

Tween DOLocalMove(Transform& transform, Vector3 target, float duration) {
    Transform* t = &transform;
    return To<Vector3>(
        transform.scene(), [t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
        target, duration, transform);
}

Tween DOScale(Transform& transform, Vector3 target, float duration) {
    Transform* t = &transform;
    return To<Vector3>(
        transform.scene(), [t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, target,
        duration, transform);
}

// Fills all three axes with one number. If the tween is made relative, the same amount is added to
// each axis.
Tween DOScale(Transform& transform, float target, float duration) {
    return DOScale(transform, Vector3(target), duration);
}

// Linear keeps the swings equally long; another ease would stretch some and squeeze others, as
// PunchDriver already shapes each swing.
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    auto driver = std::make_unique<PunchDriver>(
        [t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, punch, vibrato, elasticity);
    return Launch(transform.scene(), std::move(driver), duration, Ref<Object>(transform), Ease::Linear);
}

Tween DORotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    return Rotate(transform, eulerDegrees, duration, true);
}

Tween DOLocalRotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    return Rotate(transform, eulerDegrees, duration, false);
}

// Ids are looked up again one by one, so a tween ended by an earlier one's OnComplete is skipped,
// and one started by such a callback is not in the list and plays on.
void KillTweensOf(const Object& target, bool complete) {
    // Collected first: completing one may start or end others.
    for (const std::uint64_t id : TweenRecord::IdsAnimating(target.Id()))
        if (TweenRecord* record = TweenRecord::Find(id)) record->Kill(complete);
}

}  // namespace engine::tween
