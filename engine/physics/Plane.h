#pragma once
// Plane: an infinite plane for dragging things along the floor under a finger.
// Points p on the plane satisfy dot(normal, p) + distance = 0, with a unit normal.

#include "engine/math/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    // The plane through point facing along normal (normalised here).
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float inDistance);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return glm::dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    // True when the ray meets the plane ahead of its origin, from either side; enter is then
    // the distance along the ray. A ray parallel to the plane gives false with enter 0; a
    // plane behind the origin gives false with enter the negative distance back to it; an
    // origin on the plane gives false with enter 0.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
