/*
 * Checks the generated meshes as plain data, with no renderer: their extents, unit normals, index
 * ranges and triangle winding. Cases() builds the shapes with the bounds expected of them and two
 * tests walk the whole table; the last one looks at a capsule too short to have straight sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

struct Case {
    std::string name;
    PrimitiveMesh mesh;
    Vector3 min, max;
    bool closed;  // a solid: every triangle faces away from the centre
};

// A capsule's argument is its whole height, caps included: 2.5 reaches from -1.25 to 1.25.
std::vector<Case> Cases() {
    return {
        {"box", PrimitiveMesh::Box(), Vector3(-0.5f), Vector3(0.5f), true},
        {"cylinder", PrimitiveMesh::Cylinder(), Vector3(-0.5f), Vector3(0.5f), true},
        {"sphere", PrimitiveMesh::Sphere(), Vector3(-0.5f), Vector3(0.5f), true},
        {"capsule", PrimitiveMesh::Capsule(2.5f), {-0.5f, -1.25f, -0.5f}, {0.5f, 1.25f, 0.5f}, true},
        {"plane", PrimitiveMesh::Plane(), {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, false},
    };
}

TEST(PrimitiveMesh, EachShapeIsOneUnitAcrossAboutTheOrigin) {
    for (const Case& c : Cases()) {
        // Start inside out, so the first vertex replaces both bounds.
        Vector3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : c.mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << c.name;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(lo[axis], c.min[axis], 1e-4f) << c.name << " axis " << axis;
            EXPECT_NEAR(hi[axis], c.max[axis], 1e-4f) << c.name << " axis " << axis;
        }
        ASSERT_EQ(c.mesh.indices.size() % 3, 0u) << c.name;
        for (std::uint16_t i : c.mesh.indices) ASSERT_LT(i, c.mesh.vertices.size()) << c.name;
    }
}

// The renderer culls by winding, so a triangle wound the wrong way would vanish: every
// triangle's first-edge cross product must point the way its vertices' normals do, and
// out of the solid.
TEST(PrimitiveMesh, TrianglesWindOutwardAlongTheirNormals) {
    for (const Case& c : Cases()) {
        int checked = 0;
        for (std::size_t t = 0; t < c.mesh.indices.size(); t += 3) {
            const MeshVertex& a = c.mesh.vertices[c.mesh.indices[t]];
            const MeshVertex& b = c.mesh.vertices[c.mesh.indices[t + 1]];
            const MeshVertex& d = c.mesh.vertices[c.mesh.indices[t + 2]];
            // Its length is twice the triangle's area; the sign tests below need no normalising.
            const Vector3 face = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(face) < 1e-7f) continue;  // a sliver at a pole
            const Vector3 normal = a.normal + b.normal + d.normal;
            EXPECT_GT(glm::dot(face, normal), 0.0f) << c.name << " triangle " << t / 3;
            if (c.closed) {
                // On these convex solids the way from the origin to a triangle's middle leads
                // outward. The plane passes through the origin, where this product is zero, so it
                // is left out.
                const Vector3 centre = (a.position + b.position + d.position) / 3.0f;
                EXPECT_GT(glm::dot(face, centre), 0.0f) << c.name << " triangle " << t / 3;
            }
            ++checked;
        }
        // Fails if the whole mesh was skipped as slivers.
        EXPECT_GT(checked, 0) << c.name;
    }
}

TEST(PrimitiveMesh, AShortCapsuleIsASphere) {
    const PrimitiveMesh capsule = PrimitiveMesh::Capsule(0.6f);
    for (const MeshVertex& v : capsule.vertices) EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
