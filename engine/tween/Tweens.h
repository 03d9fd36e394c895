#pragma once
// Tween creators: each starts a tween on the scene's TweenRunner and returns its handle.
//   tween::DOScale(box, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { StartTyping(); });
//   tween::DOMove(coin, counter.Position(), 900.0f).SetSpeedBased().SetEase(moveCurve);
//
// Start values are read when a tween starts (after its delay), not when it is created.
// Every tween but the punch eases with OutQuad unless told otherwise; the punch has its own
// shape and eases its overall progress linearly.
//
// Targets: a tween remembers the object it animates (the Transform for the transform tweens;
// whatever the caller passes to To) and stops without completing, and without OnComplete,
// once that object is destroyed. A To whose getter or setter touches a scene object should
// pass that object as its target, or the tween outlives it.

#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Scene;

namespace tween {

// World position.
Tween DOMove(Transform& transform, Vector3 target, float duration);
Tween DOLocalMove(Transform& transform, Vector3 target, float duration);
// Local scale.
Tween DOScale(Transform& transform, Vector3 target, float duration);
Tween DOScale(Transform& transform, float target, float duration);
// Shakes the local scale around its start value by up to punch and comes back to exactly
// that value at the end. vibrato is the number of swings per second (at least one swing out
// and one back); elasticity (0..1) is how far each swing back passes the start, as a share
// of the swing out. Speed-based punches take the length of punch as their distance.
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
// Turns to the Euler angles (degrees) along the shortest way. Relative: the angles are added
// to the start's Euler angles. Speed-based: degrees per second.
Tween DORotate(Transform& transform, Vector3 eulerDegrees, float duration);
Tween DOLocalRotate(Transform& transform, Vector3 eulerDegrees, float duration);

// Any float, Vector2, Vector3 or Color (Vector4) reached through a getter and a setter.
// T is taken from endValue: write To(scene, get, set, 1.0f, 0.5f), not 1.
template <Blendable T>
Tween To(Scene& scene, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration,
         Ref<Object> target = {});

// Ends every tween animating target, oldest first; complete jumps each to its end and calls
// its OnComplete. Tweens of a GameObject's Transform are the Transform's, not the object's.
void KillTweensOf(const Object& target, bool complete = false);

}  // namespace tween
}  // namespace engine
