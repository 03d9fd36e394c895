#pragma once
// RaycastHit: where a ray first met a collider. Filled by Collider::Raycast and Physics.

#include "engine/math/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};   // unit length, pointing out of the collider towards the ray's origin side
    float distance = 0.0f;  // along the ray from its origin
};

}  // namespace engine
