#pragma once
// PrimitiveMesh: the triangles of the shapes a scene is built from, made once at start-up
// on the CPU: box, cylinder, sphere, capsule and plane, each one unit across and centred
// on the origin as MeshRenderer describes them. Triangles wind so that the cross product
// of their first two edges points out of the shape. Needs only the math types.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // three per triangle

    // The unit cube from -0.5 to 0.5.
    static PrimitiveMesh Box();
    // Along Y, 1 tall and 1 across, with caps. Segment counts are multiples of four, so the
    // shapes reach exactly ±0.5 along X and Z.
    static PrimitiveMesh Cylinder(int segments = 20);
    static PrimitiveMesh Sphere(int rings = 10, int segments = 16);
    // Along Y, 1 across and `height` tall (a sphere when height <= 1).
    static PrimitiveMesh Capsule(float height, int rings = 5, int segments = 16);
    // 1 × 1 in XZ, facing +Y.
    static PrimitiveMesh Plane();
};

}  // namespace engine
