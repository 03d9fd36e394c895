/*
 * Both casts share one walk over the scene's live colliders, which filters them by state and layer
 * and passes each hit to a callback. One cast keeps the nearest hit, the other collects them all
 * and sorts.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine::Physics {

namespace {
// The negated comparison on maxDistance also turns away NaN, while infinity passes.
template <class Visit>
void CastEach(const Scene& scene, const Ray& ray, float maxDistance, LayerMask mask, Visit&& visit) {
    // A zero direction comes from a degenerate input; it points nowhere, so it hits nothing.
    if (glm::dot(ray.direction, ray.direction) == 0.0f || !(maxDistance >= 0.0f)) return;
    const auto* live = scene.FindSystem<LiveList<Collider>>();
    if (!live) return;  // no collider has ever been live in this scene
    for (Collider* collider : live->Items()) {
        if (!collider->ReceivesRaycasts() || !mask.Contains(collider->gameObject().Layer())) continue;
        RaycastHit hit;
        if (collider->Raycast(ray, maxDistance, hit)) visit(hit);
    }
}
}  // namespace

bool Raycast(const Scene& scene, const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit) {
    bool found = false;
    CastEach(scene, ray, maxDistance, mask, [&](const RaycastHit& candidate) {
        // The list runs in creation order, so refusing an equal distance keeps the older collider:
        // distances 5, 3, 3 end with the second.
        if (found && candidate.distance >= hit.distance) return;
        hit = candidate;
        found = true;
    });
    return found;
}

std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    CastEach(scene, ray, maxDistance, mask, [&](const RaycastHit& candidate) { hits.push_back(candidate); });
    // The sort must be stable, or equal distances would lose the creation order in which they were
    // collected.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine::Physics
