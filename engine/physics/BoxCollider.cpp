#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    f("center", &BoxCollider::center);
    f("size", &BoxCollider::size);
}

Vector3 BoxCollider::WorldCenter() const {
    return transform().TransformPoint(center);
}

Vector3 BoxCollider::WorldHalfExtents() const {
    return glm::abs(size * transform().LossyScale()) * 0.5f;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // Work in the box's own axes, where it is axis-aligned around the origin. Rotation keeps
    // lengths, so distances along the ray are the same in both spaces.
    const Quaternion rotation = transform().Rotation();
    const Quaternion toBox = Inverse(rotation);
    const Vector3 origin = Rotate(toBox, ray.origin - WorldCenter());
    const Vector3 direction = Rotate(toBox, ray.direction);
    const Vector3 half = WorldHalfExtents();

    if (std::abs(origin.x) < half.x && std::abs(origin.y) < half.y && std::abs(origin.z) < half.z)
        return false;  // starts inside

    // Slabs: the ray is inside the box where it is between every pair of opposite faces.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        const float h = half[axis];
        if (std::abs(d) < 1e-12f) {
            if (std::abs(o) > h) return false;  // parallel to this pair of faces and outside it
            continue;
        }
        float nearT = (-h - o) / d;
        float farT = (h - o) / d;
        if (nearT > farT) std::swap(nearT, farT);
        if (nearT > enter) {
            enter = nearT;
            enterAxis = axis;
        }
        exit = std::min(exit, farT);
        if (enter > exit) return false;
    }
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;

    Vector3 localNormal(0.0f);
    localNormal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.point = ray.GetPoint(enter);
    hit.normal = Rotate(rotation, localNormal);
    hit.distance = enter;
    return true;
}

}  // namespace engine
