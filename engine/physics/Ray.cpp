/*
 * Scales a ray's direction to unit length.
 */
#include "engine/physics/Ray.h"

#include <cmath>

namespace engine {

Ray::Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(0.0f) {
    const float lengthSquared = glm::dot(rayDirection, rayDirection);
    // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
    if (lengthSquared > 0.0f) direction = rayDirection / std::sqrt(lengthSquared);
}

}  // namespace engine
