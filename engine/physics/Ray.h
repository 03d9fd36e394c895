#pragma once
// Ray: a half-line for ray casts and plane hits, from a screen tap or from code.
// The direction is normalised on construction; a zero direction stays zero and hits nothing.

#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(Vector3 rayOrigin, Vector3 rayDirection);

    // The point distance units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
