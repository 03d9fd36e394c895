#pragma once
// Physics: ray casts against the colliders of a scene, for taps on things in the world.
// A collider is seen when it is enabled, its object is active in the hierarchy and not
// destroyed, and its object's layer is in the mask. Rays that start inside a collider do
// not hit it. Needs the scene's colliders only; there is no simulation. A cast walks the
// scene's live colliders (LiveList<Collider>), not every component, so its cost follows
// the number of colliders; a dormant scene of templates has none that can be hit.

#include <limits>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Scene;

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest hit within maxDistance; on equal distances the collider created first wins.
// hit is left untouched when nothing is hit.
bool Raycast(const Scene& scene, const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit);

// Every hit within maxDistance, nearest first (equal distances in creation order).
std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray, float maxDistance, LayerMask mask);

}  // namespace Physics
}  // namespace engine
