#include "engine/physics/Plane.h"

#include <cmath>

namespace engine {

namespace {
Vector3 NormalisedOrZero(Vector3 v) {
    const float lengthSquared = glm::dot(v, v);
    return lengthSquared > 0.0f ? v / std::sqrt(lengthSquared) : Vector3(0.0f);
}
}  // namespace

Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(NormalisedOrZero(inNormal)), distance(-glm::dot(normal, inPoint)) {}

Plane::Plane(Vector3 inNormal, float inDistance) : normal(NormalisedOrZero(inNormal)), distance(inDistance) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    // Both are unit vectors, so an absolute tolerance means "within a hair of parallel".
    constexpr float kParallel = 1e-6f;
    if (std::abs(along) < kParallel) {
        enter = 0.0f;
        return false;
    }
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0.0f;
}

}  // namespace engine
