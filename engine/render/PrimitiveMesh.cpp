#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint16_t Index(std::size_t i) {
    return static_cast<std::uint16_t>(i);
}

// A quad a, b, c, d in order round its edge, seen from the side its normal points to as
// clockwise in a left-handed view: cross(b - a, d - a) is the outward normal.
void AddQuad(PrimitiveMesh& mesh, const Vector3 (&corners)[4], Vector3 normal) {
    const std::size_t base = mesh.vertices.size();
    for (const Vector3& c : corners) mesh.vertices.push_back({c, normal});
    // Triangles (a, b, d) and (b, c, d), both wound like the quad.
    for (std::size_t i : {0u, 1u, 3u, 1u, 2u, 3u}) mesh.indices.push_back(Index(base + i));
}

// Rings of vertices around Y from a profile of (radius, y, normal-in-profile) points,
// stitched into triangles whose first-edge cross product points outward.
struct ProfilePoint {
    float radius;
    float y;
    Vector2 normal;  // (outward, up)
};

void AddLathe(PrimitiveMesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const std::size_t base = mesh.vertices.size();
    const std::size_t columns = static_cast<std::size_t>(segments) + 1;
    for (const ProfilePoint& p : profile) {
        for (std::size_t s = 0; s < columns; ++s) {
            const float angle = 2.0f * Pi * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = std::cos(angle);
            const float cz = std::sin(angle);
            mesh.vertices.push_back({{p.radius * cx, p.y, p.radius * cz},
                                     glm::normalize(Vector3(p.normal.x * cx, p.normal.y, p.normal.x * cz))});
        }
    }
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        for (std::size_t s = 0; s < static_cast<std::size_t>(segments); ++s) {
            // Profiles run from the bottom up and angles turn from +X towards +Z.
            const std::size_t a = base + r * columns + s;
            const std::size_t b = a + 1;
            const std::size_t c = a + columns;
            const std::size_t d = c + 1;
            for (std::size_t i : {a, c, b, b, c, d}) mesh.indices.push_back(Index(i));
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(PrimitiveMesh& mesh, float y, float facing, int segments) {
    const std::size_t centre = mesh.vertices.size();
    const Vector3 normal(0.0f, facing, 0.0f);
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal});
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * Pi * static_cast<float>(s) / static_cast<float>(segments);
        mesh.vertices.push_back({{0.5f * std::cos(angle), y, 0.5f * std::sin(angle)}, normal});
    }
    for (std::size_t s = 0; s < static_cast<std::size_t>(segments); ++s) {
        const std::size_t a = centre + 1 + s;
        if (facing > 0.0f) {
            for (std::size_t i : {centre, a + 1, a}) mesh.indices.push_back(Index(i));
        } else {
            for (std::size_t i : {centre, a, a + 1}) mesh.indices.push_back(Index(i));
        }
    }
}

}  // namespace

PrimitiveMesh PrimitiveMesh::Box() {
    PrimitiveMesh mesh;
    // For each face: its normal n and two in-face axes u, v with cross(u, v) = n.
    const Vector3 axes[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& [n, u, v] : axes) {
        const Vector3 centre = n * 0.5f;
        const Vector3 corners[4] = {centre - (u + v) * 0.5f, centre + (u - v) * 0.5f, centre + (u + v) * 0.5f,
                                    centre + (v - u) * 0.5f};
        AddQuad(mesh, corners, n);
    }
    return mesh;
}

PrimitiveMesh PrimitiveMesh::Cylinder(int segments) {
    PrimitiveMesh mesh;
    AddLathe(mesh, {{0.5f, -0.5f, {1.0f, 0.0f}}, {0.5f, 0.5f, {1.0f, 0.0f}}}, segments);
    AddDisc(mesh, 0.5f, 1.0f, segments);
    AddDisc(mesh, -0.5f, -1.0f, segments);
    return mesh;
}

PrimitiveMesh PrimitiveMesh::Sphere(int rings, int segments) {
    return Capsule(1.0f, rings / 2, segments);
}

PrimitiveMesh PrimitiveMesh::Capsule(float height, int rings, int segments) {
    // Two hemispheres of radius 0.5 joined by a straight part; the profile runs from the
    // bottom pole to the top pole.
    const float straight = std::max(height - 1.0f, 0.0f);
    std::vector<ProfilePoint> profile;
    for (int half = 0; half < 2; ++half) {
        const float centreY = half == 0 ? -straight * 0.5f : straight * 0.5f;
        for (int r = 0; r <= rings; ++r) {
            // -90° to 0° for the lower half, 0° to 90° for the upper.
            const float t = static_cast<float>(r) / static_cast<float>(rings);
            const float angle = (half == 0 ? -0.5f + 0.5f * t : 0.5f * t) * Pi;
            const Vector2 n(std::cos(angle), std::sin(angle));
            profile.push_back({0.5f * n.x, centreY + 0.5f * n.y, n});
        }
    }
    PrimitiveMesh mesh;
    AddLathe(mesh, profile, segments);
    return mesh;
}

PrimitiveMesh PrimitiveMesh::Plane() {
    PrimitiveMesh mesh;
    const Vector3 corners[4] = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
    AddQuad(mesh, corners, {0, 1, 0});
    return mesh;
}

}  // namespace engine
