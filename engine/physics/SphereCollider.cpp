/*
 * Casts a ray against a world-space sphere by solving a quadratic for the nearer crossing, with
 * centre and radius taken through the transform first.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    f("center", &SphereCollider::center);
    f("radius", &SphereCollider::radius);
}

Vector3 SphereCollider::WorldCenter() const {
    return transform().TransformPoint(center);
}

float SphereCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(transform().LossyScale());
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; the absolute values keep mirroring from making
    // it negative.
    return std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    const Vector3 toOrigin = ray.origin - c;
    const float startOffset = glm::dot(toOrigin, toOrigin) - r * r;
    if (startOffset < 0.0f) return false;  // starts inside
    // |o + t·d − c|² = r² with |d| = 1: t² + 2bt + startOffset = 0.
    const float b = glm::dot(toOrigin, ray.direction);
    const float discriminant = b * b - startOffset;
    if (discriminant < 0.0f) return false;
    // The smaller root is the entry point: from 5 units away, head-on at radius 1, b is -5,
    // startOffset 24 and t is 4. A sphere behind the origin gives a negative t.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.point = ray.GetPoint(t);
    // A zero radius would divide by zero, so the normal then faces back along the ray.
    hit.normal = r > 0.0f ? (hit.point - c) / r : -ray.direction;
    hit.distance = t;
    return true;
}

}  // namespace engine
